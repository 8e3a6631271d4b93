#include "save/load_game.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/globals.h"
#include "model/hardpoint.h"
#include "model/hardpoint_lists.h"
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
    Mended,          // applied with its dot, but not as the file had it (an ID that was not its
                     // position, a hardpoint left empty): a problem
    Skipped,         // it names a position that does not exist, or holds a value it cannot: a problem
};

// What becomes of a row with a value its field cannot take.
enum class UnfitRow {
    PassedOver,     // skipped before the step sees it, one problem for its table
    SeenByTheStep,  // handed to the step with its check: the step makes what it can of it
};

// Where the rows of a table that later tables name by their 1-based position ended up in the
// game's list: a row passed over leaves a gap, so that the rows naming a later one still find it
// and those naming the one passed over find nothing.
class LoadedPositions {
  public:
    void add(bool loaded) { numbers_.push_back(loaded ? ++loadedCount_ : 0); }

    // The 1-based number in the game's list of the row at 1-based `position` of the file (or at
    // 0-based `index`), or 0.
    int numberOf(int position) const { return valueOr0(entryNumbered(numbers_, position)); }
    int numberAt(int index) const { return valueOr0(entryAt(numbers_, index)); }

  private:
    static int valueOr0(const int* number) { return number != nullptr ? *number : 0; }

    std::vector<int> numbers_;
    int loadedCount_ = 0;
};

// How the loader takes one tagged table.
struct TableLoad {
    UnfitRow unfitRow = UnfitRow::PassedOver;
    // Rows placed by their order among the rows of their owner: an unfit value here fails the whole
    // table, since which owner such a row had, and so the place of every later row, is not known.
    ColumnSet ownerColumns = 0;
    // For a table whose rows later tables name by their place: where each row ended up.
    LoadedPositions* positions = nullptr;
    // What is left to do once every row is applied, before the save file is opened again.
    std::function<void()> afterRows = nullptr;
};

// The columns a kept ship's cargo or storage row does not use: the ship comes from its PShip_Data
// row, one of it, wherever that row says; and the one a kept ship's own row does not use.
constexpr ColumnSet kUnusedForCargoShip =
    columnsOf(kPShipInvTable, &PShipInvRow::IAmount, &PShipInvRow::ISG2);
constexpr ColumnSet kUnusedForStoredShip =
    columnsOf(kPlayerStationInvTable, &PlayerStationInvRow::SID, &PlayerStationInvRow::Number_Of_Items);
constexpr ColumnSet kUnusedForKeptShipRow = columnsOf(kPShipDataTable, &PShipDataRow::Max_Weapon_Spreads);
static_assert(kUnusedForCargoShip != 0 && kUnusedForStoredShip != 0 && kUnusedForKeptShipRow != 0);

// The record just appended, whose ID must be its 1-based position: renumbered when it is not.
template <class T>
RowOutcome idKeptAsPosition(std::vector<T>& list) {
    T& added = list.back();
    const int position = static_cast<int>(list.size());
    if (added.ID == position) {
        return RowOutcome::Applied;
    }
    added.ID = position;
    return RowOutcome::Mended;
}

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

// Builds the intermediate form that both the cargo hold and station storage take a kept ship in.
// The data id and hold capacity are not set here by name; callers put them on the finished entry
// through takeSavedHullFields.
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
    // The size getters take no id, so each one depends on the query made just before it. Keep the
    // pairs together and in this order.
    if (type == "Weapon") {
        data.queryTable(id, "Weapon_Data", kSelectFromMode);
        return data.getWeaponUnitSize();
    }
    // For these two types the type text doubles as the table name passed to the query.
    if (type == "Resource" || type == "Ore") {
        data.queryTable(id, type, kSelectFromMode);
        return type == "Resource" ? data.getResourceUnitSize() : data.getOreUnitSize();
    }
    // These six types share one data table, so the id alone picks the row. Any type not listed in
    // this function, ships included, falls through to 0.
    if (type == "Equipment" || type == "Clone" || type == "Item" || type == "PShield" || type == "PDefense" ||
        type == "Module") {
        data.queryTable(id, "Equipment_Data", kSelectFromMode);
        return data.getEquipmentUnitSize();
    }
    return 0.0f;
}

