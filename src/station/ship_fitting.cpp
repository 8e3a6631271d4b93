/*
 * Runs a station's ship fitting loop, moves a mining laser from the station's storage onto the
 * player's ship, and prints the storage listing. GameWorld::runFittingSystem repeats
 * showFittingMenu and hands choice 2 to installFromStation, which gets a storage position from
 * chooseStationWeaponToInstall and takes the unit out of storage once the ship has accepted it.
 * The menus share the record that stationMenuState returns, so an answer kept there lasts until
 * the next read. Weapon and hull details come from the shared GameData, where a query has to come
 * directly before the reading of its result.
 */
#include "station/ship_fitting.h"

#include <cstddef>
#include <optional>
#include <ostream>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "model/hardpoint_lists.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/item_lists.h"
#include "station/ship_exchange.h"
#include "station/station_menus.h"

namespace {

// These values are the numbers showFittingMenu prints, and its range check runs from the first to
// the last of them, so the menu text and the enum have to change together.
enum FittingChoice : int {
    kInstallFromShip = 1,
    kInstallFromStation = 2,
    kUninstall = 3,
    kLeave = 4,
};

// The Weapon_Data row of a storage entry that holds a weapon; nothing for a ship, an entry of
// another type, or a weapon the data tables lack.
std::optional<WeaponDataRow> storedWeaponRow(const StoredItem& entry) {
    // The entry's kind is checked before the query because an IID alone does not tell which table
    // it belongs to; without the check, an ore's id could pick up a weapon's row.
    if (entry.isShip || !isWeaponType(entry.IType) || entry.IID <= 0) {
        return std::nullopt;
    }
    GameData& data = worldGameData();
    data.queryTable(entry.IID, "Weapon_Data", kSelectFromMode);
    // The row is copied out of the shared GameData, so callers can go on using it while further
    // entries are queried.
    return data.foundRow() ? std::optional(data.weaponDataRows.front()) : std::nullopt;
}

// The kind of weapon `weaponId` is, as its data row names it: "mining laser", "laser", ...
std::string weaponTypeOf(int weaponId) {
    GameData& data = worldGameData();
    // getWeaponTypeName takes no id, so it depends on this query having been made just before it.
    data.queryTable(weaponId, "Weapon_Data", kSelectFromMode);
    return data.getWeaponTypeName();
}

// Only mining lasers are fitted here; any other weapon is answered with the nothing-more text.
// That text follows every outcome, so an ordinary weapon gets it twice.
void installFromStation(Station& station, Player& player) {
    std::ostream& out = platform::out();
    // On a negative position the chooser has already told the player why, so only the closing text
    // is left to print.
    const int position = chooseStationWeaponToInstall(station, player.getClass());
    if (position >= 0) {
        const int weaponId = station.storage[static_cast<std::size_t>(position)].IID;
        const std::string type = weaponTypeOf(weaponId);
        if (type == "mining laser") {
            // With LB 2 and ULB 1 the laser may go in; with LB 2 and ULB 2 the player is asked to
            // uninstall something first.
            if (player.LB > player.ULB) {
                out << "Installing your selected weapon onto your ship..." << '\n';
                // The stored unit is removed only after the ship reports success, so a failed
                // installation leaves the weapon in storage.
                if (player.installWeapon(weaponId, type)) {
                    station.removeStoredUnits(position, 1);
                } else {
                    out << "The weapon could not be installed." << '\n';
                }
            } else {
                out << "Your ship does not have enough open laser hardpoints to install this weapon.  Please "
                       "uninstall a weapon and try again."
                    << '\n';
            }
        } else if (hardpointKindOfType(type) != nullptr) {
            out << fetchMessage(kNothingMoreMessage);
        }
    }
    out << fetchMessage(kNothingMoreMessage);
}

// A kept ship as its hull's data row describes it.
void printStoredShip(const StoredItem& entry) {
    if (entry.stats.SID <= 0) {
        return;  // names no hull: id 0 would read the table's first row
    }
    GameData& data = worldGameData();
    // A kept ship is looked up by the hull id in its stats, not by the entry's IID.
    data.queryTable(entry.stats.SID, "Ship_Data", kSelectFromMode);
    if (!data.foundRow()) {
        return;
    }
    platform::out() << data.getShipName() << '\n'
                    << "Max Shield: " << data.getShipMaxShield() << '\n'
                    << "Max Armor: " << data.getShipMaxArmor() << '\n'
                    << "Max Hull: " << data.getShipMaxHull() << '\n';
}

// The names are matched exactly, including case. An item of another type is left out of the
// storage listing without a message.
bool isCountedItemType(const std::string& type) {
    return type == "Weapon" || type == "Equipment" || type == "Resource" || type == "Ore";
}

}  // namespace

