#include "save/save_game.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "model/globals.h"
#include "model/hardpoint_lists.h"
#include "platform/console.h"
#include "save/kept_save_file.h"
#include "save/record_fields.h"
#include "save/save_writer.h"

namespace {

// The PShip_Data position noted for a storage entry that holds no ship.
constexpr int kNotAShip = -1;

// Leaves `Max_Weapon_Spreads` at the row's default, since neither shared copy carries it. The
// station reference copied from the stats is replaced by `gatherStationShips` for ships kept at a
// station.
PShipDataRow storedShipRow(const StoredShipStats& stats) {
    PShipDataRow row;
    copyHullFields(stats, row);
    copyStorageFields(stats, row);
    row.Name = stats.Name;
    return row;
}

// Has to run before the other ship gatherers: the list is still empty then, so the ship in use
// becomes row 0 and stored ships start at 1.
void gatherShipInUse(const Player& player, SaveRows& rows) {
    PShipDataRow& row = rows.pShipDataRows.emplace_back();
    copyHullFields(player, row);
    copyStorageFields(player, row);
    row.Name = player.shipName;
    row.Max_Weapon_Spreads = player.Max_Weapon_Spreads;
    // These three come after `copyStorageFields`, which has just filled the same fields from the
    // player; set earlier they would be overwritten.
    row.SSID = -1;
    row.STID = -1;
    row.Location = "none";
}

// Every ship kept at a station gets its PShip_Data row, station by station in storage order; the
// result names, per station and storage entry, the row's position (`kNotAShip` for other items).
// The row's STID is the station's position, which loading puts the ship back at.
std::vector<std::vector<int>> gatherStationShips(const GameWorld& world, SaveRows& rows) {
    // One inner list per station, left empty for a station without storage, so station positions
    // index it directly.
    std::vector<std::vector<int>> shipRows(world.stations.size());
    for (std::size_t si = 0; si < world.stations.size(); ++si) {
        for (const StoredItem& entry : world.stations[si].storage) {
            int position = kNotAShip;
            if (entry.isShip) {
                // Taken before the row is added, so it is the new row's index: with only the ship
                // in use gathered, the first station ship gets 1.
                position = static_cast<int>(rows.pShipDataRows.size());
                PShipDataRow& row = rows.pShipDataRows.emplace_back(storedShipRow(entry.stats));
                row.STID = static_cast<int>(si);
            }
            // Pushed for other items too, which keeps `shipRows[si][k]` lined up with `storage[k]`
            // in `gatherStations`.
            shipRows[si].push_back(position);
        }
    }
    return shipRows;
}

// The cargo hold in order; a ship in it gets a PShip_Data row of its own.
void gatherCargo(const Player& player, SaveRows& rows) {
    for (const StoredItem& entry : player.cargoHold) {
        PShipInvRow& row = rows.pShipInvRows.emplace_back();
        row.SID = player.SID;
        row.IID = entry.IID;
        row.IType = entry.IType;
        row.IAmount = entry.IAmount;
        row.ISG2 = entry.ISG2;
        if (entry.isShip) {
            // The size before the push below is the index that ship's row will get. Swapping the
            // two steps would point the cargo entry one row too far.
            row.IID = static_cast<int>(rows.pShipDataRows.size());
            row.IType = "Ship";
            rows.pShipDataRows.push_back(storedShipRow(entry.stats));
        }
    }
}

// Every entry of the stored spreads 1 to 8: the spread editor may leave `Max_Weapon_Spreads`
// below the spreads it filled, and a filled spread is kept whatever that count says.
template <class SpreadRow>
void gatherSpreads(const Ship& ship, std::vector<SpreadRow>& rows, SpreadRow blank) {
    // Spread numbers start at 1 and are stored as they are. An empty spread adds no rows, so its
    // number is simply absent from the table.
    for (int n = 1; n <= kStoredSpreadCount; ++n) {
        for (const SpreadEntry& entry : ship.copySpread(n)) {
            // Starts from `blank` so that the caller can preset fields this template does not
            // know, such as a wingman's `WID`.
            SpreadRow& row = rows.emplace_back(blank);
            row.ID = entry.hardpointNumber;
            row.HPWeapType = entry.weaponType;
            row.Spread_ID = n;
        }
    }
}

// Lasers, missiles, bombs, rails, heavies, each kind in list order.
template <class HardpointRow>
void gatherHardpoints(const Ship& ship, std::vector<HardpointRow>& rows, HardpointRow blank) {
    forEachHardpointList(ship, [&](const HardpointKindInfo&, const auto& list) {
        for (const auto& hardpoint : list) {
            HardpointRow& row = rows.emplace_back(blank);
            row.ID = hardpoint.number;
            // A hardpoint without a weapon still gets its row, marked by the special id, so the
            // hardpoint itself is not lost from the save.
            row.Weap_ID = hardpoint.hasWeapon() ? hardpoint.weapon.weaponId : kEmptyHardpointWeaponId;
            row.Weap_Type = hardpoint.type;
        }
    });
}

// Pilot and ship rows are added in the same pass, so the pilot row at index 0 belongs to the ship
// row with `WID` 1. The count must not exceed the size of `wingmen`, which is indexed unchecked.
void gatherWingmen(const Player& player, SaveRows& rows) {
    for (int w = 1; w <= player.countWingmen(); ++w) {
        const Player& wingman = player.wingmen[static_cast<std::size_t>(w - 1)];
        PlayerWDataRow& pilot = rows.playerWDataRows.emplace_back();
        pilot.Name = wingman.Name;
        pilot.Rank = wingman.Rank;
        pilot.CEXPLvl = wingman.CEXPLvl;

        PWShipDataRow& ship = rows.pWShipDataRows.emplace_back();
        ship.WID = w;
        copyHullFields(wingman, ship);
        ship.Name = wingman.shipName;
        ship.Max_Weapon_Spreads = wingman.Max_Weapon_Spreads;

        // Both blanks carry the wingman's number, because the rows of all wingmen end up in the
        // same two lists.
        PWShipWSpreadsRow spreadRow;
        spreadRow.WID = w;
        gatherSpreads(wingman, rows.pWShipWSpreadsRows, spreadRow);
        PWShipWHPVectRow hardpointRow;
        hardpointRow.WID = w;
        gatherHardpoints(wingman, rows.pWShipWHPVectRows, hardpointRow);
    }
}

// Both mission lists go into one table, active missions first, each list in its own order.
void gatherMissions(const Player& player, SaveRows& rows) {
    for (const std::vector<Mission>* list : {&player.activeMissions, &player.completedMissions}) {
        for (const Mission& mission : *list) {
            copyMissionFields(mission, rows.savedMissionRows.emplace_back());
        }
    }
}

// Each station's row, followed by its storage in storage order.
void gatherStations(const GameWorld& world, const std::vector<std::vector<int>>& shipRows, SaveRows& rows) {
    // Walks stations and storage in the same order as `gatherStationShips`; the world must not
    // change between the two calls or the noted ship positions would no longer match.
    for (std::size_t si = 0; si < world.stations.size(); ++si) {
        const Station& station = world.stations[si];
        copyStationFields(station, rows.generatedStationsRows.emplace_back());
        for (std::size_t k = 0; k < station.storage.size(); ++k) {
            const StoredItem& entry = station.storage[k];
            PlayerStationInvRow& row = rows.playerStationInvRows.emplace_back();
            row.SID = station.ID;
            row.IID = entry.IID;
            row.Number_Of_Items = entry.IAmount;
            row.Type = entry.IType;
            row.ISG2 = entry.ISG2;
            if (entry.isShip) {
                // Replaces the item id with the ship's row position, so `IID` can be understood
                // only together with `Type`.
                row.IID = shipRows[si][k];
                row.Type = "Ship";
            }
        }
    }
}

// Each planet's row, followed by its defenses, shields, belts and each belt's asteroids.
// Asteroids are numbered over the whole save.
void gatherPlanets(const GameWorld& world, SaveRows& rows) {
    // Total of the belts already finished, carried across planets. If the first belt has 3
    // asteroids, they get 1, 2 and 3, and the next belt starts at 4.
    int asteroidsGathered = 0;
    for (const Planet& planet : world.planets) {
        copyPlanetFields(planet, rows.generatedPlanetsRows.emplace_back());
        for (const PlanetDefense& defense : planet.defenses) {
            rows.planetaryDefensesRows.push_back({planet.ID, defense.ID});
        }
        for (const PlanetShield& shield : planet.shields) {
            rows.planetaryShieldsRows.push_back({planet.ID, shield.ID});
        }
        for (std::size_t b = 0; b < planet.belts.size(); ++b) {
            const AsteroidBelt& belt = planet.belts[b];
            // Belt numbers start at 1 again for each planet, so an asteroid needs both `BID` and
            // `PID` to find its belt.
            const int beltNumber = static_cast<int>(b) + 1;
            rows.gpBeltsRows.push_back({beltNumber, planet.ID, belt.BName, belt.BSize, belt.BFull ? 1 : 0});
            for (std::size_t a = 0; a < belt.asteroids.size(); ++a) {
                GPBRoidsRow& row = rows.gpbRoidsRows.emplace_back();
                row.AID = asteroidsGathered + static_cast<int>(a) + 1;
                row.BID = beltNumber;
                row.PID = planet.ID;
                copyAsteroidFields(belt.asteroids[a], row);
            }
            // Added after the belt's loop: raising it inside would count asteroids twice, as `a`
            // already advances the number.
            asteroidsGathered += static_cast<int>(belt.asteroids.size());
        }
    }
}

}  // namespace

