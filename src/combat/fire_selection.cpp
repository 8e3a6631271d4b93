/*
 * Turns the answers of the player's fire menus into what a volley will fire: a fire mode, plus a
 * filled weapon list, a named spread or a weapon kind on the ship. `playerAttack` finds the
 * target, has `selectPlayerFire` ask and record the choice in the shared battle state, and starts
 * the volley only when that returns true. The choosers return -1 when nothing can fire, while the
 * spread menu's 0 means that no spread was chosen, so callers must keep the two apart. Planet
 * battles use these menus too.
 */
#include "combat/fire_selection.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/damage_resolution.h"
#include "combat/volley.h"
#include "combat/weapon_picking.h"
#include "data/message_catalogue.h"
#include "model/hardpoint_lists.h"
#include "platform/console.h"
#include "shell/menu.h"

namespace {

constexpr int kSpreadNotAvailableMessage = 2019;
constexpr int kNoSpreadsMessage = 2020;
constexpr int kBombsNotHereMessage = 2022;
constexpr int kNoWeaponsMessage = 2023;

// Backs both fire-mode menus and the player's spread choice in `selectPlayerFire`.
MenuState menuState;

// The weapon-system menu's options in the order a refused one hands on to the next (there is no
// 3: bombs are fired from the bombing menu).
struct WeaponSystem {
    int number;
    const char* label;
    // A pointer to the ship's counter for the system, so one table drives both the printed options
    // and the installed check: `ship.*system.inUse` reads ULB for option 1 and URM for option 4.
    int Ship::*inUse;
};
constexpr WeaponSystem kWeaponSystems[] = {
    {1, "Laser", &Ship::ULB},
    {2, "Missile", &Ship::UMT},
    {4, "Rail Gun", &Ship::URM},
    {5, "Heavy Weapon", &Ship::UHWB},
};

// Clears all four flags before setting one, so exactly one is on afterwards. `flag` must be 0 to
// 3, one less than the fire choice it belongs to.
void setFireModeFlag(int flag) {
    std::array<bool, 4>& flags = battleState().fireModeFlags;
    flags.fill(false);
    flags[static_cast<std::size_t>(flag)] = true;
}

// Lists the installed weapons of the kinds, numbered from 1 under the choose-a-weapon heading, and
// returns them in that order as entries of the kind's own text (a mining laser is chosen as a laser).
std::vector<SpreadEntry> listWeapons(const Ship& ship, std::initializer_list<WeaponKind> kinds) {
    platform::out() << "Please choose from the following weapons: \n";
    std::vector<SpreadEntry> listed;
    for (WeaponKind kind : kinds) {
        for (const SpreadEntry& installed : installedWeapons(ship, kind)) {
            // The entry is added before its line is printed, so the list's size is the number
            // shown and runs on from kind to kind: two lasers and one rail gun come out as 1, 2
            // and 3.
            listed.emplace_back(installed.hardpointNumber,
                                std::string(hardpointKindOfType(installed.weaponType)->type));
            platform::out() << listed.size() << ") " << hardpointOf(ship, installed)->weapon.name << '\n';
        }
    }
    return listed;
}

// The weapon listed under the number the player types; the first one for a number not listed.
int chooseListedWeapon(const Ship& ship, std::initializer_list<WeaponKind> kinds, std::string& typeOut) {
    const std::vector<SpreadEntry> listed = listWeapons(ship, kinds);
    // An empty list leaves `typeOut` as it was, so callers must test for -1 before they use the
    // type.
    if (listed.empty()) {
        printMessage(kNoWeaponsMessage);
        return -1;
    }
    // Input that is no number reads as 0, which is outside the list like a 9 typed for a list of
    // three: both get the invalid-option notice and the first weapon.
    const int choice = readSubMenuAnswer(0);
    std::size_t pick = 0;
    if (choice >= 1 && static_cast<std::size_t>(choice) <= listed.size()) {
        pick = static_cast<std::size_t>(choice - 1);
    } else {
        printInvalidOption();
    }
    typeOut = listed[pick].weaponType;
    return listed[pick].hardpointNumber;
}

int showModeMenu(const char* allLabel, const char* systemLabel) {
    platform::out() << "1) " << allLabel << "\n"
                    << "2) Fire weapon spread\n"
                    << "3) " << systemLabel << "\n"
                    << "4) Fire specific weapons\n"
                    << "> ";
    return readMenuChoice(menuState, 1, 4, 1, 1);
}

}  // namespace

// --- The player's attack ---

void printCannotAttack() {
    platform::out() << "Cannot attack...\n";
}

bool hasBeamWeapons(const Ship& ship) {
    return ship.ULB > 0 || ship.UMT > 0 || ship.URM > 0 || ship.UHWB > 0;
}

// A `break` leads to the shared "Cannot attack..." line, while a finished selection returns true
// from its case. A false result can still have changed the battle state: choices 1, 2 and 4 set
// their flag, and 2 and 4 the fire mode as well, before they know whether anything can fire.
bool selectPlayerFire(int fireChoice, Ship& ship) {
    BattleState& battle = battleState();
    switch (fireChoice) {
        case 1:
            setFireModeFlag(0);
            if (!hasBeamWeapons(ship)) {
                break;
            }
            setFireMode(true, false, false, false);
            selectAllWeapons(ship, false);
            return true;
        case 2:
            setFireModeFlag(1);
            setFireMode(false, true, false, false);
            battle.menuChoice = chooseWeaponSpread(menuState, ship, ship.Max_Weapon_Spreads);
            if (battle.menuChoice == -1) {
                break;
            }
            if (battle.menuChoice == 0) {
                // No spread chosen: a random pick of the ship's weapons fires.
                chooseAISpread(ship);
            } else {
                ship.currentSpread = battle.menuChoice;
            }
            return true;
        case 3:
            battle.menuChoice = chooseFireWeaponType(ship);
            if (battle.menuChoice == -1) {
                break;
            }
            setWeaponTypeName(ship, battle.menuChoice);
            setFireModeFlag(2);
            setFireMode(false, false, true, false);
            return true;
        case 4: {
            setFireModeFlag(3);
            setFireMode(false, false, false, true);
            const int hardpoint = chooseInstalledWeapon(ship, battle.singleWeaponType);
            if (hardpoint == -1) {
                break;
            }
            selectSingleWeapon(ship, hardpoint, battle.singleWeaponType);
            return true;
        }
        default:
            return false;
    }
    printCannotAttack();
    return false;
}

