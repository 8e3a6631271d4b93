/*
 * Checks how static data is read by numeric id and table name through GameData and fetchMessage,
 * and how a missing row, a NULL text or an unreadable table shows itself. QueryTest fills the data
 * file with a few small tables before each test, while MissingDataTest starts without them. A test
 * runs a query, then compares the row lists, foundRow(), errorFlag, the console and the logged
 * reports. The line numbers in the expected reports tell apart the places that report, so moving
 * those places means changing the numbers here.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "data_fixture.h"

namespace {

// The inserts name no columns, so values are matched by position: in Mission_Data the 14th value,
// 500, lands in Xarn. 'Null' in quotes is ordinary text, while message 6 holds a real NULL. The
// ids matter too: ships start at 3, ids 44 and 404 are absent, and the planets are inserted as 3,
// 1, 2 so that id order differs from insertion order.
const char* const kSmallData =
    "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Class TEXT);"
    "INSERT INTO Ship_Data VALUES (3, 'Wasp', 'a small ship', 'Frigate'), (12, 'Hornet', 'a bigger ship',"
    " 'Destroyer');"
    "CREATE TABLE Mission_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, CBE_Lvl_Req INTEGER,"
    " Ship_Class_Req TEXT, Item_Req TEXT, Duration INTEGER, Difficulty TEXT, Locale_Sector TEXT,"
    " Locale_System TEXT, Target_Name TEXT, Target_Ship_Class TEXT, Bounty INTEGER, Xarn INTEGER,"
    " Ruby INTEGER, Diamond INTEGER, Draconic INTEGER, Lithium INTEGER, Platinum INTEGER, Uranium INTEGER,"
    " Plutonium INTEGER, Waste INTEGER, CEXP INTEGER, Item_Reward TEXT, Type TEXT);"
    "INSERT INTO Mission_Data VALUES (1, 'Ore Run', 'Mine ore', 2, 'Null', 'Null', 10, 'Easy', 'Null', "
    "'Null',"
    " 'Null', 'Null', 0, 500, 1, 2, 3, 4, 5, 6, 7, 8, 90, 'W5', 'Mining');"
    "CREATE TABLE Msg_Data (ID INTEGER PRIMARY KEY, Message TEXT);"
    "INSERT INTO Msg_Data VALUES (5, 'That is not an option.'), (6, NULL);"
    "CREATE TABLE Planet_Names (ID INTEGER PRIMARY KEY, Name TEXT);"
    "INSERT INTO Planet_Names VALUES (3, 'Cerulea'), (1, 'Aldor'), (2, 'Brisk');";

class QueryTest : public DataLayerTest {
  protected:
    void SetUp() override {
        // This override replaces the base set-up, so it has to be called explicitly, and before
        // the tables are added.
        DataLayerTest::SetUp();
        runOnDataDatabase(kSmallData);
    }
};

TEST_F(QueryTest, AFoundMissionIsFollowedByAnEmptyRow) {
    GameData data;
    data.queryTable(1, "Mission_Data", "select from");

    // One row found plus the empty row that ends the list. The check is an ASSERT because index 1
    // is read below.
    ASSERT_EQ(data.missionDataRows.size(), 2u);
    EXPECT_TRUE(data.foundRow());
    EXPECT_EQ(data.missionDataRows[0].Name, "Ore Run");
    EXPECT_EQ(data.missionDataRows[0].Xarn_Reward, 500);
    EXPECT_EQ(data.missionDataRows[1].Name, "");
    EXPECT_EQ(data.missionDataRows[1].ID, 0);
    EXPECT_EQ(logText(), "");
}

TEST_F(QueryTest, AMissingMissionLeavesOnlyTheEmptyRowAndTheFlagOfTheClose) {
    GameData data;
    data.queryTable(1, "Mission_Data", "select from");
    // The same object has just found mission 1, so the checks below also prove that none of its
    // values survive a miss.
    data.queryTable(44, "Mission_Data", "select from");

    ASSERT_EQ(data.missionDataRows.size(), 1u);
    EXPECT_FALSE(data.foundRow());
    const MissionDataRow& row = data.missionDataRows[0];
    EXPECT_EQ(row.Name, "");
    EXPECT_EQ(row.Type, "");
    EXPECT_EQ(row.Item_Reward, "");
    EXPECT_EQ(row.CBE_Lvl_Req, 0);
    EXPECT_EQ(row.Xarn_Reward, 0);
    EXPECT_EQ(data.getMissionName(), "");
    EXPECT_EQ(data.getMissionTargetName(), "");
    // A missing row does not show in errorFlag; foundRow() is what tells a caller that nothing was
    // read.
    EXPECT_EQ(data.errorFlag, 0);
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 8", "No row queried", 826}}));
}

TEST_F(QueryTest, FetchMessageReturnsTheTextOfItsNumber) {
    EXPECT_EQ(fetchMessage(5), "That is not an option.");
    // The message list ends with an empty entry, as the mission list does.
    EXPECT_EQ(menuGameData().msgDataTexts, (std::vector<std::string>{"That is not an option.", ""}));
    EXPECT_EQ(console(), "");
    EXPECT_EQ(logText(), "");
}

TEST_F(QueryTest, AMissingMessageIsEmptyAndReportedWithTheEnginesMessage) {
    EXPECT_EQ(fetchMessage(404), "");

    EXPECT_EQ(menuGameData().msgDataTexts, (std::vector<std::string>{""}));
    EXPECT_FALSE(menuGameData().foundRow());
    EXPECT_EQ(console(), "0\n");
    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, "SQL Code 8");
    EXPECT_EQ(reports[0].line, 933);
    // The description here is the engine's own wording, so the test requires some text other than
    // the fixed phrase instead of spelling it out.
    EXPECT_NE(reports[0].description, "No row queried");
    EXPECT_FALSE(reports[0].description.empty());
}

TEST_F(QueryTest, AMessageWithoutTextIsEmptyAndReported) {
    EXPECT_EQ(fetchMessage(6), "");
    // The row exists and just its text is NULL, so an empty message alone does not mean that the
    // id is unknown.
    EXPECT_TRUE(menuGameData().foundRow());
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 6", "Data returned equals NULL", 910}}));
}

TEST_F(QueryTest, ASecondQueryReplacesTheListAndAnUnknownKeyLeavesEveryListAsItWas) {
    GameData data;
    data.queryTable(3, "Ship_Data", "select from");
    data.queryTable(12, "Ship_Data", "select from");
    // Ships get no closing empty row: one match gives a list of exactly one.
    ASSERT_EQ(data.shipDataRows.size(), 1u);
    EXPECT_EQ(data.getShipName(), "Hornet");

    // Table keys are matched with case, although SQLite itself ignores case in table names. An
    // unmatched key clears foundRow() but not the lists, so getShipName() still answers with the
    // earlier ship.
    data.queryTable(3, "ship_data", "select from");
    data.queryTable(3, "Resources", "select from");
    EXPECT_EQ(data.getShipName(), "Hornet");
    EXPECT_FALSE(data.foundRow());
    EXPECT_EQ(logText(), "");
}

// A row the file may rightly lack is an answer, not a fault: only that query keeps it out of the
// log, and a table that cannot be read is reported all the same.
TEST_F(QueryTest, ARowLookedUpIfPresentIsReadOrMissingWithoutAReport) {
    GameData data;
    EXPECT_TRUE(data.queryRowIfPresent(12, "Ship_Data"));
    EXPECT_EQ(data.getShipName(), "Hornet");
    EXPECT_FALSE(data.queryRowIfPresent(44, "Ship_Data"));
    EXPECT_TRUE(data.shipDataRows.empty());
    EXPECT_FALSE(data.queryRowIfPresent(44, "Mission_Data"));
    EXPECT_EQ(console(), "") << "no report, so not its line either";
    EXPECT_FALSE(logWritten());

    // The same absent id asked through queryTable is reported, which shows that the silence above
    // belongs to queryRowIfPresent and not to the id.
    data.queryTable(44, "Ship_Data", "select from");
    EXPECT_FALSE(data.queryRowIfPresent(1, "Equipment_Data"));
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 8", "No row queried", 242},
                                         {"SQL Code 3", "no such table: Equipment_Data", 1512}}));
}

TEST_F(QueryTest, IdZeroReadsTheFirstRowOfTheTable) {
    GameData data;
    // No ship has id 0; the lowest id is 3, the Wasp.
    data.queryTable(0, "Ship_Data", "select from");
    EXPECT_EQ(data.getShipName(), "Wasp");
}

TEST_F(QueryTest, PlanetNamesAreReadWholeInIdOrder) {
    GameData data;
    data.queryTable(0, "Planet_Names", "select from");
    ASSERT_EQ(data.planetNamesRows.size(), 3u);
    EXPECT_EQ(data.planetNamesRows[0].name, "Aldor");
    EXPECT_EQ(data.planetNamesRows[1].name, "Brisk");
    EXPECT_EQ(data.planetNamesRows[2].name, "Cerulea");
    EXPECT_EQ(data.rowsRead, 3);
}

TEST_F(QueryTest, ListPlanetNamesWritesTheNamesOverTheListAndKeepsItsOldEntriesAfterThem) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    // In each case the final length is the old length plus the three names, and the names take the
    // first three places. With {"x", "y"} that makes five entries: x and y are overwritten and the
    // last two are empty. Callers that want just the names should pass an empty list.
    const std::vector<Case> cases = {
        {{}, {"Aldor", "Brisk", "Cerulea"}},
        {{""}, {"Aldor", "Brisk", "Cerulea", ""}},
        {{"x", "y"}, {"Aldor", "Brisk", "Cerulea", "", ""}},
    };
    for (const Case& c : cases) {
        GameData data;
        std::vector<std::string> names = c.before;
        EXPECT_EQ(data.listPlanetNames(names), 3);
        EXPECT_EQ(names, c.after);
        EXPECT_EQ(data.counter, 3);
    }
}

TEST_F(QueryTest, AnEmptyPlanetNamesTableIsReported) {
    // The table stays and loses its rows, so the report is code 8 for no row, not code 3 for a
    // table that cannot be read.
    runOnDataDatabase("DELETE FROM Planet_Names;");
    GameData data;
    std::vector<std::string> names;
    EXPECT_EQ(data.listPlanetNames(names), 0);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 8", "No row queried", 1018}}));
}

TEST_F(QueryTest, EachModulesObjectKeepsItsOwnResults) {
    GameData ships;
    GameData other;
    ships.queryTable(12, "Ship_Data", "select from");
    other.queryTable(3, "Ship_Data", "select from");
    EXPECT_EQ(ships.getShipName(), "Hornet");
    EXPECT_EQ(other.getShipName(), "Wasp");
}

using MissingDataTest = DataLayerTest;

TEST_F(MissingDataTest, WithoutADataFileQueriesReportAndYieldNothing) {
    GameData data;
    data.queryTable(1, "Ship_Data", "select from");

    // SQLite creates an absent file on opening it, so the failure appears as a missing table and
    // not as a failed open.
    EXPECT_TRUE(std::filesystem::exists("hbDatabase.sqlite"));
    EXPECT_TRUE(data.shipDataRows.empty());
    EXPECT_EQ(data.getShipName(), "");
    EXPECT_EQ(data.errorFlag, 0);
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 3", "no such table: Ship_Data", 250}}));
    EXPECT_EQ(fetchMessage(5), "");
    // A table that cannot be read leaves no entry at all, whereas an absent id leaves one empty
    // entry.
    EXPECT_TRUE(menuGameData().msgDataTexts.empty());

    // The mission catalogue keeps its empty row even when the table cannot be read.
    data.queryTable(1, "Mission_Data", "select from");
    ASSERT_EQ(data.missionDataRows.size(), 1u);
    EXPECT_EQ(data.missionDataRows[0].Name, "");
    EXPECT_FALSE(data.foundRow());

    std::vector<std::string> names;
    EXPECT_EQ(data.listPlanetNames(names), 0);
    EXPECT_TRUE(names.empty());
    // Earlier queries in this test have already logged, so just the latest report is compared.
    EXPECT_EQ(loggedReports().back(), (LoggedReport{"SQL Code 3", "no such table: Planet_Names", 1026}));
}

TEST_F(MissingDataTest, ADataFileThatCannotBeOpenedIsReportedAndTheQueryGoesOn) {
    // A directory under the data file's name makes the open itself fail.
    std::filesystem::create_directory("hbDatabase.sqlite");
    GameData data;
    data.queryTable(1, "Ship_Data", "select from");

    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (LoggedReport{"SQL Code 1", "unable to open database file", 23}));
    EXPECT_EQ(reports[1].code, "SQL Code 3");
    EXPECT_EQ(reports[1].line, 250);
    EXPECT_EQ(data.errorFlag, 0) << "the close of the failed connection succeeds";
    // Each of the two reports printed its own line.
    EXPECT_EQ(console(), "0\n1\n");
}

// Saving and loading hold the save file on the data access connection; a static query in the
// middle of them must not quietly close it, whatever the build.
TEST_F(QueryTest, AStaticQueryWhileTheSaveIsOpenIsRefusedLoudlyAndTheSaveStaysOpen) {
    GameData data;
    data.queryTable(3, "Ship_Data", "select from");
    ASSERT_TRUE(data.foundRow());
    Database& db = dataAccessDatabase();
    ErrorFlag flag = 0;
    db.openSaveDatabase(flag);
    // Player_Data is not among the static tables, so counting its row later proves that the
    // connection still has the save open.
    ASSERT_TRUE(db.runScript("CREATE TABLE Player_Data (ID INTEGER); INSERT INTO Player_Data VALUES (1);"));

    data.queryTable(12, "Ship_Data", "select from");
    data.queryTable(1, "Mission_Data", "select from");
    const std::string message = fetchMessage(5);

    EXPECT_TRUE(data.shipDataRows.empty()) << "the earlier result is not left behind";
    ASSERT_EQ(data.missionDataRows.size(), 1u);
    EXPECT_FALSE(data.foundRow());
    // A refusal sets errorFlag to 1, unlike a missing row or table, which leaves it at 0.
    EXPECT_EQ(data.errorFlag, 1);
    EXPECT_EQ(message, "");
    const LoggedReport refused{"SQL Code 1", std::string(kStaticQueryRefused), error_line::kOpenDataDatabase};
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{refused, refused, refused}));
    EXPECT_TRUE(db.holdsSaveDatabase());
    EXPECT_EQ(db.countRows(flag, "Player_Data"), 1);

    db.closeDatabase(flag);
    // Once the save is closed, the same object can query again, so a refusal has no lasting
    // effect.
    data.queryTable(12, "Ship_Data", "select from");
    EXPECT_EQ(data.getShipName(), "Hornet");
}

}  // namespace
