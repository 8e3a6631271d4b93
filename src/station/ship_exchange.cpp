#include "station/ship_exchange.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

#include "data/message_catalogue.h"
#include "model/character.h"
#include "model/hardpoint_lists.h"
#include "model/list_entries.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/item_lists.h"
#include "station/station_menus.h"
#include "station/storing.h"

namespace {

enum ShipPlace : int {
    kOnStation = 1,
    kInCargoHold = 2,
};

// One kept ship of these statistics under its Ship_Data id, taking its own size.
StoredItem shipEntry(const StoredShipStats& stats, int shipId) {
    StoredItem entry = StoredItem::initFromShipStats(stats, true, shipId, 1);
    entry.setSID(shipId);
    entry.adjustMCSpace(stats.MCSpace, "set");
    entry.IType = "Ship";
    return entry;
}

// Where a kept ship is: in the storage of the station at that position among the known stations
// (the storage the station's ID names), or in the cargo hold, where no station keeps it.
void keepAtStation(StoredItem& ship, const Station& station, int stationPosition) {
    ship.setSTID(stationPosition);
    ship.setSSID(station.ID);
    ship.setLocation(station.Name);
}

void keepInCargoHold(StoredItem& ship) {
    ship.setSTID(-1);
    ship.setSSID(-1);
    ship.setLocation("none");
}

// Everything flying another ship puts into the storage: the weapon of every hardpoint (an empty
// one takes no room), the cargo, and the old hull itself.
float spaceForOldShip(const Ship& ship) {
    float needed = ship.SG2;
    forEachHardpointList(ship, [&needed](const HardpointKindInfo&, const auto& list) {
        for (const auto& hardpoint : list) {
            needed += hardpoint.weapon.unitSize;
        }
    });
    for (const StoredItem& entry : ship.cargoHold) {
        needed += entry.isShip ? entry.stats.SG2 : static_cast<float>(entry.IAmount) * entry.ISG2;
    }
    return needed;
}

// Every hardpoint's weapon, stacked onto the stored weapons of the same id; a hardpoint without a
// weapon is kept too, under the empty hardpoint's id.
void storeHardpointWeapons(Station& station, const Ship& ship) {
    forEachHardpointList(ship, [&station](const HardpointKindInfo&, const auto& list) {
        for (const auto& hardpoint : list) {
            stackStoredItem(station, hardpoint.weapon.weaponId, 1, "Weapon", hardpoint.weapon.unitSize);
        }
    });
}

// The player's ship becomes the new hull with its empty hardpoints. Nothing of the old ship may
// name the old hull or its weapons: not the data id, not the counts of hardpoints in use, and not
// the spreads, whose entries are positions in the old hardpoint lists.
void flyNewHull(Ship& ship, const Ship& newHull, int shipId) {
    forEachHardpointList(ship, [&ship](const HardpointKindInfo& info, auto& list) {
        list.clear();
        ship.*info.inUse = 0;
    });
    ship.refitAsNewShip(newHull);
    ship.SID = shipId;
    for (int n = 1; n <= kFireListSpread; ++n) {
        ship.clearSpread(n);
    }
    ship.spreadInProgress.clear();
    ship.setMaxWeaponSpreads(kPlayerWeaponSpreads);
}

// The frame both ship choosers share, over `entries`.
int chooseShipEntry(const std::vector<StoredItem>& entries, std::string_view heading,
                    std::string_view noShips) {
    std::ostream& out = platform::out();
    while (true) {
        out << heading << '\n';
        printMessage(kCancelLineMessage);
        out << '\n';
        bool anyShip = false;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (entries[k].isShip) {
                out << k + 1 << ") " << entries[k].getName() << '\n';
                anyShip = true;
            }
        }
        if (!anyShip) {
            out << noShips << '\n';
            return -1;
        }
        out << ">";
        const std::optional<int> number = readStationNumber(storageMenuState(), 2);
        if (number == 0) {
            return -1;
        }
        const StoredItem* entry = number ? entryNumbered(entries, *number) : nullptr;
        if (entry == nullptr) {
            printInvalidOption();
            return -1;
        }
        if (entry->isShip) {
            return *number - 1;
        }
        out << "The item you have chosen is not a ship.  Please choose a ship from your station inventory."
            << '\n';
    }
}

void printNoShipChosen() {
    platform::out() << "No ships available or canceled." << '\n';
}

