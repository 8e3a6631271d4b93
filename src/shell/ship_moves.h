// A ship's move, in an asteroid belt and in a battle alike: while kilometres of its movement
// initiative are left, the player sees where the ship and its target stand, picks one of six axis
// directions (or stops) and says how many kilometres to go.
#pragma once

#include <functional>
#include <ostream>

#include "model/ship.h"
#include "platform/console.h"

// The number after the six directions of a move menu: the move ends there.
inline constexpr int kStopMovingChoice = 7;

// Moves `ship` until its movement initiative is spent (message 40; a ship without initiative has
// none) or `chooseDirection`, asked with the kilometres left, answers `kStopMovingChoice`
// (message 39). Each step first calls `showPositions`, then asks the distance and prints message 37.
void steerShip(Ship& ship, const std::function<void()>& showPositions,
               const std::function<int(int)>& chooseDirection);

// The question of a move menu and its directions 1 to 6; the menu's own last line follows it.
void printMoveDirections(int kilometresLeft);

// Prints message 36 and reads the kilometres, and asks again after message 38 until the answer is
// one the engines can still give (0 to `kilometresLeft`). A negative distance is refused: it would
// move the other way and hand the engines kilometres back.
int readMoveDistance(int kilometresLeft);

// Where the ship and its target stand, and the distance between them.
template <class Target>
void printPositions(const Ship& ship, const Target& target, float distance) {
    platform::out() << "Your position: " << ship.XPos << ", " << ship.YPos << ", " << ship.ZPos << '\n'
                    << "Target's position: " << target.XPos << ", " << target.YPos << ", " << target.ZPos
                    << '\n'
                    << "Current distance to target: " << distance << '\n';
}
