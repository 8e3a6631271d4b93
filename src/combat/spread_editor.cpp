/*
 * Lets the player build, delete and view stored weapon spreads through text menus. A creation
 * collects its picks in the ship's spreadInProgress and copies them into the chosen spread only at
 * the end. The ship's pickDone links the wizard to the editor loop: a finished creation sets it
 * and closes the editor, while a cancelled one leaves it false and the menu follows. The editor
 * menu, the viewing of spreads and the delete question share one MenuState.
 */
#include "combat/spread_editor.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "combat/fire_selection.h"
#include "combat/weapon_picking.h"
#include "data/message_catalogue.h"
#include "model/hardpoint_lists.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "shell/menu_state.h"

namespace {

constexpr int kNothingMoreMessage = 2001;
constexpr int kNoSpreadWeaponsMessage = 27;
constexpr int kRailIncludedMessage = 41;

MenuState menuState;

// The wizard's weapon kinds, numbered 1 to 4, with the type text their entries carry.
struct SpreadKind {
    const char* label;
    WeaponKind kind;
    const char* type;
};
// The order is fixed: the menu number less one is the index here, and chooseSpreadWeaponType lines
// its installed counts up in the same order.
constexpr std::array<SpreadKind, 4> kSpreadKinds = {{
    {"Laser", kLaserKind, "laser"},
    {"Missile", kMissileKind, "missile"},
    {"Rail Gun", kRailKind, "rail"},
    {"Heavy Weapon", kHeavyKind, "heavy"},
}};

// Number and type are compared together because hardpoints are numbered within their kind: laser 1
// and missile 1 are different weapons.
bool includes(const std::vector<SpreadEntry>& entries, int hardpointNumber, const std::string& type) {
    return std::any_of(entries.begin(), entries.end(), [&](const SpreadEntry& entry) {
        return entry.hardpointNumber == hardpointNumber && entry.weaponType == type;
    });
}

// Every installed weapon of the kind offered on its card; a yes adds it unless it is in already.
void offerWeapons(Ship& ship, const SpreadKind& kind) {
    for (const SpreadEntry& installed : installedWeapons(ship, kind.kind)) {
        // The card is shown and answered before the duplicate test, so a weapon already in the
        // spread gets the notice whatever the answer was. The pointer can be dereferenced because
        // the entry was just taken from this ship's own hardpoints.
        const char answer = showWeaponCard(hardpointOf(ship, installed)->weapon);
        if (includes(ship.spreadInProgress, installed.hardpointNumber, kind.type)) {
            if (kind.kind == kRailKind) {
                printMessage(kRailIncludedMessage);
                platform::out() << '\n';
            } else {
                platform::out()
                    << "This weapon has already been included in this weapon spread.  Please choose "
                       "a different weapon.\n\n";
            }
        } else if (answer == 'y' || answer == 'Y') {
            // The kind's text is stored instead of the hardpoint's own type, so a mining laser
            // goes in as "laser". The duplicate test above compares that same text.
            ship.spreadInProgress.emplace_back(installed.hardpointNumber, kind.type);
        }
    }
}

}  // namespace

void runWeaponSpreadEditor(Ship& ship) {
    // This call also gives pickDone its starting value, which the loop reads next.
    createWeaponSpread(ship);
    while (!ship.pickDone) {
        switch (showSpreadEditorMenu()) {
            case 1:
                createWeaponSpread(ship);
                break;
            case 2: {
                const int spread = chooseSpreadToDelete(ship, ship.Max_Weapon_Spreads);
                // 0 stands for a cancelled deletion, so only a confirmed choice clears a spread.
                if (spread != 0) {
                    ship.clearSpread(spread);
                }
                break;
            }
            case 3:
                // Spreads are looked at here, not changed.
                chooseWeaponSpread(menuState, ship, ship.Max_Weapon_Spreads);
                printMessage(kNothingMoreMessage);
                break;
            default:
                ship.pickDone = true;
                break;
        }
    }
}

int showSpreadEditorMenu() {
    platform::out() << "Please choose from the following:\n"
                    << "1) Create a new weapon spread\n"
                    << "2) Delete a weapon spread\n"
                    << "3) Edit an existing weapon spread\n"
                    << "4) Done \n"
                    << ">";
    return readMenuChoice(menuState, 1, 4, 1, 2);
}

