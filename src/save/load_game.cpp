#include "save/load_game.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/globals.h"
#include "model/list_entries.h"
#include "platform/console.h"
#include "save/record_fields.h"
#include "save/save_game.h"
#include "save/save_readers.h"
#include "save/save_tables.h"

namespace {

// What became of one row of a table.
enum class RowOutcome {
    Applied,         // with its progress dot
    AppliedQuietly,  // a stored ship: no dot
    Renumbered,      // applied with its dot, but its ID was not its position: a problem
    Skipped,         // it names a position that does not exist, or holds a value it cannot: a problem
};

// The record just appended, whose ID must be its 1-based position: renumbered when it is not.
template <class T>
RowOutcome idKeptAsPosition(std::vector<T>& list) {
    T& added = list.back();
    const int position = static_cast<int>(list.size());
    if (added.ID == position) {
        return RowOutcome::Applied;
    }
    added.ID = position;
    return RowOutcome::Renumbered;
}

// Where the rows of a table that later tables name by their 1-based position ended up in the
// world's list: a row passed over leaves a gap, so that the rows naming a later one still find it
// and those naming the one passed over find nothing.
class LoadedPositions {
  public:
    void add(bool loaded) { numbers_.push_back(loaded ? ++loadedCount_ : 0); }

    // The 1-based number in the world's list of the row at 1-based `position` of the file (or at
    // 0-based `index`), or 0.
    int numberOf(int position) const { return valueOr0(entryNumbered(numbers_, position)); }
    int numberAt(int index) const { return valueOr0(entryAt(numbers_, index)); }

  private:
    static int valueOr0(const int* number) { return number != nullptr ? *number : 0; }

    std::vector<int> numbers_;
    int loadedCount_ = 0;
};

// Every save the game writes records each tagged table with 0 or 1. Flags that miss a tag or hold
// another value do not say which tables the file holds, and a load that guessed could leave most
// of the world behind for the next save to write over the file.
bool namesEveryTaggedTable(const std::vector<SaveFlagsRow>& flags) {
    bool complete = true;
    forEachSaveTable([&](const auto& table) {
        const std::string_view tag = table.info.tag;
        if (tag.empty()) {
            return;
        }
        const auto named = std::find_if(flags.begin(), flags.end(),
                                        [&](const SaveFlagsRow& flag) { return flag.Flag_Name == tag; });
        complete = complete && named != flags.end() && (named->Flag_Value == 0 || named->Flag_Value == 1);
    });
    return complete;
}

// A kept ship's entry carries the data id and the hold capacity of its saved row.
void takeSavedHullFields(StoredItem& entry, const PShipDataRow& ship) {
    entry.setSID(ship.SID);
    entry.adjustMCSpace(ship.MCSpace, "set");
}

StoredShipStats storedShipStats(const PShipDataRow& row) {
    StoredShipStats stats;
    copyHullFields(row, stats);
    copyStorageFields(row, stats);
    stats.Name = row.Name;
    return stats;
}

// The space one unit of a stored item takes, from its data row (0 for an item without one). The
// file keeps no unit sizes for the stations' storage.
float unitSizeInData(GameData& data, const std::string& type, int id) {
    if (id < 1) {
        return 0.0f;
    }
    if (type == "Weapon") {
        data.queryTable(id, "Weapon_Data", kSelectFromMode);
        return data.getWeaponUnitSize();
    }
    if (type == "Resource" || type == "Ore") {
        data.queryTable(id, type, kSelectFromMode);
        return type == "Resource" ? data.getResourceUnitSize() : data.getOreUnitSize();
    }
    if (type == "Equipment" || type == "Clone" || type == "Item" || type == "PShield" || type == "PDefense" ||
        type == "Module") {
        data.queryTable(id, "Equipment_Data", kSelectFromMode);
        return data.getEquipmentUnitSize();
    }
    return 0.0f;
}

class GameLoader {
  public:
    GameLoader(GameWorld& world, Player& player, GameData& data)
        : world_(world), player_(player), data_(data), db_(dataAccessDatabase()) {}

    LoadResult run();

