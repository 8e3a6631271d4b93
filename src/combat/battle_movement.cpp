/*
 * Moves ships during a battle, by menu for the player and by dice for a computer ship. The
 * player's path goes through the shared steering code, which gets the position display and the
 * direction menu as callbacks. The menu keeps its record from one call to the next until it is
 * reset.
 */
#include "combat/battle_movement.h"

#include <ostream>

#include "combat/damage_resolution.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "shell/ship_moves.h"

namespace {

MenuState menuState;

// The axes a computer ship's step is rolled on, 1 X, 2 Y, 3 Z.
constexpr int Ship::*kStepAxes[] = {&Ship::XPos, &Ship::YPos, &Ship::ZPos};

}  // namespace

void movePlayerShipInBattle(Ship& player, const Ship& target) {
    const auto positions = [&] { showBattlePositions(player, target); };
    steerShip(player, positions, chooseMoveDirection);
    platform::out() << '\n';
}

void showBattlePositions(const Ship& player, const Ship& target) {
    printPositions(player, target, roundedDistance(player, target));
}

int chooseMoveDirection(int kilometresLeft) {
    printMoveDirections(kilometresLeft);
    platform::out() << kStopMovingChoice << ") Return to Battle\n> ";
    return readMenuChoice(menuState, 1, kStopMovingChoice, kStopMovingChoice);
}

void moveTowardTarget(Ship& mover, const Ship& target) {
    const int r1 = platform::rand() % 10 + 1;
    const int r2 = platform::rand() % 20 + 1;
    const float distance = roundedDistance(mover, target);
    // This is the distance before the step; it is not updated after the move.
    mover.targetDistance = distance;
    bool away = false;
    if (distance > 13) {
        away = true;
    } else if (distance > 8) {
        // Away needs 3 of 10 and 7 of 20, a chance of 10.5 %.
        away = r1 >= 1 && r1 <= 3 && r2 >= 12 && r2 <= 18;
    } else if (distance == 8) {
        return;
    }
    int Ship::*axis = kStepAxes[platform::rand() % 3];
    const int own = mover.*axis;
    const int theirs = target.*axis;
    // On an axis where the two stand level there is no way that is toward or away.
    if (own == theirs) {
        return;
    }
    // From 10 with the target at 40, `toward` is 1: closing in gives 11, drifting away 9.
    const int toward = theirs > own ? 1 : -1;
    mover.*axis += away ? -toward : toward;
}

void resetBattleMovement() {
    menuState = MenuState();
}