// A hardpoint row as both hardpoint tables hold it, with which of its values could be read.
struct HardpointRow {
    int number;
    bool numberFits;
    int weaponId;
    bool weaponFits;
    const std::string& type;
};

// A row of either hardpoint table, with which of its values could be read.
template <const auto& table, class Row>
HardpointRow hardpointRow(const Row& row, const RowCheck& check) {
    constexpr ColumnSet number = columnsOf(table, &Row::ID);
    constexpr ColumnSet weapon = columnsOf(table, &Row::Weap_ID);
    return {row.ID, check.fitAt(number), row.Weap_ID, check.fitAt(weapon), row.Weap_Type};
}

// The weapons a list holds, which the hull's count of weapons in use may not exceed.
template <class List>
int weaponsHeld(const List& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& h) { return h.hasWeapon(); }));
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
    // `read` tells what was wrong with the rows.
    template <class Row, std::size_t N>
    const Row* loadFirstRow(const SaveTable<Row, N>& table, SaveTableRead& read);
    bool loadCommander();
    bool loadShipInUse();
    // False when the planets were due and none could be read.
    bool loadTaggedTables();
    // Reads the table when its flag is 1, and hands `apply` each row with its check: every row for
    // a table whose unfit rows are `SeenByTheStep`, else the rows that fit. False when the table
    // was due and could not be read.
    template <class Row, std::size_t N, class Apply>
    bool loadTaggedTable(const SaveTable<Row, N>& table, TableLoad how, Apply apply);

    // The steps of the tagged tables, in the order they are loaded.
    void loadPlayerSpreads();
    void loadPlayerHardpoints();
    void loadCargo();
    void loadWingmen();
    void loadWingmanShips();
    void loadWingmanSpreads();
    void loadWingmanHardpoints();
    void loadMissions();
    void loadRelations();
    void loadStations();
    void loadStationStorage();
    bool loadPlanets();
    void loadDefenses();
    void loadShields();
    void loadBelts();
    void loadAsteroids();
    // After the last close: the static queries cannot run while the save file is open.
    void restoreStoredUnitSizes();

    RowOutcome addSpreadEntry(Ship& ship, int spread, const std::string& type, int hardpointNumber);
    RowOutcome placeHardpoint(Ship& ship, const HardpointRow& row);
    // Appends an empty hardpoint of the kind, numbered by its place, for a row of the ship passed
    // over (`alsoUnowned`: or of a ship that cannot be told); false, adding none, when there is none.
    bool fillGap(Ship& ship, const HardpointKindInfo& kind, bool alsoUnowned);
    // After a hardpoint table: the gaps no later hardpoint filled, as far as the hull has room, and
    // the hull's counts of weapons in use brought down to what the hardpoints left can take.
    void closeHardpointGaps(Ship& ship);
    RowOutcome addCargoRow(const PShipInvRow& row, const RowCheck& check);
    RowOutcome addStorageRow(const PlayerStationInvRow& row, const RowCheck& check);
    // Whether a row of `rows` whose type text was absent held the kept ship its item id names: the
    // ship's own row puts it at that place (`keptAt`, its STID), and no other row names it.
    template <class Row>
    bool heldUnnamedKeptShip(const std::vector<Row>& rows, std::string Row::*type, int position, int keptAt);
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
    SaveTableRead shipRead_;  // what was wrong with the PShip_Data rows
    LoadedPositions wingmanPositions_;
    LoadedPositions stationPositions_;
    LoadedPositions planetPositions_;
    // Each planet's belts by their place among its rows of the file, the planet by its file ID.
    std::map<int, LoadedPositions> beltPositions_;
    // Hardpoint rows of the table being loaded that were passed over, each a gap in a list that an
    // empty hardpoint may fill, so that those after it keep their places: by ship, and those whose
    // ship cannot be told, which only a later row's number can place.
    std::map<const Ship*, int> hardpointGaps_;
    int unownedHardpointGaps_ = 0;
    // The ships with a hardpoint the loader left empty or put in place of a row passed over.
    std::set<const Ship*> shipsMended_;
    // The kept ships (PShip_Data positions) that rows without a type text turned out to hold, and
    // those the rows of the inventory table `keptShipsNamedIn_` name as ships.
    std::set<int> untypedKeptShips_;
    const void* keptShipsNamedIn_ = nullptr;
    std::set<int> keptShipsNamed_;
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
    if (read.outcome != TableRead::Rows || read.anyUnfit() || read.anyTextAbsent() ||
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
    if (read.anyTextAbsent()) {
        reportLoadSaveProblem(data_, kPlayerDataTable.info.problemText);
    }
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
    const bool keptShipUnfit =
        std::any_of(shipRead_.rows.begin() + 1, shipRead_.rows.end(),
                    [](const RowCheck& kept) { return !kept.fitsApartFrom(kUnusedForKeptShipRow); });
    if (keptShipUnfit || shipRead_.anyTextAbsent()) {
        reportLoadSaveProblem(data_, kPShipDataTable.info.problemText);
    }
    return true;
}