  private:
    // False when the flags cannot be read whole: without them the loader cannot know which
    // tables the file holds.
    bool loadSaveFlags();
    // The first row of a table that must have a sound one; nullptr, reported, when it has none.
    // `read` tells which of the later rows are unfit.
    template <class Row, std::size_t N>
    const Row* loadFirstRow(const SaveTable<Row, N>& table, SaveTableRead& read);
    bool loadCommander();
    bool loadShipInUse();
    // False when the planets were due and could not be read.
    bool loadTaggedTables();
    // `positions`, for a table whose rows later tables name by position, records where each row
    // ended up. `unfitRowFailsTable`, for a table whose rows are named by their place among the
    // rows of their parent, fails the read over an unfit row: which parent it had is not known.
    template <class Row, std::size_t N, class Apply>
    bool loadTaggedTable(const SaveTable<Row, N>& table, Apply apply, LoadedPositions* positions = nullptr,
                         bool unfitRowFailsTable = false);
    // After the last close: the static queries cannot run while the save file is open.
    void restoreStoredUnitSizes();

    RowOutcome addSpreadEntry(Ship& ship, int spread, const std::string& type, int hardpointNumber);
    RowOutcome addCargoRow(const PShipInvRow& row);
    RowOutcome addStorageRow(const PlayerStationInvRow& row);
    // A ship kept in storage, named by its PShip_Data position (0 is the ship in use).
    const PShipDataRow* storedShipRow(int position);
    // The records that rows of later tables name by the position of their row in the file.
    Player* wingman(int number) { return entryNumbered(player_.wingmen, wingmanPositions_.numberOf(number)); }
    Planet* planet(int id) { return entryNumbered(world_.planets, planetPositions_.numberOf(id)); }
    Station* station(int id) { return entryNumbered(world_.stations, stationPositions_.numberOf(id)); }
    Station* stationAt(int index) {
        return entryNumbered(world_.stations, stationPositions_.numberAt(index));
    }

