/*
 * Runs a ship's move as a loop over a budget of kilometres that starts at the ship's MInit. The
 * callbacks show positions and supply a direction, readMoveDistance supplies a length within the
 * budget, and a table turns the direction into a change of one coordinate. MInit itself is only
 * read, so the spending lives in a local count.
 */
#include "shell/ship_moves.h"

#include <iterator>
#include <optional>

#include "data/message_catalogue.h"

namespace {

constexpr int kMoveDistanceMessage = 36;
constexpr int kMovingMessage = 37;
constexpr int kTooFarMessage = 38;
constexpr int kMoveEndedMessage = 39;
constexpr int kEnginesSpentMessage = 40;

// Directions 1 to 6 of a move menu: the axis each one moves along and which way.
struct Direction {
    const char* label;
    // A pointer to member, so one statement in steerShip can change whichever coordinate the table
    // names.
    int Ship::*axis;
    int sign;
};
// Position in this table is the menu number less one, for printing and steering alike, so
// reordering rows renumbers the menu.
constexpr Direction kDirections[] = {
    {"Up (Y+)", &Ship::YPos, 1},    {"Forward (Z+)", &Ship::ZPos, 1}, {"Backward (Z-)", &Ship::ZPos, -1},
    {"Left (X-)", &Ship::XPos, -1}, {"Right (X+)", &Ship::XPos, 1},   {"Down (Y-)", &Ship::YPos, -1},
};
constexpr int kDirectionCount = static_cast<int>(std::size(kDirections));

}  // namespace

void steerShip(Ship& ship, const std::function<void()>& showPositions,
               const std::function<int(int)>& chooseDirection) {
    int kilometresLeft = ship.MInit;
    while (kilometresLeft > 0) {
        showPositions();
        const int direction = chooseDirection(kilometresLeft);
        if (direction == kStopMovingChoice) {
            printMessage(kMoveEndedMessage);
            return;
        }
        const int kilometres = readMoveDistance(kilometresLeft);
        printMessage(kMovingMessage);
        // Guards the table index. Direction 3 with 4 of 10 kilometres picks row 2, takes 4 from
        // ZPos and leaves 6.
        if (direction >= 1 && direction <= kDirectionCount) {
            const Direction& chosen = kDirections[direction - 1];
            ship.*chosen.axis += chosen.sign * kilometres;
        }
        kilometresLeft -= kilometres;
    }
    printMessage(kEnginesSpentMessage);
}

void printMoveDirections(int kilometresLeft) {
    std::ostream& out = platform::out();
    out << "Sir, we have " << kilometresLeft
        << " Kilometers left to move before the engines need to be recharged.  Which direction do you want "
           "to go?\n\n";
    int number = 1;
    for (const Direction& direction : kDirections) {
        out << number++ << ") " << direction.label << '\n';
    }
}

int readMoveDistance(int kilometresLeft) {
    while (true) {
        printMessage(kMoveDistanceMessage);
        platform::out() << "> ";
        const std::optional<int> distance = platform::readNumber();
        // The empty answer is tested before it is dereferenced. The upper bound keeps the caller's
        // budget from going below zero; 0 is accepted and spends nothing.
        if (distance && *distance >= 0 && *distance <= kilometresLeft) {
            return *distance;
        }
        printMessage(kTooFarMessage);
    }
}