template <class Row, std::size_t N, class Apply>
bool GameLoader::loadTaggedTable(const SaveTable<Row, N>& table, TableLoad how, Apply apply) {
    const SaveTableInfo& info = table.info;
    if (getSaveFlag(data_, info.tag) != 1) {
        return true;
    }
    const SaveTableRead read = readSaveRows(table, data_.errorFlag);
    const bool ownerUnknown = std::any_of(read.rows.begin(), read.rows.end(),
                                          [&](const RowCheck& row) { return !row.fitAt(how.ownerColumns); });
    if (read.outcome == TableRead::Failed || ownerUnknown) {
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
        const RowCheck& check = read.rows[position];
        RowOutcome outcome = RowOutcome::Skipped;
        if (how.unfitRow == UnfitRow::SeenByTheStep || check.fits()) {
            outcome = apply(rows[position], check);
        }
        if (how.positions != nullptr) {
            how.positions->add(outcome != RowOutcome::Skipped);
        }
        rowProblem = rowProblem || outcome == RowOutcome::Skipped || outcome == RowOutcome::Mended;
        const bool dotted = outcome == RowOutcome::Applied || outcome == RowOutcome::Mended;
        if (dotted && dots.afterRow()) {
            platform::out() << '.';
        }
    }
    if (how.afterRows) {
        how.afterRows();
    }
    platform::out() << "Done"
                    << "\n\n";
    if (info.appliedWithSaveClosed) {
        db_.openSaveDatabase(data_.errorFlag);
    }
    if (rowProblem || read.anyTextAbsent()) {
        reportLoadSaveProblem(data_, info.problemText);
    }
    return true;
}

bool GameLoader::loadTaggedTables() {
    loadPlayerSpreads();
    loadPlayerHardpoints();
    loadCargo();
    loadWingmen();
    loadWingmanShips();
    loadWingmanSpreads();
    loadWingmanHardpoints();
    loadMissions();
    loadRelations();
    loadStations();
    loadStationStorage();
    if (!loadPlanets()) {
        return false;
    }
    loadDefenses();
    loadShields();
    loadBelts();
    loadAsteroids();
    return true;
}

void GameLoader::loadPlayerSpreads() {
    loadTaggedTable(kPShipWSpreadsTable, {}, [&](const PShipWSpreadsRow& row, const RowCheck&) {
        return addSpreadEntry(player_, row.Spread_ID, row.HPWeapType, row.ID);
    });
}

void GameLoader::loadPlayerHardpoints() {
    hardpointGaps_.clear();
    unownedHardpointGaps_ = 0;
    loadTaggedTable(kPShipWHPVectTable,
                    {.unfitRow = UnfitRow::SeenByTheStep, .afterRows = [&] { closeHardpointGaps(player_); }},
                    [&](const PShipWHPVectRow& row, const RowCheck& check) {
                        return placeHardpoint(player_, hardpointRow<kPShipWHPVectTable>(row, check));
                    });
}

