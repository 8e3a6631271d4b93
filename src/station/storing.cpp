/*
 * Puts items into a station's storage, whether just bought or taken from the player's cargo hold.
 * GameWorld::storeItem either opens the storage menu or places the purchase described by
 * itemCategory and selectedItemId. Both ways compare the space needed with a fresh recount, offer
 * more space when it is short, and add the units through stackStoredItem. Nothing is moved until
 * the space is there, so a refusal leaves the hold and the storage entries as they were. A
 * purchase that cannot be placed is refunded.
 */
#include "station/storing.h"

#include <optional>
#include <ostream>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/character.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/item_lists.h"
#include "station/station_menus.h"

namespace {

// The space one unit of a bought item takes in storage; nothing when its data row is missing.
std::optional<float> boughtUnitSize(const std::string& category, int itemId) {
    GameData& data = worldGameData();
    if (category == "Weapon") {
        data.queryTable(itemId, "Weapon_Data", kSelectFromMode);
        return data.foundRow() ? std::optional(data.getWeaponUnitSize()) : std::nullopt;
    }
    if (category == "Ship") {
        data.queryTable(itemId, "Ship_Data", kSelectFromMode);
        return data.foundRow() ? std::optional(data.shipDataRows.front().SG2) : std::nullopt;
    }
    if (category == "Equipment") {
        data.queryTable(itemId, "Equipment_Data", kSelectFromMode);
        return data.foundRow() ? std::optional(data.getEquipmentUnitSize()) : std::nullopt;
    }
    // A category without a data table gives the same empty result as a missing row, so storeItem
    // refunds both.
    return std::nullopt;
}

// The storage menu: move a ship, or a non-ship item either way between the hold and the storage.
void runStorageMenu(GameWorld& world, Station& station) {
    // The answer is kept in the world's serviceChoice and so replaces the station menu's choice; 0
    // when the player cancels.
    world.serviceChoice = chooseMoveKind();
    if (world.serviceChoice == 0) {
        platform::out() << "Ending storage processing..." << '\n';
    } else if (world.serviceChoice == 1) {
        if (!station.exchangeShip(g_player, world.currentStationIndex, 0, false, false)) {
            platform::out() << "Storage process failed..." << '\n';
        }
    } else if (world.serviceChoice == 2) {
        // Named from where the item is now: 1 takes it from the station into the hold, 2 from the
        // hold into the station.
        const int location = chooseStoredItemLocation();
        if (location == 1) {
            station.moveStoredItemToCargo(g_player);
        } else if (location == 2) {
            storeCargoAtStation(station, g_player);
        } else {
            platform::out() << "Ending storage proceedures." << '\n';
        }
    }
}

}  // namespace

void stackStoredItem(Station& station, int id, int count, const std::string& type, float unitSize) {
    for (StoredItem& entry : station.storage) {
        // Id and type must both match, since ids from different tables can be equal. Adding 2 to
        // an entry of 3 raises that entry to 5 and leaves its unit size alone; unitSize is used
        // only for a new entry.
        if (entry.IID == id && entry.IType == type) {
            entry.adjustIAmount(count, "add");
            return;
        }
    }
    station.addStoredItem(id, count, false, type, unitSize);
}

bool makeRoomFor(Station& station, Player& player, float needed) {
    // Space in use is recounted on each pass, and the limit is read again after a purchase has
    // raised it. An exact fit is accepted: 600 in use plus 400 needed passes at a limit of 1000.
    while (station.recountStorageInUse() + needed > station.Max_Player_Storage_Space) {
        if (!station.buyStorageSpace(player, needed)) {
            return false;
        }
    }
    return true;
}

int chooseMoveKind() {
    printChooserHeading();
    platform::out() << "1) Move a ship\n2) Move a non-ship item\n>";
    return readMenuChoice(stationMenuState(), 0, 2, 0, 2);
}

int chooseStoredItemLocation() {
    printChooserHeading();
    platform::out() << "1) Stored item is on station\n2) Stored item is in your cargohold\n>";
    return readMenuChoice(stationMenuState(), 0, 2, 0, 2);
}

bool chooseBoughtShipUse() {
    printMessage(kChooseOptionMessage);
    platform::out() << "1) Use bought ship\n2) Store bought ship\n>";
    // Only an answer of 1 flies the ship, so every other result of the menu keeps it at the
    // station.
    return readMenuChoice(stationMenuState(), 1, 2, 2, 2) == 1;
}

int chooseCargoItemToStore(const std::vector<StoredItem>& cargoHold) {
    return chooseListedItem(cargoHold, storageMenuState());
}

bool storeCargoAtStation(Station& station, Player& player) {
    const int k = chooseCargoItemToStore(player.cargoHold);
    if (k < 0) {
        platform::out() << "Either no items found or operation was canceled." << '\n';
        return false;
    }
    // The entry is copied, so its id, type and unit size stay available however the hold changes
    // afterwards.
    const StoredItem cargo = player.cargoHold[static_cast<std::size_t>(k)];
    int count = 0;
    while (true) {
        // The count is asked inside the loop, so after buying space the player may choose a
        // different one. For 4 units of size 100 with 300 free, 400 are needed and the purchase
        // dialog opens; a single item gets count 1 without a question.
        count = chooseStackCount(cargo.IAmount, storageMenuState());
        const float needed = static_cast<float>(count) * cargo.ISG2;
        if (station.recountStorageInUse() + needed <= station.Max_Player_Storage_Space) {
            break;
        }
        if (!station.buyStorageSpace(player, needed)) {
            platform::out()
                << "Since you do not have enough room to store these items, canceling the storage "
                   "operation..."
                << '\n';
            return false;
        }
    }
    // Reached only when the chosen count fits. The same count is added to the storage and then
    // taken from position k of the hold, so the two calls must stay paired for the number of units
    // to be preserved.
    stackStoredItem(station, cargo.IID, count, cargo.IType, cargo.ISG2);
    player.adjustCargoAmount(k, count, false, "sub", "");
    return true;
}

void GameWorld::storeItem(Station& station, bool bought) {
    if (!bought) {
        runStorageMenu(*this, station);
        return;
    }
    // Every branch ends the storing: the item is stored, or refunded when it cannot be.
    const std::optional<float> unitSize = boughtUnitSize(itemCategory, selectedItemId);
    // The size is tested first because it is dereferenced for makeRoomFor. Either failure happens
    // before anything is stored, so the refund has no entry to undo.
    if (!unitSize || !makeRoomFor(station, g_player, *unitSize)) {
        refundPurchase();
        return;
    }
    // Ships go through exchangeShip instead of being stacked, because the player may fly the new
    // one. Room has already been made by then, whichever use is chosen.
    if (itemCategory == "Ship") {
        const bool fly = chooseBoughtShipUse();
        if (station.exchangeShip(g_player, currentStationIndex, selectedItemId, true, fly)) {
            platform::out() << "Your ship has been successfully docked." << '\n';
        } else {
            refundPurchase();
        }
        return;
    }
    // Shields, defenses and clones alike are kept under their category, "Equipment".
    stackStoredItem(station, selectedItemId, 1, itemCategory, *unitSize);
    platform::out() << "Your item has been successfully stored." << '\n';
}
