/*
 * Gives a station its identity and changes the list of what the player stores there. The space in
 * use does not follow each change: adding or removing entries leaves `storageInUse` at its last
 * figure until `recountStorageInUse` sums the list again.
 */
#include "model/station.h"

#include "model/adjust.h"

void Station::assignGenerated(int id, const std::string& name, int techLevel, int stationLevel,
                              float costMultiplier, const std::string& disposition,
                              const std::string& affiliation) {
    ID = id;
    Name = name;
    TLevel = techLevel;
    SLevel = stationLevel;
    Cost_Multiplier = costMultiplier;
    Disposition = disposition;
    Affiliation = affiliation;
    storageInUse = 0.0f;
    exchangeNeededSpace = 0.0f;
    Max_Player_Storage_Space = kStartingStorageSpace;
}

bool Station::isJuslorthOrSluikan() const {
    return Affiliation == "Juslorth Empire" || Affiliation == "Sluikan Imperium";
}

void Station::adjustMaxPlayerStorageSpace(float amount, std::string_view mode) {
    applyAdjustment(Max_Player_Storage_Space, amount, mode);
}

bool Station::addStoredItem(int IID, int IAmount, bool isShip, const std::string& IType, float ISG2) {
    storage.push_back(StoredItem::initWithType(IID, IAmount, IType, ISG2, isShip));
    return true;
}

float Station::recountStorageInUse() {
    storageInUse = spaceTaken(storage);
    return storageInUse;
}

void Station::removeStoredUnits(int index, int n) {
    if (index < 0 || static_cast<std::size_t>(index) >= storage.size()) {
        return;
    }
    StoredItem& entry = storage[static_cast<std::size_t>(index)];
    // From an entry of 5, taking 3 leaves 2, while taking 5 or 7 erases it, so no entry is left at
    // quantity 0. After an erase, indexes behind this one point one entry too far.
    if (n < entry.IAmount) {
        entry.adjustIAmount(n, "sub");
    } else {
        storage.erase(storage.begin() + index);
    }
}