void GameLoader::loadCargo() {
    loadTaggedTable(kPShipInvTable, {.unfitRow = UnfitRow::SeenByTheStep},
                    [&](const PShipInvRow& row, const RowCheck& check) { return addCargoRow(row, check); });
}

void GameLoader::loadWingmen() {
    loadTaggedTable(kPlayerWDataTable, {.positions = &wingmanPositions_},
                    [&](const PlayerWDataRow& row, const RowCheck&) {
                        player_.addWingman();
                        Player& added = player_.wingmen.back();
                        added.Name = row.Name;
                        added.Rank = row.Rank;
                        added.CEXPLvl = row.CEXPLvl;
                        return RowOutcome::Applied;
                    });
}

void GameLoader::loadWingmanShips() {
    loadTaggedTable(kPWShipDataTable, {}, [&](const PWShipDataRow& row, const RowCheck&) {
        Player* pilot = wingman(row.WID);
        if (pilot == nullptr) {
            return RowOutcome::Skipped;
        }
        copyHullFields(row, *pilot);
        pilot->shipName = row.Name;
        pilot->Max_Weapon_Spreads = row.Max_Weapon_Spreads;
        return RowOutcome::Applied;
    });
}

void GameLoader::loadWingmanSpreads() {
    loadTaggedTable(kPWShipWSpreadsTable, {}, [&](const PWShipWSpreadsRow& row, const RowCheck&) {
        Player* pilot = wingman(row.WID);
        return pilot == nullptr ? RowOutcome::Skipped
                                : addSpreadEntry(*pilot, row.Spread_ID, row.HPWeapType, row.ID);
    });
}

void GameLoader::loadWingmanHardpoints() {
    hardpointGaps_.clear();
    unownedHardpointGaps_ = 0;
    constexpr ColumnSet pilotColumn = columnsOf(kPWShipWHPVectTable, &PWShipWHPVectRow::WID);
    const auto closeGaps = [&] {
        for (Player& pilot : player_.wingmen) {
            closeHardpointGaps(pilot);
        }
    };
    loadTaggedTable(kPWShipWHPVectTable, {.unfitRow = UnfitRow::SeenByTheStep, .afterRows = closeGaps},
                    [&](const PWShipWHPVectRow& row, const RowCheck& check) {
                        // A wingman passed over takes his hardpoints along; one that cannot be told
                        // leaves a gap in some wingman's list.
                        if (!check.fitAt(pilotColumn)) {
                            ++unownedHardpointGaps_;
                            return RowOutcome::Skipped;
                        }
                        Player* pilot = wingman(row.WID);
                        if (pilot == nullptr) {
                            return RowOutcome::Skipped;
                        }
                        return placeHardpoint(*pilot, hardpointRow<kPWShipWHPVectTable>(row, check));
                    });
}

void GameLoader::loadMissions() {
    loadTaggedTable(kSavedMissionTable, {}, [&](const SavedMissionRow& row, const RowCheck&) {
        Mission mission;
        copyMissionFields(row, mission);
        if (row.Mission_State == 0 || row.Mission_State == 1) {
            player_.addLoadedMission(mission);
        } else {
            player_.addLoadedCompletedMission(mission);
        }
        return RowOutcome::Applied;
    });
}

void GameLoader::loadRelations() {
    loadTaggedTable(kRelationshipDataTable, {}, [&](const RelationshipDataRow& row, const RowCheck&) {
        player_.addLoadedRelation(row.Relation_Name, row.Relation_Affinity);
        return RowOutcome::Applied;
    });
}

// Docking writes a station back to the position its ID names, and travel looks a planet up by its
// ID: an ID that is not the position, or that cannot be read, is renumbered.
void GameLoader::loadStations() {
    constexpr ColumnSet id = columnsOf(kGeneratedStationsTable, &GeneratedStationsRow::ID);
    loadTaggedTable(kGeneratedStationsTable,
                    {.unfitRow = UnfitRow::SeenByTheStep, .positions = &stationPositions_},
                    [&](const GeneratedStationsRow& row, const RowCheck& check) {
                        if (!check.fitsApartFrom(id)) {
                            return RowOutcome::Skipped;
                        }
                        world_.addLoadedStation(row);
                        return idKeptAsPosition(world_.stations);
                    });
}