    GameWorld& world_;
    Player& player_;
    GameData& data_;
    Database& db_;
    SaveTableRead shipRead_;  // which PShip_Data rows hold a value their field cannot take
    LoadedPositions wingmanPositions_;
    LoadedPositions stationPositions_;
    LoadedPositions planetPositions_;
};

LoadResult GameLoader::run() {
    data_.problemCount = 0;
    db_.openSaveDatabase(data_.errorFlag);
    const bool playable = loadSaveFlags() && loadCommander() && loadShipInUse() && loadTaggedTables();
    db_.closeDatabase(data_.errorFlag);
    // Rows read and not taken (a table given up on) must not reach the next load.
    db_.saveScratch = SaveRows();
    if (!playable) {
        world_ = GameWorld();
        player_ = Player();
        data_.saveRows = SaveRows();
        return LoadResult::Unplayable;
    }
    restoreStoredUnitSizes();
    data_.saveRows = SaveRows();
    return data_.problemCount <= 0 ? LoadResult::Complete : LoadResult::WithProblems;
}

// Without its flags a save would load as a ship alone in an empty universe, which a save would
// then write over the file.
bool GameLoader::loadSaveFlags() {
    const SaveTableRead read = readSaveRows(kSaveFlagsTable, data_.errorFlag);
    if (read.outcome == TableRead::Rows) {
        copySaveRows(kSaveFlagsTable, data_.saveRows.saveFlagsRows);
    }
    if (read.outcome != TableRead::Rows || !read.unfitRows.empty() ||
        !namesEveryTaggedTable(data_.saveRows.saveFlagsRows)) {
        reportLoadSaveProblem(data_, kSaveFlagsTable.info.problemText);
        return false;
    }
    return true;
}

template <class Row, std::size_t N>
const Row* GameLoader::loadFirstRow(const SaveTable<Row, N>& table, SaveTableRead& read) {
    std::vector<Row>& rows = data_.saveRows.*table.rows;
    read = readSaveRows(table, data_.errorFlag);
    if (read.outcome == TableRead::Rows) {
        copySaveRows(table, rows);
    }
    if (rows.empty() || !read.fits(0)) {
        reportLoadSaveProblem(data_, table.info.problemText);
        return nullptr;
    }
    platform::out() << table.info.loadLabel;
    return &rows.front();
}

bool GameLoader::loadCommander() {
    SaveTableRead read;  // of the first row only
    const PlayerDataRow* row = loadFirstRow(kPlayerDataTable, read);
    if (row == nullptr) {
        return false;
    }
    copyCommanderFields(*row, player_);
    player_.race = "Human";
    platform::out() << '.' << "Done"
                    << "\n\n";
    return true;
}

bool GameLoader::loadShipInUse() {
    const PShipDataRow* row = loadFirstRow(kPShipDataTable, shipRead_);
    if (row == nullptr) {
        return false;
    }
    copyHullFields(*row, player_);
    copyStorageFields(*row, player_);
    player_.shipName = row->Name;
    player_.Max_Weapon_Spreads = row->Max_Weapon_Spreads;
    platform::out() << '.' << "Done"
                    << "\n\n";
    // A stored ship whose row is unfit is not rebuilt: one problem here, and the storage or cargo
    // entry that names it is passed over in its own table.
    if (!shipRead_.unfitRows.empty()) {
        reportLoadSaveProblem(data_, kPShipDataTable.info.problemText);
    }
    return true;
}

template <class Row, std::size_t N, class Apply>
bool GameLoader::loadTaggedTable(const SaveTable<Row, N>& table, Apply apply, LoadedPositions* positions,
                                 bool unfitRowFailsTable) {
    const SaveTableInfo& info = table.info;
    if (getSaveFlag(data_, info.tag) != 1) {
        return true;
    }
    const SaveTableRead read = readSaveRows(table, data_.errorFlag);
    if (read.outcome == TableRead::Failed || (unfitRowFailsTable && !read.unfitRows.empty())) {
        reportLoadSaveProblem(data_, info.problemText);
        if (info.doneAfterFailedRead) {
            platform::out() << "Done"
                            << "\n\n";
        }
        return false;
    }
    platform::out() << info.loadLabel;
    std::vector<Row>& rows = data_.saveRows.*table.rows;
    copySaveRows(table, rows);
    if (info.appliedWithSaveClosed) {
        db_.closeDatabase(data_.errorFlag);
    }
    ProgressDots dots(info.dotLimit);
    bool rowProblem = false;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const RowOutcome outcome = read.fits(position) ? apply(rows[position]) : RowOutcome::Skipped;
        if (positions != nullptr) {
            positions->add(outcome != RowOutcome::Skipped);
        }
        rowProblem = rowProblem || outcome == RowOutcome::Skipped || outcome == RowOutcome::Renumbered;
        const bool dotted = outcome == RowOutcome::Applied || outcome == RowOutcome::Renumbered;
        if (dotted && dots.afterRow()) {
            platform::out() << '.';
        }
    }
    platform::out() << "Done"
                    << "\n\n";
    if (info.appliedWithSaveClosed) {
        db_.openSaveDatabase(data_.errorFlag);
    }
    if (rowProblem) {
        reportLoadSaveProblem(data_, info.problemText);
    }
    return true;
}

