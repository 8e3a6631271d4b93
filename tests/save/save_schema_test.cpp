// The save file's layout: the readers take every value by column position, so a table whose columns
// are misnamed, missing, reordered or declared with the wrong type breaks loading without a report.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/save_schema.h"
#include "support/fixture_database.h"

namespace {

// Checks the layout of SQLite save databases against one table of expected names and types, in
// three ways: table by table in the shipped empty save, over that file's whole catalogue, and by
// running the schema text on an in-memory database. The actual layout comes from SQLite's own
// table description, reduced to name and type pairs so that it compares directly with the expected
// lists. Connections and statements are held by owning pointers, and a statement has to be
// released before its connection. Helpers that return values report failures without stopping, so
// tests check the connection before using it.
struct ColumnLayout {
    std::string name;
    std::string type;

    // Compares both strings exactly, so case counts: a column declared "integer" differs from
    // "INTEGER" here, although SQLite treats the two alike.
    bool operator==(const ColumnLayout&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ColumnLayout& column) {
    return out << column.name << ' ' << column.type;
}

struct TableLayout {
    std::string name;
    std::vector<ColumnLayout> columns;
};

// Lets the test names show which table failed.
std::ostream& operator<<(std::ostream& out, const TableLayout& table) {
    return out << table.name;
}

// Short makers keep each table of the layout on a few lines: integer, real and text columns.
ColumnLayout I(const char* name) {
    return {name, "INTEGER"};
}
ColumnLayout R(const char* name) {
    return {name, "REAL"};
}
ColumnLayout T(const char* name) {
    return {name, "TEXT"};
}

// The order inside each list is the column position: in Player_Data, ID is 0 and CEXPLvl is 3.
// Table names also become test names, so they must be unique and use only letters, digits and
// underscores. The number of entries is checked too, so a table added to the save file needs its
// entry here.
const std::vector<TableLayout> kSaveTables = {
    {"Player_Data", {I("ID"),      T("Name"),      T("Rank"),          I("CEXPLvl"),   I("Planets_Destroyed"),
                     I("FKills"),  I("DKills"),    I("CKills"),        I("BCKills"),   I("BKills"),
                     I("MKills"),  I("TKills"),    I("CEXP"),          I("CEXPTNL"),   I("Xarn"),
                     I("Rubies"),  I("Diamonds"),  I("Draconic"),      I("Lithium"),   I("Platinum"),
                     I("Uranium"), I("Plutonium"), I("Nuclear_Waste"), T("Affiliated")}},
    {"PShip_Data", {I("ID"),      T("Name"),    T("Class"),    I("TLevel"),   R("SPoints"),
                    R("APoints"), R("HPoints"), R("MSPoints"), R("MAPoints"), R("MHPoints"),
                    I("MInit"),   R("SG2"),     R("MCSpace"),  I("LB"),       I("MT"),
                    I("BH"),      I("RM"),      I("HWB"),      I("WHP"),      I("ULB"),
                    I("UMT"),     I("UBH"),     I("URM"),      I("UHWB"),     I("Max_Weapon_Spreads"),
                    I("SID"),     I("SSID"),    I("STID"),     T("Location")}},
    {"PShip_WSpreads", {I("ID"), T("HPWeapType"), I("Spread_ID")}},
    {"PShip_WHPVect", {I("ID"), I("Weap_ID"), T("Weap_Type")}},
    {"PShip_Inv", {I("TID"), I("SID"), I("IID"), T("IType"), I("IAmount"), R("ISG2")}},
    {"Player_W_Data", {I("ID"), T("Name"), T("Rank"), I("CEXPLvl")}},
    {"PWShip_Data",
     {I("TID"),     I("WID"),     T("Name"),     T("Class"),    I("TLevel"),   R("SPoints"),
      R("APoints"), R("HPoints"), R("MSPoints"), R("MAPoints"), R("MHPoints"), I("MInit"),
      I("LB"),      I("MT"),      I("BH"),       I("RM"),       I("HWB"),      I("WHP"),
      I("ULB"),     I("UMT"),     I("UBH"),      I("URM"),      I("UHWB"),     I("Max_Weapon_Spreads")}},
    {"PWShip_WSpreads", {I("ID"), T("HPWeapType"), I("WID"), I("Spread_ID")}},
    {"PWShip_WHPVect", {I("ID"), I("Weap_ID"), T("Weap_Type"), I("WID")}},
    {"Mission_Data",
     {I("ID"),
      T("Name"),
      T("Description"),
      T("Type"),
      I("CBE_Lvl_Req"),
      T("Ship_Class_Req"),
      T("Item_Req"),
      I("Duration"),
      T("Difficulty"),
      T("Locale_Sector"),
      T("Locale_System"),
      T("Target_Name"),
      T("Target_Ship_Class"),
      I("Bounty"),
      I("Xarn_Reward"),
      I("Ruby_Reward"),
      I("Diamond_Reward"),
      I("Draconic_Reward"),
      I("Lithium_Reward"),
      I("Platinum_Reward"),
      I("Uranium_Reward"),
      I("Plutonium_Reward"),
      I("Nuclear_Waste_Reward"),
      I("CEXP_Reward"),
      T("Item_Reward"),
      I("Mission_State")}},
    {"Relationship_Data", {I("RID"), T("Relation_Name"), I("Relation_Affinity")}},
    {"Generated_Stations",
     {I("ID"), T("Name"), T("Affiliation"), T("Disposition"), I("TLevel"), I("SLevel"),
      R("Max_Player_Storage_Space"), R("Cost_Multiplier")}},
    {"Player_Station_Inv", {I("TID"), I("SID"), I("IID"), I("Number_Of_Items"), T("Type")}},
    {"Generated_Planets",
     {I("ID"), T("Name"), T("Affiliation"), T("Disposition"), T("Race"), I("Player_Owned"), I("Is_Destroyed"),
      R("EKS"), R("Planet_Size"), I("Current_Pop"), I("Max_Pop")}},
    {"Planetary_Defenses", {I("TID"), I("PID"), I("PDID")}},
    {"Planetary_Shields", {I("TID"), I("PID"), I("MID")}},
    {"GP_Belts", {I("TID"), I("BID"), I("PID"), T("BName"), R("BSize"), I("BFull")}},
    {"GPB_Roids",
     {I("AID"), I("BID"), I("PID"), T("AName"), T("ADesc"), R("ASize"), T("OName"), I("AOID"), R("OAmount"),
      I("XPos"), I("YPos"), I("ZPos")}},
    {"Save_Flags", {I("ID"), T("Flag_Name"), I("Flag_Value")}},
};

struct ConnectionCloser {
    // sqlite3_close refuses to close while a statement is still open, so every Statement must be
    // gone before its Connection is.
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Connection openDatabase(const char* path, int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path, &db, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and that handle must be closed
    // too. Taking ownership before looking at the result covers both outcomes and keeps the handle
    // alive for the error message.
    Connection owner(db);
    EXPECT_EQ(result, SQLITE_OK) << path << ": " << sqlite3_errmsg(db);
    // A failed open gives an empty pointer, which callers must test before they query.
    return result == SQLITE_OK ? std::move(owner) : Connection();
}

// Compiles only the first statement in the text. A failure is recorded and an empty Statement
// returned, so callers must check it before stepping.
Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db);
    return Statement(statement);
}

std::string columnText(sqlite3_stmt* statement, int position) {
    // The pointer belongs to the statement and lasts only until the next step or finalize, hence
    // the copy into a string. SQL NULL comes back as a null pointer and becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement, position);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A first-column whole number, e.g. a row count; -1 when the query fails.
long long queryNumber(sqlite3* db, const std::string& sql) {
    Statement statement = prepare(db, sql);
    // A query that succeeds but finds no row also gives -1, so a missing flag cannot be mistaken
    // for one whose value is 0.
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
        return -1;
    }
    return sqlite3_column_int64(statement.get(), 0);
}

struct ColumnInfo {
    ColumnLayout layout;
    bool notNull = false;
    bool hasDefault = false;
    // 0 for a column outside the primary key, otherwise its place within the key, counted from 1.
    int primaryKeyPosition = 0;
};

std::vector<ColumnInfo> tableInfo(sqlite3* db, const std::string& table) {
    std::vector<ColumnInfo> columns;
    Statement statement = prepare(db, "PRAGMA table_info(" + table + ")");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        ColumnInfo column;
        column.layout = {columnText(statement.get(), 1), columnText(statement.get(), 2)};
        column.notNull = sqlite3_column_int(statement.get(), 3) != 0;
        column.hasDefault = sqlite3_column_type(statement.get(), 4) != SQLITE_NULL;
        column.primaryKeyPosition = sqlite3_column_int(statement.get(), 5);
        columns.push_back(column);
    }
    return columns;
}