void GameLoader::loadStationStorage() {
    loadTaggedTable(
        kPlayerStationInvTable, {.unfitRow = UnfitRow::SeenByTheStep},
        [&](const PlayerStationInvRow& row, const RowCheck& check) { return addStorageRow(row, check); });
}

// A world whose planets were saved and none came back is no world to play in.
bool GameLoader::loadPlanets() {
    constexpr ColumnSet id = columnsOf(kGeneratedPlanetsTable, &GeneratedPlanetsRow::ID);
    const bool read = loadTaggedTable(kGeneratedPlanetsTable,
                                      {.unfitRow = UnfitRow::SeenByTheStep, .positions = &planetPositions_},
                                      [&](const GeneratedPlanetsRow& row, const RowCheck& check) {
                                          if (!check.fitsApartFrom(id)) {
                                              return RowOutcome::Skipped;
                                          }
                                          world_.addLoadedPlanet(row);
                                          return idKeptAsPosition(world_.planets);
                                      });
    return read && (getSaveFlag(data_, kGeneratedPlanetsTable.info.tag) != 1 || !world_.planets.empty());
}

void GameLoader::loadDefenses() {
    loadTaggedTable(kPlanetaryDefensesTable, {}, [&](const PlanetaryDefensesRow& row, const RowCheck&) {
        // A defense the data file does not know (or a whole table's first row, for 0) is none.
        Planet* guarded = planet(row.PID);
        const bool added = guarded != nullptr && guarded->addDefenseOrShield(true, row.PDID, false, 0);
        return added ? RowOutcome::Applied : RowOutcome::Skipped;
    });
}

void GameLoader::loadShields() {
    loadTaggedTable(kPlanetaryShieldsTable, {}, [&](const PlanetaryShieldsRow& row, const RowCheck&) {
        Planet* guarded = planet(row.PID);
        const bool added = guarded != nullptr && guarded->addDefenseOrShield(false, 0, true, row.MID);
        return added ? RowOutcome::Applied : RowOutcome::Skipped;
    });
}

// Asteroids name their belt by its place among its planet's rows: a belt passed over leaves a gap
// there, so its asteroids go with it and every other belt keeps its own.
void GameLoader::loadBelts() {
    loadTaggedTable(
        kGPBeltsTable,
        {.unfitRow = UnfitRow::SeenByTheStep, .ownerColumns = columnsOf(kGPBeltsTable, &GPBeltsRow::PID)},
        [&](const GPBeltsRow& row, const RowCheck& check) {
            Planet* owner = planet(row.PID);
            if (owner == nullptr) {
                return RowOutcome::Skipped;
            }
            LoadedPositions& places = beltPositions_[row.PID];
            places.add(check.fits());
            if (!check.fits()) {
                return RowOutcome::Skipped;
            }
            owner->addAsteroidBelt(0, true, row.BName, row.BSize);
            return RowOutcome::Applied;
        });
}

void GameLoader::loadAsteroids() {
    loadTaggedTable(kGPBRoidsTable, {}, [&](const GPBRoidsRow& row, const RowCheck&) {
        Planet* owner = planet(row.PID);
        const auto places = beltPositions_.find(row.PID);
        AsteroidBelt* belt = owner != nullptr && places != beltPositions_.end()
                                 ? entryNumbered(owner->belts, places->second.numberOf(row.BID))
                                 : nullptr;
        if (belt == nullptr) {
            return RowOutcome::Skipped;
        }
        belt->addAsteroid(row.AOID, row.XPos, row.YPos, row.ZPos, row.AName, row.OName, row.ADesc, row.ASize,
                          row.OAmount);
        return RowOutcome::Applied;
    });
}