bool GameLoader::loadTaggedTables() {
    loadTaggedTable(kPShipWSpreadsTable, [&](const PShipWSpreadsRow& row) {
        return addSpreadEntry(player_, row.Spread_ID, row.HPWeapType, row.ID);
    });
    loadTaggedTable(kPShipWHPVectTable, [&](const PShipWHPVectRow& row) {
        player_.appendLoadedHardpoint(row.ID, row.Weap_ID, row.Weap_Type);
        return RowOutcome::Applied;
    });
    loadTaggedTable(kPShipInvTable, [&](const PShipInvRow& row) { return addCargoRow(row); });
    loadTaggedTable(
        kPlayerWDataTable,
        [&](const PlayerWDataRow& row) {
            player_.addWingman();
            Player& added = player_.wingmen.back();
            added.Name = row.Name;
            added.Rank = row.Rank;
            added.CEXPLvl = row.CEXPLvl;
            return RowOutcome::Applied;
        },
        &wingmanPositions_);
    loadTaggedTable(kPWShipDataTable, [&](const PWShipDataRow& row) {
        Player* pilot = wingman(row.WID);
        if (pilot == nullptr) {
            return RowOutcome::Skipped;
        }
        copyHullFields(row, *pilot);
        pilot->shipName = row.Name;
        pilot->Max_Weapon_Spreads = row.Max_Weapon_Spreads;
        return RowOutcome::Applied;
    });
    loadTaggedTable(kPWShipWSpreadsTable, [&](const PWShipWSpreadsRow& row) {
        Player* pilot = wingman(row.WID);
        return pilot == nullptr ? RowOutcome::Skipped
                                : addSpreadEntry(*pilot, row.Spread_ID, row.HPWeapType, row.ID);
    });
    loadTaggedTable(kPWShipWHPVectTable, [&](const PWShipWHPVectRow& row) {
        Player* pilot = wingman(row.WID);
        if (pilot == nullptr) {
            return RowOutcome::Skipped;
        }
        pilot->appendLoadedHardpoint(row.ID, row.Weap_ID, row.Weap_Type);
        return RowOutcome::Applied;
    });
    loadTaggedTable(kSavedMissionTable, [&](const SavedMissionRow& row) {
        Mission mission;
        copyMissionFields(row, mission);
        if (row.Mission_State == 0 || row.Mission_State == 1) {
            player_.addLoadedMission(mission);
        } else {
            player_.addLoadedCompletedMission(mission);
        }
        return RowOutcome::Applied;
    });
    loadTaggedTable(kRelationshipDataTable, [&](const RelationshipDataRow& row) {
        player_.addLoadedRelation(row.Relation_Name, row.Relation_Affinity);
        return RowOutcome::Applied;
    });
    // Docking writes a station back to the position its ID names, and travel looks a planet up
    // by its ID: an ID that is not the position is renumbered.
    loadTaggedTable(
        kGeneratedStationsTable,
        [&](const GeneratedStationsRow& row) {
            world_.addLoadedStation(row);
            return idKeptAsPosition(world_.stations);
        },
        &stationPositions_);
    loadTaggedTable(kPlayerStationInvTable,
                    [&](const PlayerStationInvRow& row) { return addStorageRow(row); });
    const bool planetsRead = loadTaggedTable(
        kGeneratedPlanetsTable,
        [&](const GeneratedPlanetsRow& row) {
            world_.addLoadedPlanet(row);
            return idKeptAsPosition(world_.planets);
        },
        &planetPositions_);
    if (!planetsRead) {
        return false;
    }
    loadTaggedTable(kPlanetaryDefensesTable, [&](const PlanetaryDefensesRow& row) {
        Planet* guarded = planet(row.PID);
        if (guarded == nullptr) {
            return RowOutcome::Skipped;
        }
        guarded->addDefenseOrShield(true, row.PDID, false, 0);
        return RowOutcome::Applied;
    });
    loadTaggedTable(kPlanetaryShieldsTable, [&](const PlanetaryShieldsRow& row) {
        Planet* guarded = planet(row.PID);
        if (guarded == nullptr) {
            return RowOutcome::Skipped;
        }
        guarded->addDefenseOrShield(false, 0, true, row.MID);
        return RowOutcome::Applied;
    });
    loadTaggedTable(
        kGPBeltsTable,
        [&](const GPBeltsRow& row) {
            Planet* owner = planet(row.PID);
            if (owner == nullptr) {
                return RowOutcome::Skipped;
            }
            owner->addAsteroidBelt(0, true, row.BName, row.BSize);
            return RowOutcome::Applied;
        },
        nullptr, true);
    loadTaggedTable(kGPBRoidsTable, [&](const GPBRoidsRow& row) {
        Planet* owner = planet(row.PID);
        AsteroidBelt* belt = owner != nullptr ? entryNumbered(owner->belts, row.BID) : nullptr;
        if (belt == nullptr) {
            return RowOutcome::Skipped;
        }
        belt->addAsteroid(row.AOID, row.XPos, row.YPos, row.ZPos, row.AName, row.OName, row.ADesc, row.ASize,
                          row.OAmount);
        return RowOutcome::Applied;
    });
    return true;
}

