#include "station/retrieving.h"

#include <ostream>

#include "model/character.h"
#include "platform/console.h"
#include "station/item_lists.h"
#include "station/station_menus.h"

namespace {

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