// A spread entry of a kind the game does not know would never fire.
RowOutcome GameLoader::addSpreadEntry(Ship& ship, int spread, const std::string& type, int hardpointNumber) {
    if (hardpointKindOfType(type) == nullptr) {
        return RowOutcome::Skipped;
    }
    return ship.appendToSpread(spread, type, hardpointNumber) ? RowOutcome::Applied : RowOutcome::Skipped;
}

// Fire selection takes a spread's hardpoint number as the hardpoint's place in its list, so each
// hardpoint goes where its number says. A row whose weapon cannot be read, or names none, leaves an
// empty hardpoint of its number; a row passed over (a kind or a wingman that cannot be told) leaves
// a gap that the next hardpoint of the kind whose number lies past it fills with an empty one. No
// spread then fires a weapon other than the one its rows named, and no hand-made number can make
// more hardpoints than the file has rows.
RowOutcome GameLoader::placeHardpoint(Ship& ship, const HardpointRow& row) {
    const HardpointKindInfo* kind = hardpointKindOfType(row.type);
    if (kind == nullptr) {
        ++hardpointGaps_[&ship];
        return RowOutcome::Skipped;
    }
    // The row's number shows where hardpoints are missing, whatever the hull now counts (a ship
    // that surrendered keeps its weapons on a hull that counts none).
    const int number = row.numberFits ? row.number : ship.getHardpointCount(kind->kind);
    bool mended = !row.numberFits;
    while (ship.getHardpointCount(kind->kind) < number && fillGap(ship, *kind, true)) {
        mended = true;
    }
    bool emptied = !row.weaponFits;
    if (row.weaponFits && !ship.appendLoadedHardpoint(number, row.weaponId, row.type) &&
        row.weaponId != kEmptyHardpointWeaponId) {
        // Nothing of the type is known but that the slot is empty.
        visitHardpointList(ship, kind->kind, [&](const HardpointKindInfo&, auto& list) { list.pop_back(); });
        emptied = true;
    }
    if (emptied) {
        ship.appendLoadedHardpoint(number, kEmptyHardpointWeaponId, std::string(kind->type));
    }
    if (mended || emptied) {
        shipsMended_.insert(&ship);
    }
    return mended || emptied ? RowOutcome::Mended : RowOutcome::Applied;
}

bool GameLoader::fillGap(Ship& ship, const HardpointKindInfo& kind, bool alsoUnowned) {
    int& own = hardpointGaps_[&ship];
    int& gaps = own > 0 || !alsoUnowned ? own : unownedHardpointGaps_;
    if (gaps <= 0) {
        return false;
    }
    --gaps;
    ship.appendLoadedHardpoint(ship.getHardpointCount(kind.kind), kEmptyHardpointWeaponId,
                               std::string(kind.type));
    shipsMended_.insert(&ship);
    return true;
}

void GameLoader::closeHardpointGaps(Ship& ship) {
    // The ship's own gaps that no later row placed: where the hull has room for them.
    forEachHardpointList(ship, [&](const HardpointKindInfo& kind, const auto& list) {
        while (static_cast<int>(list.size()) < ship.*kind.hullCount && fillGap(ship, kind, false)) {
        }
    });
    if (!shipsMended_.contains(&ship)) {
        return;
    }
    // An empty slot the file had filled can be fitted again.
    forEachHardpointList(ship, [&](const HardpointKindInfo& kind, const auto& list) {
        ship.*kind.inUse = std::min(ship.*kind.inUse, weaponsHeld(list));
    });
}

const PShipDataRow* GameLoader::storedShipRow(int position) {
    const PShipDataRow* row = position == 0 ? nullptr : entryAt(data_.saveRows.pShipDataRows, position);
    if (row == nullptr ||
        !shipRead_.rows[static_cast<std::size_t>(position)].fitsApartFrom(kUnusedForKeptShipRow)) {
        return nullptr;
    }
    return row;
}

