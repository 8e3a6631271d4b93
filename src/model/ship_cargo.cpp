// The cargo hold of a ship: the capacity rule, storing by item type and the quantity changes.

#include <optional>
#include <ostream>
#include <utility>

#include "data/game_data.h"
#include "model/adjust.h"
#include "model/ship.h"
#include "platform/console.h"

namespace {

// The name and unit size of a data-table item, as the hold records it.
struct CargoItemData {
    std::string name;
    float unitSize = 0.0f;
};

// Reads the item's row through the ship module's GameData; nothing for a type the hold does not
// store or an id the table lacks.
std::optional<CargoItemData> lookUpCargoItem(int id, const std::string& type) {
    // Ids below 0 are refused before the shared GameData is touched, so its loaded rows stay as
    // they were.
    if (id < 0) {
        return std::nullopt;
    }
    GameData& data = shipGameData();
    if (type == "Ship") {
        data.queryTable(id, "Ship_Data", kSelectFromMode);
        // Each branch tests its row list right after the query, because `front()` on an empty
        // vector is undefined behaviour.
        if (data.shipDataRows.empty()) {
            return std::nullopt;
        }
        return CargoItemData{data.getShipName(), data.shipDataRows.front().SG2};
    }
    if (type == "Resource") {
        data.queryTable(id, "Resource", kSelectFromMode);
        if (data.resourceRows.empty()) {
            return std::nullopt;
        }
        return CargoItemData{data.getResourceName(), data.getResourceUnitSize()};
    }
    if (type == "Ore") {
        data.queryTable(id, "Ore", kSelectFromMode);
        if (data.oreRows.empty()) {
            return std::nullopt;
        }
        return CargoItemData{data.getOreName(), data.getOreUnitSize()};
    }
    // Four item types share one table; the hold still tells them apart, since the type string is
    // stored with the entry.
    if (type == "Item" || type == "PShield" || type == "PDefense" || type == "Module") {
        data.queryTable(id, "Equipment_Data", kSelectFromMode);
        if (data.equipmentDataRows.empty()) {
            return std::nullopt;
        }
        return CargoItemData{data.getEquipmentName(), data.getEquipmentUnitSize()};
    }
    if (type == "Weapon") {
        data.queryTable(id, "Weapon_Data", kSelectFromMode);
        if (data.weaponDataRows.empty()) {
            return std::nullopt;
        }
        return CargoItemData{data.getWeaponName(), data.getWeaponUnitSize()};
    }
    // Any other type, such as "Clone", ends here, which makes `storeInCargo` return false.
    return std::nullopt;
}

void printStored(int units, const std::string& name) {
    platform::out() << units << " units of " << name << " have been stored on your ship." << '\n';
}

bool validIndex(const std::vector<StoredItem>& hold, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < hold.size();
}

}  // namespace

// Recomputed from the whole list instead of kept as a running total, so code that changes the hold
// need not update the figure, but must recount before relying on it.
void Ship::recountUsedCargo() {
    usedCargoSpace = spaceTaken(cargoHold);
}

void Ship::adjustMCSpace(float amount, std::string_view mode) {
    applyAdjustment(MCSpace, amount, mode);
}

// Filling the hold exactly is allowed: with capacity 100 and 60 used, 4 units of size 10 fit and 5
// do not. `destroyedUnits` is left alone, unlike in `unitsFit`.
bool Ship::cargoFits(int units, float unitSize) {
    recountUsedCargo();
    return static_cast<float>(units) * unitSize + usedCargoSpace <= MCSpace;
}

bool Ship::unitsFit(int units, float unitSize) {
    destroyedUnits = 0;
    return cargoFits(units, unitSize);
}