void playerAttack(int fireChoice, Character& player, Enemy& opponent) {
    // Looked up before anything is asked, so a target number that names no ship ends the attack
    // without a sub-menu.
    Enemy* target = enemyShipAt(opponent, battleState().currentTarget);
    if (target == nullptr) {
        printCannotAttack();
        return;
    }
    if (selectPlayerFire(fireChoice, player)) {
        shipAttacksShip(player, *target);
    }
}

// --- The menus ---

int readSubMenuAnswer(int notANumber) {
    platform::out() << ">";
    const std::optional<int> typed = platform::readNumber();
    platform::out() << "\n\n";
    return typed.value_or(notANumber);
}

int showFireModeMenu() {
    return showModeMenu("Fire all weapons", "Fire weapon system");
}

int showBombFireModeMenu() {
    return showModeMenu("Fire all bombs", "Fire specific weapon system");
}

int highestSpread(int count) {
    return std::min(count, kStoredSpreadCount);
}

void listSpreads(const Ship& ship, int count, const std::function<bool(int size)>& listed) {
    // A count of 4 can list spreads 1 to 3, and a count of 0 or 1 lists none. Each line keeps the
    // spread's own number, so when `listed` refuses 2 the menu shows 1 and 3.
    for (int n = 1; n <= std::min(count - 1, kStoredSpreadCount); ++n) {
        if (listed(ship.getSpreadSize(n))) {
            platform::out() << n << ") Weapon Spread " << n << '\n';
        }
    }
}

int chooseWeaponSpread(MenuState& state, const Ship& ship, int maxSpreads) {
    if (!hasBeamWeapons(ship)) {
        printMessage(kNoWeaponsMessage);
        return -1;
    }
    // Returns 0 and not -1, because the ship can still attack: `selectPlayerFire` answers 0 with a
    // random pick of weapons.
    if (maxSpreads == 0) {
        printMessage(kNoSpreadsMessage);
        state.choice = 0;
        return 0;
    }
    // A ship keeps spreads 1 to 8 only, whatever a saved count says.
    const int highest = highestSpread(maxSpreads);
    platform::out() << "Please choose one of the following weapon spreads: \n\n"
                    << "0) Cancel\n";
    listSpreads(ship, maxSpreads, [](int size) { return size > 0; });
    // Input that is no number becomes -1 to keep it apart from a typed 0, which cancels without a
    // message.
    state.choice = readSubMenuAnswer(-1);
    // An empty spread becomes 0 here and then passes the range check below, so a refused answer
    // prints its message only once.
    if (state.choice != 0 && ship.getSpreadSize(state.choice) == 0) {
        printMessage(kSpreadNotAvailableMessage);
        state.choice = 0;
    }
    if (state.choice < 0 || state.choice > highest) {
        printMessage(kSpreadNotAvailableMessage);
        state.choice = 0;
    }
    return state.choice;
}

int chooseFireWeaponType(const Ship& ship) {
    if (!hasBeamWeapons(ship)) {
        printMessage(kNoWeaponsMessage);
        return -1;
    }
    std::ostream& out = platform::out();
    out << "Please choose from the following weapon types: \n";
    for (const WeaponSystem& system : kWeaponSystems) {
        if (ship.*system.inUse > 0) {
            out << system.number << ") " << system.label << '\n';
        }
    }
    int choice = readSubMenuAnswer(0);
    // This ends because the check at the top found at least one counter above 0 and the steps go
    // round the whole table. On a ship with rail guns only, an answer of 1 moves to 2 and then to
    // 4, with an invalid-option notice at each step; an answer of 5 wraps to 1 first.
    while (true) {
        const auto system = std::find_if(std::begin(kWeaponSystems), std::end(kWeaponSystems),
                                         [choice](const WeaponSystem& s) { return s.number == choice; });
        if (system != std::end(kWeaponSystems) && ship.*system->inUse >= 1) {
            return choice;
        }
        // 3 is not in the table, so it gets its own message and goes on as 1, which is then
        // checked like a typed 1.
        if (choice == 3) {
            printMessage(kBombsNotHereMessage);
            choice = 1;
        } else {
            printInvalidOption();
            // A kind that is not installed hands on to the next one; anything else starts the cycle.
            const bool handsOn = system != std::end(kWeaponSystems) && system + 1 != std::end(kWeaponSystems);
            choice = handsOn ? (system + 1)->number : kWeaponSystems[0].number;
        }
        out << '\n';
    }
}

int chooseInstalledWeapon(const Ship& ship, std::string& typeOut) {
    // The order of the kinds fixes the numbers the player sees, and with them which weapon is the
    // first one that an unlisted number falls back to.
    return chooseListedWeapon(ship, {kLaserKind, kMissileKind, kRailKind, kHeavyKind}, typeOut);
}

int chooseInstalledBomb(const Ship& ship, std::string& typeOut) {
    return chooseListedWeapon(ship, {kBombKind}, typeOut);
}

void resetFireSelection() {
    menuState = MenuState();
}
