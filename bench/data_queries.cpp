// What a static-data query costs. Every query opens the data database, reads one row and closes
// it again; beside it stand the same select on a connection kept open, prepared afresh or reused.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/game_data.h"
#include "data/message_catalogue.h"

namespace {

// A small data database in a directory of its own, which is the working directory while the
// benchmarks run.
class FixtureDirectory {
  public:
    // The working directory changes before the database is written, because writeDataDatabase
    // opens it by kDataDatabasePath alone, with no directory put in front.
    FixtureDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the buffer it is given, so the pattern has
        // to be writable, and path_ is taken from it only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        path_ = pattern;
        std::filesystem::current_path(path_);
        writeDataDatabase();
    }
    ~FixtureDirectory() {
        // Going back first keeps the process from standing in a directory that is about to be
        // deleted.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

  private:
    static void writeDataDatabase() {
        // The column order is a contract with readShipRow, which reads Ship_Data by position from
        // 0 (ID) to 22 (Plutonium). A column added in the middle shifts every index after it.
        std::string sql =
            "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Class TEXT,"
            " Max_Shield REAL, Max_Armor REAL, Max_Hull REAL, WHP INTEGER, LB INTEGER, MT INTEGER, RM "
            "INTEGER,"
            " HWB INTEGER, BH INTEGER, MInit INTEGER, SG2 REAL, MCSpace REAL, TLevel INTEGER, Xarn INTEGER,"
            " Rubies INTEGER, Diamonds INTEGER, Draconic INTEGER, Uranium INTEGER, Plutonium INTEGER);"
            "CREATE TABLE Msg_Data (ID INTEGER PRIMARY KEY, Message TEXT);";
        // IDs run from 1 to 40 without gaps, and the benchmarks ask for id % 40 + 1: 39 gives 40,
        // then 40 gives 1 again. Changing the count here means changing that modulus too, or some
        // lookups find no row.
        for (int id = 1; id <= 40; ++id) {
            const std::string n = std::to_string(id);
            sql +=
                "INSERT INTO Ship_Data VALUES (" + n + ", 'Ship " + n +
                "', 'A hull of the fleet', 'Frigate', 100.0, 200.0, 300.0, 4, 2, 1, 0, 0, 1, 12, 50.0, 80.0,"
                " 1, 1000, 10, 5, 0, 0, 0);"
                "INSERT INTO Msg_Data VALUES (" +
                n + ", 'Message number " + n + " of the catalogue');";
        }
        sqlite3* db = nullptr;
        sqlite3_open(kDataDatabasePath, &db);
        // sqlite3_exec runs the statements one after another and stops at the first error, so this
        // single result covers both tables and all the inserts.
        const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        // Closed before the result is looked at, so the throw below leaves no connection open.
        sqlite3_close(db);
        if (result != SQLITE_OK) {
            throw std::runtime_error("cannot write the fixture database");
        }
    }

    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Call this only right after a step that returned SQLITE_ROW. The text pointers belong to the
// statement and hold until its next step, reset or finalize.
void readShipRow(sqlite3_stmt* statement, ShipDataRow& row) {
    row.ID = sqlite3_column_int(statement, 0);
    row.name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    row.description = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
    row.shipClass = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
    row.maxShield = static_cast<float>(sqlite3_column_double(statement, 4));
    row.maxArmor = static_cast<float>(sqlite3_column_double(statement, 5));
    row.maxHull = static_cast<float>(sqlite3_column_double(statement, 6));
    row.WHP = sqlite3_column_int(statement, 7);
    row.LB = sqlite3_column_int(statement, 8);
    row.MT = sqlite3_column_int(statement, 9);
    row.RM = sqlite3_column_int(statement, 10);
    row.HWB = sqlite3_column_int(statement, 11);
    row.BH = sqlite3_column_int(statement, 12);
    row.MInit = sqlite3_column_int(statement, 13);
    row.SG2 = static_cast<float>(sqlite3_column_double(statement, 14));
    row.MCSpace = static_cast<float>(sqlite3_column_double(statement, 15));
    row.TLevel = sqlite3_column_int(statement, 16);
    row.xarnCost = sqlite3_column_int(statement, 17);
    row.rubyCost = sqlite3_column_int(statement, 18);
    row.diamondCost = sqlite3_column_int(statement, 19);
    row.draconicCost = sqlite3_column_int(statement, 20);
    row.uraniumCost = sqlite3_column_int(statement, 21);
    row.plutoniumCost = sqlite3_column_int(statement, 22);
}

void queryTableSingleRow(benchmark::State& state) {
    // Declared before the GameData, so the directory is removed only after that object is gone.
    FixtureDirectory fixture;
    GameData data;
    int id = 0;
    for (auto _ : state) {
        data.queryTable(id % 40 + 1, "Ship_Data", kSelectFromMode);
        // Handing the result to DoNotOptimize keeps the compiler from dropping work whose outcome
        // is otherwise unused.
        benchmark::DoNotOptimize(data.getShipName());
        ++id;
    }
    // Checked after the loop, so the test adds nothing to the measured time.
    if (!data.foundRow() || data.errorFlag != 0) {
        state.SkipWithError("the query failed");
    }
}
BENCHMARK(queryTableSingleRow);

void fetchMessageByNumber(benchmark::State& state) {
    FixtureDirectory fixture;
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fetchMessage(id % 40 + 1));
        ++id;
    }
    if (!menuGameData().foundRow()) {
        state.SkipWithError("the message was not found");
    }
}
BENCHMARK(fetchMessageByNumber);

void selectOnOpenConnection(benchmark::State& state) {
    FixtureDirectory fixture;
    sqlite3* db = nullptr;
    // Opening happens once, outside the timing. Each iteration still builds the query text,
    // prepares, steps and finalizes, so the gap to reusedStatementOnOpenConnection is largely the
    // cost of preparing.
    sqlite3_open(kDataDatabasePath, &db);
    ShipDataRow row;
    int id = 0;
    for (auto _ : state) {
        const std::string query = "Select * From Ship_Data Where ID = " + std::to_string(id % 40 + 1);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()), &statement, nullptr);
        // One step is enough, since ID is the primary key and matches one row at most.
        if (sqlite3_step(statement) == SQLITE_ROW) {
            readShipRow(statement, row);
        }
        // Each iteration prepares a new statement, so each must finalize its own; sqlite3_close
        // refuses to close a connection that still has statements.
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(row.name);
        ++id;
    }
    sqlite3_close(db);
}
BENCHMARK(selectOnOpenConnection);

void reusedStatementOnOpenConnection(benchmark::State& state) {
    FixtureDirectory fixture;
    sqlite3* db = nullptr;
    sqlite3_open(kDataDatabasePath, &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "Select * From Ship_Data Where ID = ?", -1, &statement, nullptr);
    ShipDataRow row;
    int id = 0;
    for (auto _ : state) {
        // Bind parameters count from 1, while the result columns in readShipRow count from 0.
        sqlite3_bind_int(statement, 1, id % 40 + 1);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            readShipRow(statement, row);
        }
        // A statement that has been stepped must be reset before it can be bound again, or the
        // next sqlite3_bind_int fails. The reset also ends the read, so no lock is held between
        // iterations.
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(row.name);
        ++id;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(reusedStatementOnOpenConnection);

}  // namespace

BENCHMARK_MAIN();
