/*
 * Moves units of a stored entry from a station's storage into the player's hold along two paths.
 * Each picks a position in the storage vector, settles a unit count, tests the hold's room, adds
 * the units to the hold and takes them out of the storage last, so a refusal at any step leaves
 * the storage as it was. The storage menu's path reads its input through storageMenuState(), the
 * retrieval through stationMenuState().
 */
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

}  // namespace

int chooseStationItemToMove(const Station& station) {
    return chooseListedItem(station.storage, storageMenuState());
}

bool Station::moveStoredItemToCargo(Player& player) {
    // The position stays in a member of the station, and -1 there means that nothing was picked;
    // it must be tested before it is used as an index.
    selectedStorageIndex = chooseStationItemToMove(*this);
    if (selectedStorageIndex < 0) {
        platform::out() << "Either no items found or operation was canceled." << '\n';
        return false;
    }
    const StoredItem stored = storage[static_cast<std::size_t>(selectedStorageIndex)];
    // The count is asked for here even when the entry holds a single unit, unlike in the
    // retrieval.
    unitsChosen = chooseStackCount(stored.IAmount, storageMenuState());
    if (!player.cargoFits(unitsChosen, stored.ISG2)) {
        platform::out() << "You do not have enough room in your ship cargohold to store that many items"
                        << '\n'
                        << "Canceling storage operation..." << '\n';
        return false;
    }
    // The hold tests the room again with its own entry's unit size; nothing leaves the storage
    // unless it arrived in the hold.
    if (!player.stackInCargo(stored.IID, unitsChosen, false, stored.IType, "", stored.ISG2)) {
        return false;
    }
    // This comes after the hold has accepted the units, and the position still fits because
    // nothing has changed the storage since the choice.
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
                    << '\n';
    return readConfirmationAndClear();
}

void GameWorld::retrieveStoredItems(Station& station) {
    if (station.storage.empty()) {
        platform::out() << "You do not have anything stored on this station." << '\n';
        return;
    }
    // The answer and the later unit count are kept in members of the world, so both outlast this
    // call.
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
    // A stack of 5 asks how many to take, while an amount of 1 or less skips the question and
    // counts as 1.
    itemCount = stored.IAmount > 1 ? chooseStackCount(stored.IAmount, stationMenuState()) : 1;
    if (!confirmRetrieval(itemCount, stored.IID, stored.IType)) {
        printRetrievalEnds();
        return;
    }
    Player& player = g_player;
    if (!player.cargoFits(itemCount, stored.ISG2)) {
        platform::out() << "Not enough space on ship for cargo.  Ending the retrieval process..." << '\n';
        return;
    }
    // A failed transfer must return before the removal below, or the units would be gone from the
    // storage without being in the hold.
    if (!player.storeInCargo(stored.IID, itemCount, false, stored.IType)) {
        platform::out() << "Item transfer to ship failed.  Ending the retrieval process..." << '\n';
        return;
    }
    station.removeStoredUnits(position, itemCount);
    platform::out() << "Your selected item(s) were successfully transfered to your ship." << '\n';
}
