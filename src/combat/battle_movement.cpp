/*
 * Moves ships during a battle by changing their coordinates in place. The player's turn repeats a
 * menu, spending a budget of MInit kilometres along one axis at a time until it is used up or the
 * player returns to battle, and prints positions and distance before each choice. A computer ship
 * gets at most one step of one unit per call, on a rolled axis. The menu state outlives a single
 * turn, until resetBattleMovement puts it back to its default.
 */
#include "combat/battle_movement.h"

#include <ostream>

#include "combat/damage_resolution.h"
#include "data/message_catalogue.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "shell/move_distance.h"

namespace {

constexpr int kMovingMessage = 37;
constexpr int kMoveEndedMessage = 39;
constexpr int kEnginesSpentMessage = 40;

constexpr int kReturnToBattle = 7;

MenuState menuState;

// Directions 1 to 6 of the move menu: the axis each one moves along and which way.
struct Direction {
    const char* label;
    int Ship::*axis;
    int sign;
};
// The order is the menu itself: choice n uses entry n - 1, so 4 is Left. kReturnToBattle has to
// stay one past the last entry.
constexpr Direction kDirections[] = {
    {"Up (Y+)", &Ship::YPos, 1},    {"Forward (Z+)", &Ship::ZPos, 1}, {"Backward (Z-)", &Ship::ZPos, -1},
    {"Left (X-)", &Ship::XPos, -1}, {"Right (X+)", &Ship::XPos, 1},   {"Down (Y-)", &Ship::YPos, -1},
};

// The axes a computer ship's step is rolled on, 1 X, 2 Y, 3 Z.
constexpr int Ship::*kStepAxes[] = {&Ship::XPos, &Ship::YPos, &Ship::ZPos};

}  // namespace

void movePlayerShipInBattle(Ship& player, const Ship& target) {
    int kilometresLeft = player.MInit;
    // With MInit at 0 the loop never runs and this stays false, so the engines-spent message is
    // still printed.
    bool left = false;
    while (kilometresLeft > 0) {
        showBattlePositions(player, target);
        const int direction = chooseMoveDirection(kilometresLeft);
        if (direction == kReturnToBattle) {
            printMessage(kMoveEndedMessage);
            left = true;
            break;
        }
        const int kilometres = readMoveDistance(kilometresLeft);
        printMessage(kMovingMessage);
        const Direction& chosen = kDirections[direction - 1];
        // With 12 km left, choice 4 and a distance of 5 lower XPos by 5 and leave 7 to spend.
        player.*chosen.axis += chosen.sign * kilometres;
        kilometresLeft -= kilometres;
    }
    if (!left) {
        printMessage(kEnginesSpentMessage);
    }
    platform::out() << '\n';
}

void showBattlePositions(const Ship& player, const Ship& target) {
    platform::out() << "Your position: " << player.XPos << ", " << player.YPos << ", " << player.ZPos << '\n'
                    << "Target's position: " << target.XPos << ", " << target.YPos << ", " << target.ZPos
                    << '\n'
                    << "Current distance to target: " << roundedDistance(player, target) << '\n';
}

int chooseMoveDirection(int kilometresLeft) {
    std::ostream& out = platform::out();
    out << "Sir, we have " << kilometresLeft
        << " Kilometers left to move before the engines need to be recharged.  Which direction do you want "
           "to go?\n\n";
    int number = 1;
    for (const Direction& direction : kDirections) {
        out << number++ << ") " << direction.label << '\n';
    }
    out << kReturnToBattle << ") Return to Battle\n> ";
    return readMenuChoice(menuState, 1, kReturnToBattle, kReturnToBattle);
}

void moveTowardTarget(Ship& mover, const Ship& target) {
    // Both rolls are drawn before the distance is known, so they advance the dice even where they
    // go unused.
    const int r1 = platform::rand() % 10 + 1;
    const int r2 = platform::rand() % 20 + 1;
    const float distance = roundedDistance(mover, target);
    mover.targetDistance = distance;
    bool away = false;
    if (distance > 13) {
        away = true;
    } else if (distance > 8) {
        // Above 8 and up to 13 both rolls must hit, 3 chances in 10 and 7 in 20, which is about
        // one call in ten.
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
    // A ship at 10 facing one at 4 gets -1 here.
    const int toward = theirs > own ? 1 : -1;
    mover.*axis += away ? -toward : toward;
}

void resetBattleMovement() {
    menuState = MenuState();
}