template <class Row>
bool GameLoader::heldUnnamedKeptShip(const std::vector<Row>& rows, std::string Row::*type, int position,
                                     int keptAt) {
    const PShipDataRow* ship = storedShipRow(position);
    if (ship == nullptr || ship->STID != keptAt) {
        return false;
    }
    if (keptShipsNamedIn_ != &rows) {
        keptShipsNamedIn_ = &rows;
        keptShipsNamed_.clear();
        for (const Row& other : rows) {
            if (other.*type == "Ship") {
                keptShipsNamed_.insert(other.IID);
            }
        }
    }
    return !keptShipsNamed_.contains(position) && untypedKeptShips_.insert(position).second;
}

// A row whose type text was absent is the kept ship its item id names when nothing else claims
// that ship, and otherwise an item without a type, as the text alone is lost.
RowOutcome GameLoader::addCargoRow(const PShipInvRow& row, const RowCheck& check) {
    constexpr int kInTheHold = -1;
    if (row.IType == "Ship" ||
        (check.textAbsent &&
         heldUnnamedKeptShip(data_.saveRows.pShipInvRows, &PShipInvRow::IType, row.IID, kInTheHold))) {
        const PShipDataRow* ship =
            check.fitsApartFrom(kUnusedForCargoShip) ? storedShipRow(row.IID) : nullptr;
        if (ship == nullptr) {
            return RowOutcome::Skipped;
        }
        player_.addLoadedCargoShip("Ship", storedShipStats(*ship));
        takeSavedHullFields(player_.cargoHold.back(), *ship);
        return RowOutcome::AppliedQuietly;
    }
    // No play leaves fewer than no units of an item; such a row would take back space and stock.
    if (!check.fits() || row.IAmount < 0) {
        return RowOutcome::Skipped;
    }
    // The hold's own capacity test decides; what does not fit is lost, and said so.
    if (!player_.addCargoItem(row.IID, row.IAmount, false, row.IType, "", row.ISG2)) {
        return RowOutcome::Skipped;
    }
    return RowOutcome::Applied;
}

RowOutcome GameLoader::addStorageRow(const PlayerStationInvRow& row, const RowCheck& check) {
    // A station's place is its ID less one; no station has an ID below 1.
    constexpr ColumnSet stationColumn = columnsOf(kPlayerStationInvTable, &PlayerStationInvRow::SID);
    const bool stationKnown = check.fitAt(stationColumn) && row.SID >= 1;
    if (row.Type == "Ship" || (check.textAbsent && stationKnown &&
                               heldUnnamedKeptShip(data_.saveRows.playerStationInvRows,
                                                   &PlayerStationInvRow::Type, row.IID, row.SID - 1))) {
        const PShipDataRow* ship =
            check.fitsApartFrom(kUnusedForStoredShip) ? storedShipRow(row.IID) : nullptr;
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
    Station* keeper = check.fits() && row.Number_Of_Items >= 0 ? station(row.SID) : nullptr;
    if (keeper == nullptr) {
        return RowOutcome::Skipped;
    }
    keeper->addStoredItem(row.IID, row.Number_Of_Items, false, row.Type, 0.0f);
    return RowOutcome::Applied;
}

void GameLoader::restoreStoredUnitSizes() {
    // Remembers each type and id pair, so an item held at ten stations is queried once. Pairs
    // without a data row are remembered too, with size 0.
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
        // The space in use depends on the unit sizes, so it is recounted after the station's last
        // entry has its size.
        station.recountStorageInUse();
    }
}

}  // namespace

LoadResult loadSavedGame(GameWorld& world, Player& player, GameData& data) {
    return GameLoader(world, player, data).run();
}

void GameWorld::addLoadedStation(const GeneratedStationsRow& row) {
    // The ID is stored as the file gives it; the caller checks it against the position right after
    // the append.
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
    // Set after the load, because an unplayable save replaces this whole object. A load with
    // problems leaves loadedOk false yet still returns true below, so the game can be played
    // although the screen reports trouble.
    loadedOk = result == LoadResult::Complete;
    finishSaveOrLoadScreen(loadedOk, "Player data loaded successfully!",
                           "Loading did not complete successfully.  Check game log for more details");
    return result != LoadResult::Unplayable;
}
