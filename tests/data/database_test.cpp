#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "data/database.h"
#include "data_fixture.h"

namespace {

using DatabaseTest = DataLayerTest;

struct SelectQueryCase {
    int id;
    std::string mode;
    std::string expected;
};

class BuildSelectQueryTest : public ::testing::TestWithParam<SelectQueryCase> {};

TEST_P(BuildSelectQueryTest, BuildsTheQueryOnlyForIdsFromZeroAndTheExactMode) {
    const SelectQueryCase& c = GetParam();
    Database db;
    db.selectQuery = "previous query";
    db.setTableName("Ship_Data");

    db.buildSelectQuery(c.id, c.mode);

    EXPECT_EQ(db.selectQuery, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildSelectQueryTest,
                         ::testing::Values(SelectQueryCase{5, "select from",
                                                           "Select * From Ship_Data Where ID = 5"},
                                           SelectQueryCase{2147483647, "select from",
                                                           "Select * From Ship_Data Where ID = 2147483647"},
                                           SelectQueryCase{0, "select from", "Select * From Ship_Data"},
                                           SelectQueryCase{-1, "select from", "previous query"},
                                           SelectQueryCase{5, "Select From", "previous query"},
                                           SelectQueryCase{5, "select from ", "previous query"},
                                           SelectQueryCase{0, "", "previous query"}));

TEST_F(DatabaseTest, CountRowsCountsAndReportsAMissingTableWithTheFlagLeftByTheFinalize) {
    runOnDataDatabase(
        "CREATE TABLE Empty (ID INTEGER PRIMARY KEY);"
        "CREATE TABLE Three (ID INTEGER PRIMARY KEY); INSERT INTO Three VALUES (1), (2), (3);");
    Database db;
    ErrorFlag flag = 1;
    db.openDataDatabase(flag);

    flag = 1;
    EXPECT_EQ(db.countRows(flag, "Empty"), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.countRows(flag, "Three"), 3);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(loggedReports().empty());

    flag = 1;
    EXPECT_EQ(db.countRows(flag, "Missing"), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(
        loggedReports(),
        (std::vector<LoggedReport>{{"SQL Code 3", "no such table: Missing", error_line::kCountRowsPrepare}}));
    EXPECT_EQ(db.auxQuery, "Select Count(*) From Missing");
    EXPECT_EQ(console(), "0\n");
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, ACountThatGivesNoRowIsReportedWithoutTheFlagAndItsFinalizeFollows) {
    // Counting this view fails in the step: no row comes back, and the finalize repeats the error.
    runOnDataDatabase("CREATE VIEW Failing AS SELECT 1 WHERE abs(-9223372036854775808) > 0;");
    Database db;
    ErrorFlag flag = 0;
    db.openDataDatabase(flag);

    EXPECT_EQ(db.countRows(flag, "Failing"), 0);

    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (LoggedReport{"SQL Code 5", "No row(s) returned, check for problems",
                                        error_line::kCountRowsNoRow}));
    EXPECT_EQ(reports[1].code, "SQL Code 3");
    EXPECT_EQ(reports[1].line, error_line::kFinalizeStatement);
    EXPECT_EQ(flag, 1);
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, DeleteAllRowsEmptiesTheTableAndReportsWhatTheFinalizeReturns) {
    runOnDataDatabase(
        "CREATE TABLE Rows (ID INTEGER PRIMARY KEY); INSERT INTO Rows VALUES (1), (2);"
        "CREATE TABLE Kept (ID INTEGER PRIMARY KEY); INSERT INTO Kept VALUES (1);"
        "CREATE TRIGGER KeepRows BEFORE DELETE ON Kept BEGIN SELECT RAISE(ABORT, 'rows are kept'); END;");
    Database db;
    ErrorFlag flag = 1;
    db.openDataDatabase(flag);

    db.deleteAllRows(flag, "Rows");
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.countRows(flag, "Rows"), 0);
    EXPECT_TRUE(loggedReports().empty());

    db.deleteAllRows(flag, "Missing");
    EXPECT_EQ(flag, 0) << "the finalize after the failed prepare succeeds";

    // The failed step is not looked at, but its error comes back from the finalize.
    db.deleteAllRows(flag, "Kept");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 3", "no such table: Missing", error_line::kDeleteAllRows},
                                         {"SQL Code 3", "rows are kept", error_line::kFinalizeStatement}}));
    EXPECT_EQ(db.countRows(flag, "Kept"), 1);
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, AFailedOpenIsReportedAndTheNextCloseReleasesTheConnection) {
    std::filesystem::create_directory(kDataDatabasePath);
    std::filesystem::create_directory(kSaveDatabasePath);
    Database db;
    ErrorFlag flag = 0;

    db.openDataDatabase(flag);
    EXPECT_EQ(flag, 1);
    db.openSaveDatabase(flag);
    EXPECT_EQ(flag, 1);
    db.closeDatabase(flag);
    EXPECT_EQ(flag, 0);

    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{
                  {"SQL Code 1", "unable to open database file", error_line::kOpenDataDatabase},
                  {"SQL Code 1", "unable to open database file", error_line::kOpenSaveDatabase}}));
    EXPECT_EQ(console(), "0\n1\n");
}

TEST_F(DatabaseTest, OperationsAfterACloseAreReportedAndNeverUseTheClosedConnection) {
    runOnDataDatabase("CREATE TABLE Rows (ID INTEGER PRIMARY KEY); INSERT INTO Rows VALUES (1);");
    Database db;
    ErrorFlag flag = 1;
    db.openDataDatabase(flag);
    db.closeDatabase(flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(db.connection.get(), nullptr);

    EXPECT_EQ(db.countRows(flag, "Rows"), 0);
    db.deleteAllRows(flag, "Rows");
    db.closeDatabase(flag);
    EXPECT_EQ(flag, 0) << "closing with nothing open succeeds";

    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, "SQL Code 3");
    EXPECT_EQ(reports[0].line, error_line::kCountRowsPrepare);
    EXPECT_EQ(reports[1].line, error_line::kDeleteAllRows);
    EXPECT_FALSE(reports[0].description.empty());

    // The rows are still there for a connection that opens again.
    db.openDataDatabase(flag);
    EXPECT_EQ(db.countRows(flag, "Rows"), 1);
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, OpeningAgainReplacesTheConnectionItHeld) {
    runOnDataDatabase("CREATE TABLE Data (ID INTEGER PRIMARY KEY);");
    Database db;
    ErrorFlag flag = 1;
    db.openDataDatabase(flag);
    db.openSaveDatabase(flag);
    ASSERT_EQ(flag, 0);

    // The save database is the one open now: the data table is not in it.
    EXPECT_EQ(db.countRows(flag, "Data"), 0);
    ASSERT_EQ(loggedReports().size(), 1u);
    db.openDataDatabase(flag);
    EXPECT_EQ(db.countRows(flag, "Data"), 0);
    EXPECT_EQ(loggedReports().size(), 1u);
    db.closeDatabase(flag);
    EXPECT_EQ(flag, 0);
}

TEST_F(DatabaseTest, AMissingFileIsCreatedEmptyByTheOpen) {
    Database db;
    ErrorFlag flag = 1;
    db.openSaveDatabase(flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.countRows(flag, "Player_Data"), 0);
    db.closeDatabase(flag);

    EXPECT_TRUE(std::filesystem::exists(kSaveDatabasePath));
    EXPECT_EQ(loggedReports().size(), 1u);
}

}  // namespace