int showFittingMenu() {
    std::ostream& out = platform::out();
    out << "Welcome to the ship fitting system mark VII.  Please choose which action you would like to carry "
           "out: "
        << "\n\n"
        << "1) Install equipment stored on my ship\n"
        << "2) Install equipment stored on this station\n"
        << "3) Uninstall equipment from my ship\n"
        << "4) Leave\n"
        << ">";
    MenuState& state = stationMenuState();
    const std::optional<int> number = readStationNumber(state, 2);
    // readStationNumber has already put the raw number into state.choice, so a 9 has to be
    // overwritten here. Giving kLeave instead of asking again is what makes a wrong answer close
    // the fitting loop.
    if (!number || *number < kInstallFromShip || *number > kLeave) {
        out << "Invalid options has been chosen, exiting the fitting system..." << '\n';
        state.choice = kLeave;
    }
    return state.choice;
}

int chooseStationWeaponToInstall(const Station& station, const std::string& shipClass) {
    std::ostream& out = platform::out();
    out << "Please choose from the following weapons location on this station or use '-1' to exit:" << '\n';
    MenuState& state = stationMenuState();
    const int size = static_cast<int>(station.storage.size());
    // The number shown is the position in storage, not a running count, so the list can have gaps:
    // with a ship at 0, a fitting weapon at 1, ore at 2 and another fitting weapon at 3, it shows
    // 1 and 3. The typed number can then index the storage directly.
    for (state.index = 0; state.index < size; ++state.index) {
        const std::optional<WeaponDataRow> row =
            storedWeaponRow(station.storage[static_cast<std::size_t>(state.index)]);
        if (row && row->requiredShipClass == shipClass) {
            out << state.index << ") " << row->name << '\n';
        }
    }
    out << ">";
    const std::optional<int> number = readStationNumber(state, 2);
    // The range is tested before the storage is indexed. An answer of -1 fails here too, so
    // leaving the list takes the same path as a wrong number.
    const bool namesEntry = number && *number >= 0 && *number < size;
    const std::optional<WeaponDataRow> row =
        namesEntry ? storedWeaponRow(station.storage[static_cast<std::size_t>(*number)]) : std::nullopt;
    if (!row) {
        printInvalidOption();
        return -1;
    }
    // The typed position is looked up afresh, so a weapon that was not listed because of its class
    // can still be named by number; this check keeps it off the ship.
    if (row->requiredShipClass != shipClass) {
        out << "You have chosen to install a weapon that your ship cannot support.  Exiting this menu."
            << '\n';
        return -1;
    }
    return *number;
}

void showStorageContents(const Station& station) {
    std::ostream& out = platform::out();
    if (station.storage.empty()) {
        out << "You do not have any items stored on this station" << '\n';
    } else {
        // The listing has always called the storage a cargo hold.
        out << "Contents of Cargohold: " << '\n';
        for (const StoredItem& entry : station.storage) {
            // Ships are told apart by their flag before the type is looked at, since they are
            // described by their hull and have no count line.
            if (entry.isShip) {
                printStoredShip(entry);
            } else if (isCountedItemType(entry.IType)) {
                out << itemName(entry.IID, entry.IType) << '\n'
                    << "Number of items stored: " << entry.IAmount << '\n';
            }
        }
    }
    pauseAndClearScreen(true);
}

// Each pass stores the menu's answer in serviceChoice, the same member the station menu uses, so
// it holds 4 when this returns. The caller must not expect its own choice to be still there.
void GameWorld::runFittingSystem(Station& station) {
    fittingOpen = true;
    while (fittingOpen) {
        serviceChoice = showFittingMenu();
        switch (serviceChoice) {
            case kInstallFromShip:
                printMessage(kNothingMoreMessage);
                break;
            case kInstallFromStation:
                installFromStation(station, g_player);
                break;
            case kUninstall:
                platform::out() << fetchMessage(kNothingMoreMessage);
                break;
            // showFittingMenu returns 1 to 4, so this is the branch for kLeave, including the one
            // put in place of a wrong answer.
            default:
                fittingOpen = false;
                break;
        }
    }
}