RowOutcome GameLoader::addSpreadEntry(Ship& ship, int spread, const std::string& type, int hardpointNumber) {
    return ship.appendToSpread(spread, type, hardpointNumber) ? RowOutcome::Applied : RowOutcome::Skipped;
}

const PShipDataRow* GameLoader::storedShipRow(int position) {
    const PShipDataRow* row = position == 0 ? nullptr : entryAt(data_.saveRows.pShipDataRows, position);
    return row != nullptr && shipRead_.fits(static_cast<std::size_t>(position)) ? row : nullptr;
}

// No play leaves fewer than no units of an item; such a row would take back space and stock.
RowOutcome GameLoader::addCargoRow(const PShipInvRow& row) {
    if (row.IAmount < 0) {
        return RowOutcome::Skipped;
    }
    if (row.IType == "Ship") {
        const PShipDataRow* ship = storedShipRow(row.IID);
        if (ship == nullptr) {
            return RowOutcome::Skipped;
        }
        player_.addLoadedCargoShip("Ship", storedShipStats(*ship));
        takeSavedHullFields(player_.cargoHold.back(), *ship);
        return RowOutcome::AppliedQuietly;
    }
    // The hold's own capacity test decides; what does not fit is lost, and said so.
    if (!player_.addCargoItem(row.IID, row.IAmount, false, row.IType, "", row.ISG2)) {
        return RowOutcome::Skipped;
    }
    return RowOutcome::Applied;
}

RowOutcome GameLoader::addStorageRow(const PlayerStationInvRow& row) {
    if (row.Number_Of_Items < 0) {
        return RowOutcome::Skipped;
    }
    if (row.Type == "Ship") {
        const PShipDataRow* ship = storedShipRow(row.IID);
        Station* keeper = ship != nullptr ? stationAt(ship->STID) : nullptr;
        if (keeper == nullptr) {
            return RowOutcome::Skipped;
        }
        StoredItem entry = StoredItem::initFromShipStats(storedShipStats(*ship), true, ship->SID, 1);
        entry.IType = "Ship";
        takeSavedHullFields(entry, *ship);
        keeper->storage.push_back(std::move(entry));
        return RowOutcome::AppliedQuietly;
    }
    Station* keeper = station(row.SID);
    if (keeper == nullptr) {
        return RowOutcome::Skipped;
    }
    keeper->addStoredItem(row.IID, row.Number_Of_Items, false, row.Type, 0.0f);
    return RowOutcome::Applied;
}

void GameLoader::restoreStoredUnitSizes() {
    std::map<std::pair<std::string, int>, float> known;
    for (Station& station : world_.stations) {
        for (StoredItem& entry : station.storage) {
            if (entry.isShip) {
                continue;
            }
            const auto key = std::make_pair(entry.IType, entry.IID);
            auto found = known.find(key);
            if (found == known.end()) {
                found = known.emplace(key, unitSizeInData(data_, entry.IType, entry.IID)).first;
            }
            entry.ISG2 = found->second;
        }
        station.recountStorageInUse();
    }
}

}  // namespace

LoadResult loadSavedGame(GameWorld& world, Player& player, GameData& data) {
    return GameLoader(world, player, data).run();
}

void GameWorld::addLoadedStation(const GeneratedStationsRow& row) {
    Station& station = stations.emplace_back();
    copyStationFields(row, station);
}

void GameWorld::addLoadedPlanet(const GeneratedPlanetsRow& row) {
    Planet& planet = planets.emplace_back();
    copyPlanetFields(row, planet);
}

bool GameWorld::showLoadScreen() {
    platform::out() << "Beginning loading process..." << '\n' << "Opening the save database..." << '\n';
    const LoadResult result = loadSavedGame(*this, g_player, worldGameData());
    loadedOk = result == LoadResult::Complete;
    finishSaveOrLoadScreen(loadedOk, "Player data loaded successfully!",
                           "Loading did not complete successfully.  Check game log for more details");
    return result != LoadResult::Unplayable;
}