// The ship in use, station ships and cargo ships must be gathered in this sequence, and station
// ship positions are handed on to `gatherStations`. The save flag list is left empty here.
SaveRows gatherSaveRows(const GameWorld& world, const Player& player) {
    SaveRows rows;
    copyCommanderFields(player, rows.playerDataRows.emplace_back());
    gatherShipInUse(player, rows);
    const std::vector<std::vector<int>> stationShipRows = gatherStationShips(world, rows);
    gatherCargo(player, rows);
    gatherSpreads(player, rows.pShipWSpreadsRows, PShipWSpreadsRow{});
    gatherHardpoints(player, rows.pShipWHPVectRows, PShipWHPVectRow{});
    gatherWingmen(player, rows);
    gatherMissions(player, rows);
    for (const Relation& relation : player.relations) {
        rows.relationshipDataRows.push_back({relation.Relation_Name, relation.Relation_Affinity});
    }
    gatherStations(world, stationShipRows, rows);
    gatherPlanets(world, rows);
    return rows;
}

bool saveCurrentGame(const GameWorld& world, const Player& player, GameData& data) {
    Database& db = dataAccessDatabase();
    db.openSaveDatabase(data.errorFlag);
    if (data.errorFlag == 1) {
        reportLoadSaveProblem(data, "saving data");
        return false;
    }
    db.closeDatabase(data.errorFlag);
    data.saveRows = gatherSaveRows(world, player);
    SaveWriteOutcome outcome = saveFileLooksDamaged(data.errorFlag)
                                   ? SaveWriteOutcome::FileUnusable
                                   : writeSaveTables(data.saveRows, data.errorFlag);
    // A file the game cannot write into would refuse every later save, a new game's too: it is
    // kept whole, and the game goes into a new file. When it cannot be kept, or the new file cannot
    // be written either, the failure stands and the file stays where Continue Game finds it.
    std::optional<KeptSaveFile> kept;
    if (outcome == SaveWriteOutcome::FileUnusable) {
        kept = keepSaveFileAside();
        outcome = kept ? writeSaveTables(data.saveRows, data.errorFlag) : SaveWriteOutcome::Failed;
        if (outcome != SaveWriteOutcome::Written && kept && kept->putBack()) {
            kept.reset();
        }
    }
    if (kept && outcome == SaveWriteOutcome::Written) {
        platform::out() << "The save file could not be saved into, so it was kept as " << kept->name()
                        << " and a new one was started." << '\n';
    } else if (kept) {
        platform::out() << "The save file could not be saved into, so it was kept as " << kept->name() << "."
                        << '\n';
    }
    data.saveRows = SaveRows();
    return outcome == SaveWriteOutcome::Written;
}