// The move menu: one ship from the storage into the hold, or from the hold into the storage.
bool moveShip(Station& station, Player& player, int stationPosition) {
    std::ostream& out = platform::out();
    out << "Begining the storage process..." << '\n';
    const int place = chooseStoredItemLocation();
    if (place == kOnStation) {
        station.chosenShipPosition = chooseStoredShip(station);
        if (station.chosenShipPosition < 0) {
            printNoShipChosen();
            return false;
        }
        StoredItem ship = station.storage[static_cast<std::size_t>(station.chosenShipPosition)];
        if (!player.cargoFits(1, ship.stats.SG2)) {
            out << "Cannot complete the operation.  Reason: Ship cargohold is full" << '\n';
            return false;
        }
        keepInCargoHold(ship);
        player.cargoHold.push_back(ship);
        player.recountUsedCargo();
        station.storage.erase(station.storage.begin() + station.chosenShipPosition);
        station.recountStorageInUse();
        return true;
    }
    if (place == kInCargoHold) {
        station.chosenShipPosition = chooseDockedShip(player.cargoHold);
        if (station.chosenShipPosition < 0) {
            printNoShipChosen();
            return false;
        }
        StoredItem ship = player.cargoHold[static_cast<std::size_t>(station.chosenShipPosition)];
        if (!makeRoomFor(station, player, ship.stats.SG2)) {
            return false;
        }
        keepAtStation(ship, station, stationPosition);
        station.storage.push_back(ship);
        station.recountStorageInUse();
        player.eraseCargoItem(station.chosenShipPosition);
        player.recountUsedCargo();
        return true;
    }
    return false;
}

// Keeps `hull`, with its shield at `shield`, in the station's storage as a ship entry of data id
// `shipId`; the exchange's stored-ship record holds its statistics.
void keepHullHere(Station& station, int stationPosition, const Ship& hull, float shield, int shipId) {
    StoredItem hullEntry;
    hullEntry.fillShipStats(hull, shield);
    station.exchangeStats = hullEntry.stats;
    StoredItem ship = shipEntry(station.exchangeStats, shipId);
    keepAtStation(ship, station, stationPosition);
    station.storage.push_back(ship);
    station.recountStorageInUse();
}

// A bought ship kept here as it left the yard: every point at its maximum.
void keepBoughtShip(Station& station, int stationPosition, int shipId) {
    platform::out() << "Storing your purcahse..." << '\n';
    keepHullHere(station, stationPosition, station.exchangeNewShip, station.exchangeNewShip.MSPoints, shipId);
}

// The player flies the bought ship; the old one, its weapons and its cargo stay here. False, with
// nothing changed, when the player declines the space they need.
bool flyBoughtShip(Station& station, Player& player, int stationPosition, int shipId) {
    platform::out() << "Beginning exchange process.  Note that all equipped weapons and items in your cargo "
                       "hold will be stored.  In the event that cargo space becomes an issue, you will be "
                       "asked to buy more space."
                    << '\n'
                    << "If you choose not to buy more space your purchase will be refunded" << '\n'
                    << '\n';
    Ship& oldShip = station.exchangeOldShip;
    oldShip.assign(player);
    station.exchangeNeededSpace = spaceForOldShip(oldShip);
    if (station.exchangeNeededSpace > 0.0f && !makeRoomFor(station, player, station.exchangeNeededSpace)) {
        return false;
    }
    storeHardpointWeapons(station, oldShip);
    // The cargo as it is, entry by entry; a ship in it is now kept here.
    for (StoredItem entry : oldShip.cargoHold) {
        if (entry.isShip) {
            keepAtStation(entry, station, stationPosition);
        }
        station.storage.push_back(entry);
    }
    player.cargoHold.clear();
    player.recountUsedCargo();
    flyNewHull(player, station.exchangeNewShip, shipId);
    keepHullHere(station, stationPosition, oldShip, oldShip.SPoints, oldShip.SID);
    return true;
}

}  // namespace

bool isWeaponType(const std::string& type) {
    return type == "Weapon";
}

int chooseDockedShip(const std::vector<StoredItem>& cargoHold) {
    return chooseShipEntry(cargoHold, "Please choose from the following docked ships: ",
                           "There are no ships in your cargo hold.");
}

int chooseStoredShip(const Station& station) {
    return chooseShipEntry(station.storage, "Please choose from the following stored ships: ",
                           "There are no ships in your inventory.");
}

bool Station::exchangeShip(Player& player, int stationPosition, int shipId, bool stored, bool use) {
    if (!stored) {
        return moveShip(*this, player, stationPosition);
    }
    exchangeNewShip = Ship();
    if (!exchangeNewShip.initFromShipData(shipId)) {
        return false;
    }
    if (!use) {
        keepBoughtShip(*this, stationPosition, shipId);
        return true;
    }
    return flyBoughtShip(*this, player, stationPosition, shipId);
}
