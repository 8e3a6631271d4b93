#include "station/retrieving.h"

#include <ostream>

#include "data/message_catalogue.h"
#include "model/character.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/item_lists.h"
#include "station/selling.h"
#include "station/station_menus.h"

namespace {

void printRetrievalEnds() {
    platform::out() << "Ending the retrieval process..." << '\n';
}

// Puts `count` units of the stored entry into the hold: onto the first hold entry of the same item
// and type, else as a new entry. False, with the hold unchanged, when they do not all fit there.
bool putIntoHold(Player& player, const StoredItem& stored, int count) {
    for (std::size_t k = 0; k < player.cargoHold.size(); ++k) {
        const StoredItem& held = player.cargoHold[k];
        if (held.IID == stored.IID && held.IType == stored.IType) {
            return player.adjustCargoAmount(static_cast<int>(k), count, false, "add", "");
        }
    }
    return player.addCargoItem(stored.IID, count, false, stored.IType, "", stored.ISG2);
}

}  // namespace

int chooseStationItemToMove(const Station& station) {
    return chooseListedItem(station.storage, storageMenuState());
}

bool Station::moveStoredItemToCargo(Player& player) {
    selectedStorageIndex = chooseStationItemToMove(*this);
    if (selectedStorageIndex < 0) {
        platform::out() << "Either no items found or operation was canceled." << '\n';
        return false;
    }
    const StoredItem stored = storage[static_cast<std::size_t>(selectedStorageIndex)];
    unitsChosen = chooseStackCount(stored.IAmount, storageMenuState());
    player.recountUsedCargo();
    if (player.usedCargoSpace + static_cast<float>(unitsChosen) * stored.ISG2 > player.MCSpace) {
        platform::out() << "You do not have enough room in your ship cargohold to store that many items"
                        << '\n'
                        << "Canceling storage operation..." << '\n';
        return false;
    }
    // The hold tests the room again with its own entry's unit size; nothing leaves the storage
    // unless it arrived in the hold.
    if (!putIntoHold(player, stored, unitsChosen)) {
        return false;
    }
    removeStoredUnits(selectedStorageIndex, unitsChosen);
    return true;
}

int chooseStoredItemToRetrieve(const Station& station) {
    const int position = chooseListedItem(station.storage, stationMenuState());
    pauseAndClearScreen(true);
    return position;
}

bool confirmRetrieval(int count, int IID, const std::string& IType) {
    platform::out() << "Are you sure you want to store " << count << " of " << itemName(IID, IType) << "?"
                    << '\n'
                    << "(Y/y)es|(N/n)o" << '\n'
                    << ">";
    const bool yes = readYesNo(stationMenuState());
    platform::out() << "\n\n";
    pauseAndClearScreen(true);
    return yes;
}

void GameWorld::retrieveStoredItems(Station& station) {
    if (station.storage.empty()) {
        platform::out() << "You do not have anything stored on this station." << '\n';
        return;
    }
    serviceChoice = chooseItemKind();
    if (serviceChoice == 0) {
        printRetrievalEnds();
        return;
    }
    if (serviceChoice == 2) {
        // Ships come back only through the ship exchange.
        printMessage(kNothingMoreMessage);
        return;
    }
    const int position = chooseStoredItemToRetrieve(station);
    if (position < 0) {
        printRetrievalEnds();
        return;
    }
    const StoredItem stored = station.storage[static_cast<std::size_t>(position)];
    itemCount = stored.IAmount > 1 ? chooseStackCount(stored.IAmount, stationMenuState()) : 1;
    if (!confirmRetrieval(itemCount, stored.IID, stored.IType)) {
        printRetrievalEnds();
        return;
    }
    Player& player = g_player;
    player.recountUsedCargo();
    if (player.usedCargoSpace + static_cast<float>(itemCount) * stored.ISG2 > player.MCSpace) {
        platform::out() << "Not enough space on ship for cargo.  Ending the retrieval process..." << '\n';
        return;
    }
    if (!player.storeInCargo(stored.IID, itemCount, false, stored.IType)) {
        platform::out() << "Item transfer to ship failed.  Ending the retrieval process..." << '\n';
        return;
    }
    station.removeStoredUnits(position, itemCount);
    platform::out() << "Your selected item(s) were successfully transfered to your ship." << '\n';
}
