// What saving and continuing a late game cost: dozens of known stations with well-filled storage
// and every planet with asteroid belts. Beside them, raw SQLite writes the very same rows in one
// transaction (prepared inserts, bound values) and reads them back, which is the floor any save
// and load of this file format stand on.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "data/database.h"
#include "data/game_data.h"
#include "data/save_schema.h"
#include "data_directory.h"
#include "data_file_opens.h"
#include "dropped_console.h"
#include "game/game_loop.h"
#include "game/new_game.h"
#include "model/globals.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save/save_tables.h"

namespace {

constexpr int kStations = 40;
constexpr int kBeltsPerPlanet = 6;

// A new game's universe, then played for a long while: every planet with at least six belts, and
// forty known stations, each storing weapons, ores, clones and two ships.
void buildLateGame() {
    // The steps below work on the global world and player, so whatever an earlier benchmark left
    // there has to be cleared first.
    resetGameState();
    // The answers the new-game dialogue will read, one per line, so it runs without a keyboard.
    std::istringstream input("Veteran\n1\n1\n31\n102\n");
    std::ostringstream screen;
    platform::useStreams(input, screen);
    // A fixed seed, set before the dialogue and the generation, starts every benchmark that calls
    // this from the same sequence of rolls, which keeps their row counts comparable.
    platform::srand(20140513);
    startNewGame();
    g_world.loadPlanetNames();
    g_world.generatePlanets();
    for (Planet& planet : g_world.planets) {
        // Counting starts one past the belts the planet already has: with four it gains numbers 5
        // and 6, and with six or more the loop does not run.
        for (int b = static_cast<int>(planet.belts.size()) + 1; b <= kBeltsPerPlanet; ++b) {
            planet.addAsteroidBelt(12, false, planet.Name + " Outer Belt " + std::to_string(b), 250000.0f);
        }
    }
    // Each station receives 12 weapon, 9 ore, 1 equipment and 2 ship entries, 24 in all, which
    // makes 960 over the 40 stations.
    for (int s = 1; s <= kStations; ++s) {
        g_world.generateStation("Station " + std::to_string(s), g_player);
        Station& station = g_world.stations.back();
        for (int w = 1; w <= 12; ++w) {
            station.addStoredItem(w, 2, false, "Weapon", 6.0f);
        }
        for (int ore = 31; ore <= 39; ++ore) {
            station.addStoredItem(ore, 40, false, "Ore", 1.0f);
        }
        station.addStoredItem(201, 1, false, "Equipment", 25.0f);
        for (int ship = 1; ship <= 2; ++ship) {
            // Ships are built by hand and pushed straight into the storage, because their stats
            // and both ids must be set on the entry first. The station id counts from 0 while the
            // names count from 1, so "Station 1" gets STID 0.
            StoredItem entry = StoredItem::initWithType(ship, 1, "Ship", 300.0f, true);
            entry.fillShipStats(g_player, g_player.SPoints);
            entry.setSID(ship);
            entry.setSTID(s - 1);
            station.storage.push_back(entry);
        }
    }
    // `input` and `screen` are locals of this function, so the console has to leave them before
    // they are destroyed.
    platform::useStandardStreams();
}

// Every table has its own row type, so the visitor is a generic lambda and `table.rows` is a
// member pointer that picks that table's list out of `rows`.
std::size_t rowsIn(const SaveRows& rows) {
    std::size_t count = 0;
    forEachSaveTable([&](const auto& table) { count += (rows.*table.rows).size(); });
    return count;
}

// The rows a save of the late game writes, its flags included.
SaveRows lateGameRows() {
    SaveRows rows = gatherSaveRows(g_world, g_player);
    // Each table with a tag adds one flag row: 1 if its list holds rows, 0 if it is empty. A table
    // without a tag adds none.
    forEachSaveTable([&](const auto& table) {
        if (!table.info.tag.empty()) {
            rows.saveFlagsRows.push_back({std::string(table.info.tag), (rows.*table.rows).empty() ? 0 : 1});
        }
    });
    return rows;
}

void BM_SaveLateGame(benchmark::State& state) {
    // The directory comes first because it changes the working directory: the data file the game
    // reads and the save it writes are both found by relative names.
    DataDirectory directory;
    buildLateGame();
    {
        // Created only after buildLateGame, which ends by switching back to the standard streams
        // and would otherwise undo the dropping.
        DroppedConsole console;
        for (auto _ : state) {
            if (!saveCurrentGame(g_world, g_player, worldGameData())) {
                state.SkipWithError("the save failed");
                // SkipWithError does not leave the loop by itself.
                break;
            }
        }
    }
    // The rows are gathered a second time here, after the loop, so that counting them costs the
    // measurement nothing.
    state.counters["rows"] = static_cast<double>(rowsIn(lateGameRows()));
    if (directory.logWritten()) {
        state.SkipWithError("HB_Log.txt was written");
    }
    resetGameState();
}

void BM_LoadLateGame(benchmark::State& state) {
    // Has to run before the loads, since only opens that go through the wrapper are counted.
    countDataFileOpens();
    DataDirectory directory;
    buildLateGame();
    DroppedConsole console;
    // One save serves all iterations; each of them loads the same file into fresh objects.
    saveCurrentGame(g_world, g_player, worldGameData());
    const double rows = static_cast<double>(rowsIn(lateGameRows()));
    long staticQueries = 0;
    for (auto _ : state) {
        // Constructing the empty objects and reading the counter stay outside the timing.
        state.PauseTiming();
        GameWorld world;
        Player player;
        GameData data;
        const long opensBefore = dataFileOpens();
        state.ResumeTiming();
        if (loadSavedGame(world, player, data) != LoadResult::Complete) {
            state.SkipWithError("the load had problems");
            break;
        }
        state.PauseTiming();
        // Only the difference is added, so opens made while the game was built do not count. The
        // sum is later divided by the iterations: three loads of 200 opens add up to 600 and are
        // reported as 200.
        staticQueries += dataFileOpens() - opensBefore;
        // The records go out of scope outside the timing.
        world = GameWorld();
        player = Player();
        // The destructors of `world` and `player` run after this line, inside the timing, but by
        // now both hold empty values.
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    // Every query of the data file the load makes (each weapon, defense and shield it restores, the
    // unit size of each kind of stored item), one open of the file apiece.
    state.counters["staticQueries"] =
        benchmark::Counter(static_cast<double>(staticQueries), benchmark::Counter::kAvgIterations);
    if (directory.logWritten()) {
        state.SkipWithError("HB_Log.txt was written");
    }
    resetGameState();
}

// --- The same rows through the engine alone ---

template <class Row, std::size_t N>
void bindRaw(sqlite3_stmt* insert, const std::array<ColumnField<Row>, N>& columns, const Row& row,
             int index) {
    // The field's type tells which of its member pointers to use. SQLite numbers parameters from 1
    // and the columns count from 0, so column 0 binds to parameter 1.
    for (const ColumnField<Row>& field : columns) {
        const int parameter = field.column + 1;
        switch (field.type) {
            case ColumnType::Integer:
                sqlite3_bind_int(insert, parameter, row.*field.integer);
                break;
            case ColumnType::Int64:
                sqlite3_bind_int64(insert, parameter, row.*field.int64);
                break;
            case ColumnType::Real:
            case ColumnType::IntegerAsReal:
                sqlite3_bind_double(insert, parameter, row.*field.real);
                break;
            case ColumnType::Text: {
                const std::string& text = row.*field.text;
                // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend
                // on how long the row's string lives.
                sqlite3_bind_text(insert, parameter, text.c_str(), static_cast<int>(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            default:
                // The remaining column types have no member in the row: they store the row's
                // position in its list, 0 for the first.
                sqlite3_bind_int(insert, parameter, index);
                break;
        }
    }
}

void BM_RawSqliteWriteSameRows(benchmark::State& state) {
    DataDirectory directory;
    buildLateGame();
    // The rows and the schema are prepared ahead of the loop, so the timing covers only the
    // transaction with its deletes, prepares and inserts.
    const SaveRows rows = lateGameRows();
    sqlite3* db = nullptr;
    sqlite3_open(kSaveDatabasePath, &db);
    sqlite3_exec(db, std::string(saveSchemaText()).c_str(), nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // A single transaction around all tables means one commit to disk instead of one for each
        // insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        forEachSaveTable([&](const auto& table) {
            // Emptying the table first lets each iteration write the same rows again instead of
            // piling them on those of the last one.
            sqlite3_exec(db, ("DELETE FROM " + std::string(table.info.name)).c_str(), nullptr, nullptr,
                         nullptr);
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, std::string(table.info.insertSql).c_str(), -1, &insert, nullptr);
            const auto& list = rows.*table.rows;
            for (std::size_t i = 0; i < list.size(); ++i) {
                bindRaw(insert, table.columns, list[i], static_cast<int>(i));
                sqlite3_step(insert);
                // A stepped statement must be reset before SQLite accepts new bindings for it.
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        });
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    state.counters["rows"] = static_cast<double>(rowsIn(rows));
    resetGameState();
}

// Every column of every row into a row record, as the readers fill them.
template <class Row, std::size_t N>
void readRaw(sqlite3_stmt* select, const std::array<ColumnField<Row>, N>& columns, Row& row) {
    // Columns are fetched by position, so the table's column order in the file must match the
    // `column` numbers.
    for (const ColumnField<Row>& field : columns) {
        switch (field.type) {
            case ColumnType::Integer:
                row.*field.integer = sqlite3_column_int(select, field.column);
                break;
            case ColumnType::Int64:
                row.*field.int64 = sqlite3_column_int64(select, field.column);
                break;
            case ColumnType::Real:
            case ColumnType::IntegerAsReal:
                row.*field.real = static_cast<float>(sqlite3_column_double(select, field.column));
                break;
            case ColumnType::Text:
                // SQLite's text pointer lasts only until the next step; the assignment copies it
                // into the row's own string.
                row.*field.text = reinterpret_cast<const char*>(sqlite3_column_text(select, field.column));
                break;
            // Row positions are not read back, as the order of the list already carries them.
            default:
                break;
        }
    }
}

void BM_RawSqliteReadSameRows(benchmark::State& state) {
    DataDirectory directory;
    buildLateGame();
    {
        DroppedConsole console;
        saveCurrentGame(g_world, g_player, worldGameData());
    }
    std::size_t rowsRead = 0;
    sqlite3* db = nullptr;
    sqlite3_open(kSaveDatabasePath, &db);
    for (auto _ : state) {
        SaveRows rows;
        // One transaction around the selects lets them share a read lock instead of taking and
        // releasing one per table.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        forEachSaveTable([&](const auto& table) {
            sqlite3_stmt* select = nullptr;
            sqlite3_prepare_v2(db, ("SELECT * FROM " + std::string(table.info.name)).c_str(), -1, &select,
                               nullptr);
            auto& list = rows.*table.rows;
            while (sqlite3_step(select) == SQLITE_ROW) {
                // The row is appended empty and filled in place, so no finished record has to be
                // copied into the list.
                readRaw(select, table.columns, list.emplace_back());
            }
            sqlite3_finalize(select);
        });
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        rowsRead = rowsIn(rows);
        state.ResumeTiming();
    }
    sqlite3_close(db);
    state.counters["rows"] = static_cast<double>(rowsRead);
    resetGameState();
}

}  // namespace

// Each benchmark builds its own directory and game and resets the globals at its end, so they can
// run in any order or alone.
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteWriteSameRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteReadSameRows)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
