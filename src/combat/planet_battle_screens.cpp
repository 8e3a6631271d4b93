/*
 * Prints the choices of a planet battle and returns the player's answer as a number; acting on it
 * is left to the caller. The menus pass one shared MenuState to readMenuChoice, and
 * resetPlanetBattleScreens replaces that record with a fresh one. A new defense target goes
 * through changeDefenseTarget, which writes the index it gets into the shared battle state.
 */
#include "combat/planet_battle_screens.h"

#include <cstddef>
#include <ostream>

#include "combat/battle_screens.h"
#include "combat/battle_state.h"
#include "data/message_catalogue.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "shell/screen_figures.h"

namespace {

constexpr int kSelectTargetMessage = 26;

MenuState menuState;

}  // namespace

int showShieldAttackMenu() {
    platform::out() << "1) Attack Shield\n"
                    << "2) Check Ship Status\n"
                    << "3) Check Current Target Status\n"
                    << "4) Retreat\n"
                    << "> ";
    return readMenuChoice(menuState, 1, 4, 1);
}

int showDefenseAttackMenu(int escortCount) {
    std::ostream& out = platform::out();
    out << "1) Attack Targeted Defense\n";
    // The later entries keep the numbers 3 to 5 when this line is left out, so a number means the
    // same action at any count.
    if (escortCount >= 2) {
        out << "2) Change Target\n";
    }
    out << "3) Check Ship Status\n"
        << "4) Check Current Target Status\n"
        << "5) Retreat\n"
        << "> ";
    const auto offered = [escortCount](int choice) {
        return choice >= 1 && choice <= 5 && !(choice == 2 && escortCount == 1);
    };
    return readMenuChoice(menuState, offered, 1);
}

int showBombardmentMenu() {
    platform::out() << "1) Planetary Information\n"
                    << "2) Launch bombs\n"
                    << "3) Retreat\n"
                    << "> ";
    return readMenuChoice(menuState, 1, 3, 1);
}

int chooseDefenseTarget(const Planet& planet) {
    const std::vector<PlanetDefense>& defenses = planet.defenses;
    if (defenses.empty()) {
        return 0;
    }
    // Refusing every standing defense starts the list again; while one still stands, only a yes
    // leaves the loop.
    while (true) {
        bool shownAny = false;
        for (std::size_t index = 0; index < defenses.size(); ++index) {
            const PlanetDefense& candidate = defenses[index];
            if (candidate.state == "Destroyed") {
                continue;
            }
            shownAny = true;
            // The number shown is the place in the whole list, destroyed ones included. With three
            // defenses and the first destroyed, the first card reads "Target 2 of 3" and a yes
            // returns index 1.
            platform::out() << "Target " << index + 1 << " of " << defenses.size() << '\n'
                            << candidate.name << "'s Status\n\n";
            printShare(candidate.name + "'s Structural Integrity: ", candidate.integrity,
                       candidate.maxIntegrity);
            if (askToTarget("Do you wish to target this defense?")) {
                return static_cast<int>(index);
            }
        }
        // Every defense destroyed: nothing to offer, and no endless round of asking nobody.
        if (!shownAny) {
            return -1;
        }
    }
}

void changeDefenseTarget(const Planet& planet) {
    printMessage(kSelectTargetMessage);
    battleState().defenseTarget = chooseDefenseTarget(planet);
}

void showShieldReactivated(const Planet& planet, const std::string& shieldName) {
    platform::out() << planet.Name << "'s planetary shield system, " << shieldName
                    << ", has reactivated.\n\n";
}

void resetPlanetBattleScreens() {
    menuState = MenuState();
}