void createWeaponSpread(Ship& ship) {
    ship.pickDone = false;
    // Picks left from an earlier creation would otherwise be written into the new spread.
    ship.spreadInProgress.clear();
    const int spread = chooseEmptySpread(ship, ship.Max_Weapon_Spreads);
    if (spread == 0) {
        return;
    }
    ship.currentSpread = spread;
    // Leaving here keeps pickDone false, so the editor goes on to its menu.
    if (!hasBeamWeapons(ship)) {
        printMessage(kNoSpreadWeaponsMessage);
        platform::out() << "\n\n";
        return;
    }
    // The same kind may be chosen again, as offerWeapons refuses duplicates. A kind of 0 ends the
    // loop, so the index below stays within 0 to 3.
    while (const int kind = chooseSpreadWeaponType(ship.ULB, ship.UMT, ship.URM, ship.UHWB)) {
        offerWeapons(ship, kSpreadKinds[static_cast<std::size_t>(kind - 1)]);
    }
    platform::out() << "Completing weapon spread creation...\n";
    ship.pickDone = true;
    // Nothing chosen: no spread is made, and the ship keeps the number of spreads it may use.
    if (ship.spreadInProgress.empty()) {
        ship.currentSpread = 0;
        return;
    }
    // The chosen spread was empty, so appending gives it exactly the picks, in the order they were
    // made.
    for (const SpreadEntry& entry : ship.spreadInProgress) {
        ship.appendToSpread(ship.currentSpread, entry.weaponType, entry.hardpointNumber);
    }
}

int chooseEmptySpread(const Ship& ship, int count) {
    platform::out() << "Please choose one of the following empty weapon spreads: \n\n";
    listSpreads(ship, count, [](int size) { return size == 0; });
    if (count >= 1) {
        platform::out() << "0) Cancel\n";
    }
    const int choice = readSubMenuAnswer(-1);
    if (choice != 0 && ship.getSpreadSize(choice) > 0) {
        return 0;
    }
    // A cancel, a filled spread and a number out of range all come back as 0, and the caller
    // treats them alike.
    return choice >= 0 && choice <= highestSpread(count) ? choice : 0;
}

int chooseSpreadWeaponType(int lasers, int missiles, int rails, int heavies) {
    const std::array<int, 4> installed = {lasers, missiles, rails, heavies};
    std::ostream& out = platform::out();
    out << "Please choose from the following weapon types: \n";
    for (std::size_t k = 0; k < kSpreadKinds.size(); ++k) {
        // Numbers are not closed up: a ship with only missiles and heavy weapons is shown 2 and 4.
        if (installed[k] > 0) {
            out << k + 1 << ") " << kSpreadKinds[k].label << '\n';
        }
    }
    out << "0) Done\n";
    int choice = readSubMenuAnswer(-1);
    // With nothing installed the loop below would never find a kind to return, so this test has to
    // come first.
    if (choice == 0 || std::none_of(installed.begin(), installed.end(), [](int n) { return n >= 1; })) {
        return 0;
    }
    while (true) {
        const bool known = choice >= 1 && choice <= 4;
        if (known && installed[static_cast<std::size_t>(choice - 1)] >= 1) {
            return choice;
        }
        printInvalidOption();
        out << '\n';
        // A kind not installed hands on to the next one (the heavies to the lasers); anything else
        // starts with the lasers.
        choice = known ? choice % 4 + 1 : 1;
    }
}

char showWeaponCard(const WeaponData& weapon) {
    platform::out() << "Weapon Name: " << weapon.name << '\n'
                    << "Weapon Damage Range: " << weapon.minDamage << "-" << weapon.maxDamage << '\n'
                    << "Weapon Min/Max Range: " << weapon.minRange << "KM - " << weapon.maxRange << '\n'
                    << "Weapon Min/Max Optimum Range: " << weapon.minOptimum << "KM - " << weapon.maxOptimum
                    << '\n'
                    << "Weapon Damage Type: " << weapon.damageType << '\n'
                    << "\n\n"
                    << "Do you want to use this weapon in your weapon spread?\n"
                    << "(Y/y)es|(N/n)o\n"
                    << ">";
    const char answer = platform::readCharacter();
    // The typed case is kept, so a caller has to accept both 'y' and 'Y'.
    if (answer == 'Y' || answer == 'y') {
        return answer;
    }
    platform::out() << '\n';
    return 'n';
}

int chooseSpreadToDelete(const Ship& ship, int count) {
    std::ostream& out = platform::out();
    out << "Please choose a spread to clear:\n0) Cancel\n";
    listSpreads(ship, count, [](int size) { return size > 0; });
    const int choice = readSubMenuAnswer(0);
    // The range is tested before the size, so getSpreadSize is asked only about a number within
    // it.
    if (choice <= 0 || choice > highestSpread(count) || ship.getSpreadSize(choice) == 0) {
        out << "Canceling deletion...\n";
        return 0;
    }
    out << "Are you sure you wish to delete this weapon spread?\n\n"
        << "Weapons in this spread: ";
    for (const SpreadEntry& entry : ship.copySpread(choice)) {
        // An entry that names no hardpoint of the ship (a save may hold one) has no name to show.
        if (const Hardpoint* hardpoint = hardpointOf(ship, entry)) {
            out << hardpoint->weapon.name << ", ";
        }
    }
    out << "\n\n(Y/y)es|(N/n)o\n>";
    // Nothing is erased here; runWeaponSpreadEditor clears the spread whose number is returned.
    if (readYesNo(menuState)) {
        return choice;
    }
    out << "Canceling deletion...\n\n";
    return 0;
}

void resetSpreadEditor() {
    menuState = MenuState();
}