std::vector<ColumnLayout> layoutOf(sqlite3* db, const std::string& table) {
    std::vector<ColumnLayout> layout;
    for (const ColumnInfo& column : tableInfo(db, table)) {
        layout.push_back(column.layout);
    }
    return layout;
}

std::vector<ColumnLayout> expectedLayout(const std::string& table) {
    for (const TableLayout& candidate : kSaveTables) {
        if (candidate.name == table) {
            return candidate.columns;
        }
    }
    // Without this report, a misspelt name would give an empty list, which would equal the layout
    // of a table that isn't there.
    ADD_FAILURE() << "no layout for " << table;
    return {};
}

std::string readSchemaText() {
    const std::string text = fileBytes(HB_SAVE_SCHEMA_SQL);
    EXPECT_FALSE(text.empty()) << "cannot read " << HB_SAVE_SCHEMA_SQL;
    return text;
}

void runSchema(sqlite3* db, const std::string& schema) {
    char* error = nullptr;
    // Runs every statement in the text in turn and stops at the first error, leaving the earlier
    // ones in effect.
    const int result = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(result, SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must be released with its own function; on success it
    // is null, which sqlite3_free accepts.
    sqlite3_free(error);
}

class EmptySaveFileTable : public testing::TestWithParam<TableLayout> {
  protected:
    // Opened anew for each table's test. Read-only mode makes a missing file fail to open instead
    // of being created empty.
    Connection db = openDatabase(HB_EMPTY_SAVE_DB, SQLITE_OPEN_READONLY);
};

TEST_P(EmptySaveFileTable, HasExactlyItsColumnsInOrderWithoutConstraintsAndNoRows) {
    const TableLayout& table = GetParam();
    ASSERT_TRUE(db);

    // For a missing table this loop runs zero times and passes; the layout comparison after it is
    // what fails.
    for (const ColumnInfo& column : tableInfo(db.get(), table.name)) {
        EXPECT_FALSE(column.notNull) << table.name << '.' << column.layout.name;
        EXPECT_FALSE(column.hasDefault) << table.name << '.' << column.layout.name;
        EXPECT_EQ(column.primaryKeyPosition, 0) << table.name << '.' << column.layout.name;
    }
    EXPECT_EQ(layoutOf(db.get(), table.name), table.columns);

    // A failed count gives -1, so it can't pass for an empty table.
    EXPECT_EQ(queryNumber(db.get(), "SELECT COUNT(*) FROM " + table.name), 0);
}

INSTANTIATE_TEST_SUITE_P(SaveTables, EmptySaveFileTable, testing::ValuesIn(kSaveTables),
                         [](const testing::TestParamInfo<TableLayout>& info) { return info.param.name; });

TEST(EmptySaveFile, HoldsOnlyTheSaveTables) {
    Connection db = openDatabase(HB_EMPTY_SAVE_DB, SQLITE_OPEN_READONLY);
    ASSERT_TRUE(db);
    // The catalogue lists indexes, views and triggers as well as tables, so any of these would
    // raise the count above the 19 expected.
    EXPECT_EQ(queryNumber(db.get(), "SELECT COUNT(*) FROM sqlite_master"),
              static_cast<long long>(kSaveTables.size()));
}

// The saver runs the schema against whatever save file it finds: the text must be repeatable, must
// restore a missing table, and must never touch the rows of a table that is already there.
TEST(SaveSchemaText, RerunKeepsRowsAndRestoresMissingTables) {
    const std::string schema = readSchemaText();
    Connection db = openDatabase(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    ASSERT_TRUE(db);

    runSchema(db.get(), schema);
    runSchema(db.get(),
              "INSERT INTO Player_Data (ID, Name) VALUES (1, 'Vex');"
              "INSERT INTO Save_Flags (ID, Flag_Name, Flag_Value) VALUES (0, 'PSInv', 1);"
              "DROP TABLE GPB_Roids;");
    // The second run meets both cases at once: tables that already hold rows, and GPB_Roids, which
    // was just dropped.
    runSchema(db.get(), schema);

    EXPECT_EQ(queryNumber(db.get(), "SELECT COUNT(*) FROM Player_Data WHERE ID = 1 AND Name = 'Vex'"), 1);
    // The previous check shows that the row survived; this one shows that the rerun added no
    // others.
    EXPECT_EQ(queryNumber(db.get(), "SELECT COUNT(*) FROM Player_Data"), 1);
    EXPECT_EQ(queryNumber(db.get(), "SELECT Flag_Value FROM Save_Flags WHERE Flag_Name = 'PSInv'"), 1);
    EXPECT_EQ(layoutOf(db.get(), "GPB_Roids"), expectedLayout("GPB_Roids"));
}

// The game creates missing tables from the text built into it: it must be the schema file's own.
TEST(SaveSchemaText, TheTextBuiltIntoTheGameIsTheSchemaFile) {
    // Compares the whole text, so even a difference in spacing or line endings fails.
    EXPECT_EQ(saveSchemaText(), readSchemaText());
}

}  // namespace
