/*
 * Prints the ship battle's screens and turns the player's answers into numbers for the caller:
 * fight or escape, a menu choice, a target index. Every status display goes through one block
 * printer, so the player, the wingmen and the enemies are shown alike. The shared battle record is
 * read here only when no target is left to show. The menu record below carries over from one
 * question to the next until it is reset.
 */
#include "combat/battle_screens.h"

#include <algorithm>
#include <ostream>
#include <string>

#include "combat/battle_state.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "shell/screen_figures.h"

namespace {

MenuState menuState;

void printStrength(const std::string& ship, const char* layer, float points, float maximum) {
    printShare(ship + "'s " + layer + " Strength: ", points, maximum);
}

// The commander, the ship and its points. The downtime of a disabled ship is counted in " turns"
// where a target is chosen, as a bare number on the status screens.
void printStatusBlock(const Character& commander, bool downtimeInTurns) {
    const std::string& name = commander.Name;
    // The qualified call pins the lookup to Ship's getName, so a getName declared further down the
    // hierarchy cannot answer instead.
    const std::string ship = commander.Ship::getName();
    std::ostream& out = platform::out();
    out << name << "'s Status\n"
        << name << "'s Rank: " << commander.Rank << '\n'
        << name << "'s Ship: " << ship << '\n'
        << ship << "'s Status: " << (commander.empDisabled ? "Disabled" : "Green") << '\n';
    if (commander.empDisabled) {
        out << ship << "'s Downtime: " << commander.empTurns << (downtimeInTurns ? " turns" : "") << '\n';
    }
    printStrength(ship, "Shield", commander.SPoints, commander.MSPoints);
    printStrength(ship, "Armor", commander.APoints, commander.MAPoints);
    printStrength(ship, "Hull", commander.HPoints, commander.MHPoints);
}

}  // namespace

int announceEncounter(int escortCount, const Enemy& leader) {
    std::ostream& out = platform::out();
    if (escortCount == 0) {
        out << "You have encountered an enemy ship.\n\n\n";
    } else {
        out << "You have encountered a group of " << escortCount + 1 << " enemy ships.\n\n\n";
    }
    out << "Target 1 of " << escortCount + 1 << '\n';
    printStatusBlock(leader, true);
    if (askToTarget("Do you wish to engage them in battle?")) {
        return 0;
    }
    // Rolled only after a refusal: 20 escapes, 50 does not. The roll stays local, so the battle
    // record's `retreatRoll` and `retreated` are untouched, and the caller learns the outcome from
    // the return value alone.
    const int roll = platform::rand() % 100 + 1;
    const bool escaped = escapeSucceeds(roll);
    out << (escaped ? "You have managed to escape.\n" : "You have failed to escape and must now fight.\n");
    pauseAndClearScreen(true);
    return escaped ? -1 : 0;
}

int showShipBattleMenu(int escortCount) {
    std::ostream& out = platform::out();
    out << "1) Attack Targeted Ship\n";
    if (escortCount >= 2) {
        out << "2) Change Target\n";
    }
    // These numbers stay fixed when the line for 2 is left out, so a choice keeps its meaning
    // whatever the escort count.
    out << "3) Check Ship Status\n"
        << "4) Check Current Target Status\n"
        << "5) Move the Ship\n"
        << "6) Retreat\n"
        << "> ";
    const auto offered = [escortCount](int choice) {
        return choice >= 1 && choice <= 6 && !(choice == 2 && escortCount == 1);
    };
    return readMenuChoice(menuState, offered, 1);
}

void showPlayerShipStatus(const Character& player) {
    printStatusBlock(player, false);
    pauseAndClearScreen(true);
}

void showPlayerFleetStatus(const Player& player, int wingmanCount) {
    printStatusBlock(player, false);
    for (int i = 0; i < wingmanCount && static_cast<std::size_t>(i) < player.wingmen.size(); ++i) {
        printStatusBlock(player.wingmen[static_cast<std::size_t>(i)], false);
    }
    pauseAndClearScreen(true);
}

void showEnemyShipStatus(const Enemy& ship) {
    printStatusBlock(ship, false);
    pauseAndClearScreen(true);
}

int chooseEnemyTarget(int escortCount, const Enemy& opponent) {
    // Bounded by the escorts that really exist, which is what allows the pointer from enemyShipAt
    // to be dereferenced unchecked below. A count of 3 with two escorts in the vector gives 3
    // candidates, indexes 0 to 2.
    const int candidates = 1 + std::min(escortCount, static_cast<int>(opponent.escorts.size()));
    while (true) {
        bool shownAny = false;
        for (int index = 0; index < candidates; ++index) {
            const Enemy& candidate = *enemyShipAt(opponent, index);
            if (candidate.battleStatus == "Destroyed") {
                continue;
            }
            shownAny = true;
            // Numbers are positions in the fleet, not among the survivors: with two escorts and
            // the first destroyed, the player sees 1 of 3, then 3 of 3.
            platform::out() << "Target " << index + 1 << " of " << escortCount + 1 << '\n';
            printStatusBlock(candidate, true);
            if (askToTarget("Do you wish to target this vessle?")) {
                return index;
            }
        }
        // Without this exit, a fleet with every ship destroyed would keep the outer loop running
        // forever.
        if (!shownAny) {
            return battleState().currentTarget;
        }
    }
}

bool askToTarget(const char* question) {
    platform::out() << "\n\n" << question << "\n(Y/y)es/(N/n)o\n> ";
    const bool yes = readYesNo(menuState);
    platform::out() << "\n\n";
    return yes;
}

void resetBattleScreens() {
    menuState = MenuState();
}