// Must follow a failed `unitsFit`, which has just recounted `usedCargoSpace` and set
// `destroyedUnits` to 0; the loop builds on both.
int Ship::unitsKeptOfTooMany(int units, float unitSize, bool allowPartial, const std::string& name) {
    if (!allowPartial) {
        platform::out() << "Items could not be stored.  Not enough space in cargo hold" << '\n';
        return 0;
    }
    // With capacity 100, 70 used and 5 units of size 8, the totals run 110, 102, 94: 3 units are
    // kept and 2 destroyed. The test for `units > 0` ends the loop when not even one unit fits.
    while (units > 0 && static_cast<float>(units) * unitSize + usedCargoSpace > MCSpace) {
        --units;
        ++destroyedUnits;
    }
    if (units < 1) {
        platform::out() << "All units of " << name << " (" << destroyedUnits
                        << ") were destroyed.  Reason: Full cargo hold" << '\n';
        return 0;
    }
    platform::out() << "Only " << units << " units of " << name << " could be stored.  " << destroyedUnits
                    << " units were destroyed." << '\n';
    return units;
}

bool Ship::addCargoItem(int id, int amount, bool allowPartial, const std::string& type,
                        const std::string& name, float unitSize) {
    if (unitsFit(amount, unitSize)) {
        cargoHold.push_back(StoredItem::initWithType(id, amount, type, unitSize, false));
        printStored(amount, name);
        return true;
    }
    const int unitsKept = unitsKeptOfTooMany(amount, unitSize, allowPartial, name);
    if (unitsKept == 0) {
        return false;
    }
    cargoHold.push_back(StoredItem::initWithType(id, unitsKept, type, unitSize, false));
    return true;
}

bool Ship::adjustCargoAmount(int index, int amount, bool allowPartial, std::string_view mode,
                             const std::string& name) {
    if (!validIndex(cargoHold, index)) {
        return false;
    }
    StoredItem& item = cargoHold[static_cast<std::size_t>(index)];
    if (mode == "add") {
        // The size recorded in the entry decides, not a fresh table value, so the test agrees with
        // what `recountUsedCargo` sums.
        if (unitsFit(amount, item.ISG2)) {
            item.adjustIAmount(amount, "add");
            return true;
        }
        const int unitsKept = unitsKeptOfTooMany(amount, item.ISG2, allowPartial, name);
        if (unitsKept == 0) {
            return false;
        }
        item.adjustIAmount(unitsKept, "add");
        return true;
    }
    if (mode == "sub") {
        // Taking 5 or 7 from an entry of 5 erases it, so no zero or negative quantity remains.
        // `item` must not be used after the erase, as the reference is then invalid.
        if (amount >= item.IAmount) {
            eraseCargoItem(index);
        } else {
            item.adjustIAmount(amount, "sub");
        }
        return true;
    }
    if (mode == "set") {
        // Can leave the hold over its capacity; `usedCargoSpace` keeps its old value until the
        // next recount.
        item.adjustIAmount(amount, "set");
        return true;
    }
    return false;
}

bool Ship::storeInCargo(int id, int amount, bool allowPartial, const std::string& type) {
    const std::optional<CargoItemData> data = lookUpCargoItem(id, type);
    if (!data) {
        return false;
    }
    return stackInCargo(id, amount, allowPartial, type, data->name, data->unitSize);
}

bool Ship::stackInCargo(int id, int amount, bool allowPartial, const std::string& type,
                        const std::string& name, float unitSize) {
    // A ship is never stacked: each one is an entry of its own.
    if (type != "Ship") {
        for (std::size_t i = 0; i < cargoHold.size(); ++i) {
            // Ids come from separate tables, so Resource 3 and Ore 3 are different goods and the
            // type must match too.
            if (cargoHold[i].IID == id && cargoHold[i].IType == type) {
                // The first match settles the result: if the units are refused here, no separate
                // entry is tried.
                return adjustCargoAmount(static_cast<int>(i), amount, allowPartial, "add", name);
            }
        }
    }
    return addCargoItem(id, amount, allowPartial, type, name, unitSize);
}

void Ship::eraseCargoItem(int index) {
    // Later entries move down one index, so positions remembered from before the call may be
    // wrong.
    if (validIndex(cargoHold, index)) {
        cargoHold.erase(cargoHold.begin() + index);
    }
}

void Ship::addLoadedCargoShip(const std::string& type, const StoredShipStats& stats) {
    // The id is passed separately because the builder zeroes `SID` in the copied statistics. No
    // capacity test is made, so a saved hold is restored as it was.
    StoredItem entry = StoredItem::initFromShipStats(stats, true, stats.SID, 1);
    entry.IType = type;
    cargoHold.push_back(std::move(entry));
}