void reportLoadSaveProblem(GameData& data, std::string_view what) {
    platform::out() << "A problem occured while " << what
                    << ".  The operation was not carried out due to errors or no data (note that in certain "
                       "cases no data is normal).  Check log for more details and information for bug report "
                       "submission."
                    << '\n';
    ++data.problemCount;
}

// The pause comes before the clearing so that the player can read the result.
void finishSaveOrLoadScreen(bool succeeded, std::string_view success, std::string_view failure) {
    if (succeeded) {
        platform::out() << success << '\n' << '\n';
    } else {
        platform::out() << failure << '\n';
    }
    platform::pause();
    platform::clearScreen();
}

// A missing flag gives the same 0 as a flag stored as 0, so callers cannot tell the two apart.
int getSaveFlag(const GameData& data, std::string_view tag) {
    for (const SaveFlagsRow& flag : data.saveRows.saveFlagsRows) {
        if (flag.Flag_Name == tag) {
            return flag.Flag_Value;
        }
    }
    return 0;
}

// Saves the global player along with this world and keeps the outcome in `savedOk`.
void GameWorld::showSaveScreen() {
    platform::out() << "Beginning saving process..." << '\n' << "Opening save database..." << '\n';
    savedOk = saveCurrentGame(*this, g_player, worldGameData());
    finishSaveOrLoadScreen(savedOk, "Player data saved successfully!",
                           "Saving did not complete successfully.  Check game log for more details");
}
