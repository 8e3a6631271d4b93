#include "station/storing.h"

#include <optional>
#include <ostream>

#include "data/game_data.h"
#include "model/character.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"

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
    return std::nullopt;
}

// A bought ship docked at the station as a stored ship: its hull at full points, taking its own
// size, and carrying the station's position and name for the save to find it there again.
void dockBoughtShip(Station& station, int stationPosition, int shipId, const ShipDataRow& row) {
    platform::out() << "Storing your purcahse..." << '\n';
    StoredShipStats stats;
    stats.Name = row.name;
    stats.Class = row.shipClass;
    stats.SPoints = stats.MSPoints = row.maxShield;
    stats.APoints = stats.MAPoints = row.maxArmor;
    stats.HPoints = stats.MHPoints = row.maxHull;
    stats.WHP = row.WHP;
    stats.LB = row.LB;
    stats.MT = row.MT;
    stats.RM = row.RM;
    stats.HWB = row.HWB;
    stats.BH = row.BH;
    stats.MInit = row.MInit;
    stats.SG2 = row.SG2;
    stats.MCSpace = row.MCSpace;
    stats.TLevel = row.TLevel;
    stats.STID = stationPosition;
    stats.Location = station.Name;
    StoredItem entry = StoredItem::initFromShipStats(stats, true, shipId, 1);
    entry.setSID(shipId);
    entry.adjustMCSpace(stats.MCSpace, "set");
    entry.IType = "Ship";
    station.storage.push_back(std::move(entry));
}

}  // namespace

void stackStoredItem(Station& station, int id, int count, const std::string& type, float unitSize) {
    for (StoredItem& entry : station.storage) {
        if (entry.IID == id && entry.IType == type) {
            entry.adjustIAmount(count, "add");
            return;
        }
    }
    station.addStoredItem(id, count, false, type, unitSize);
}

bool makeRoomFor(Station& station, Player& player, float needed) {
    while (station.recountStorageInUse() + needed > station.Max_Player_Storage_Space) {
        if (!station.buyStorageSpace(player, needed)) {
            return false;
        }
    }
    return true;
}

void GameWorld::storeItem(Station& station, bool bought) {
    if (!bought) {
        return;
    }
    // Every branch ends the storing: the item is stored, or refunded when it cannot be.
    const std::optional<float> unitSize = boughtUnitSize(itemCategory, selectedItemId);
    if (!unitSize) {
        refundPurchase();
        return;
    }
    if (itemCategory == "Ship") {
        const ShipDataRow row = worldGameData().shipDataRows.front();
        if (!makeRoomFor(station, g_player, *unitSize)) {
            refundPurchase();
            return;
        }
        // Flying the bought ship comes with the ship exchange; until then it is docked here.
        dockBoughtShip(station, currentStationIndex, selectedItemId, row);
        platform::out() << "Your ship has been successfully docked." << '\n';
        return;
    }
    if (!makeRoomFor(station, g_player, *unitSize)) {
        refundPurchase();
        return;
    }
    // Shields, defenses and clones alike are kept under their category, "Equipment".
    stackStoredItem(station, selectedItemId, 1, itemCategory, *unitSize);
    platform::out() << "Your item has been successfully stored." << '\n';
}
