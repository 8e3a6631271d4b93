/*
 * Lists stored items under numbers the player can type and turns the typed number back into a
 * vector index. isListedItem decides both which lines are printed and which answers are accepted,
 * so the two can't disagree. Names come from the shared GameData, where each query is followed at
 * once by the getter that reads its row.
 */
#include "station/item_lists.h"

#include <ostream>

#include "data/game_data.h"
#include "model/globals.h"
#include "model/list_entries.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/station_menus.h"

bool isListedItem(const StoredItem& entry) {
    // Tested before the type, so an entry holding a ship is left out whatever its IType says.
    if (entry.isShip) {
        return false;
    }
    const std::string& type = entry.IType;
    return type == "Weapon" || type == "PShield" || type == "PDefense" || type == "Resource" || type == "Ore";
}

// Knows more types than isListedItem accepts: "Equipment" and "Ship" get a name here but no line
// in the lists.
std::string itemName(int id, const std::string& type) {
    // The data layer reads a table's first row for id 0 and keeps its last query for a negative
    // one; neither names this item.
    if (id <= 0) {
        return "";
    }
    GameData& data = worldGameData();
    if (type == "Weapon") {
        data.queryTable(id, "Weapon_Data", kSelectFromMode);
        return data.getWeaponName();
    }
    if (type == "PShield" || type == "PDefense" || type == "Equipment") {
        data.queryTable(id, "Equipment_Data", kSelectFromMode);
        return data.getEquipmentName();
    }
    if (type == "Resource") {
        data.queryTable(id, "Resource", kSelectFromMode);
        return data.getResourceName();
    }
    if (type == "Ore") {
        data.queryTable(id, "Ore", kSelectFromMode);
        return data.getOreName();
    }
    if (type == "Ship") {
        data.queryTable(id, "Ship_Data", kSelectFromMode);
        return data.getShipName();
    }
    return "";
}

void printListedItems(const std::vector<StoredItem>& entries) {
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (isListedItem(entries[k])) {
            // Numbers come from the position in the vector, not from a count of printed lines: a
            // weapon, a ship and an ore show as 1 and 3.
            platform::out() << k + 1 << ") " << itemName(entries[k].IID, entries[k].IType) << '\n';
        }
    }
}

int chooseListedItem(const std::vector<StoredItem>& entries, MenuState& state) {
    printChooserHeading();
    printListedItems(entries);
    while (true) {
        platform::out() << ">";
        const std::optional<int> number = readStationNumber(state, 2);
        // An empty optional doesn't equal 0, so unreadable input passes this test and ends at the
        // invalid-option branch.
        if (number == 0) {
            return -1;
        }
        const StoredItem* entry = number ? entryNumbered(entries, *number) : nullptr;
        // Must come before the isListedItem test, which rejects ships too and would cancel instead
        // of asking again.
        if (entry && entry->isShip) {
            platform::out() << "You have chosen a stored ship.  Please choose a non-ship item." << '\n';
            continue;
        }
        if (!entry || !isListedItem(*entry)) {
            printInvalidOption();
            return -1;
        }
        // A non-null entry implies that number holds a value, so the dereference is valid; typing
        // 3 returns 2.
        return *number - 1;
    }
}
