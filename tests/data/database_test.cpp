/*
 * Runs the Database class against real SQLite files made in the working directory and checks its
 * results together with its error reports. An operation that takes an ErrorFlag signals failure
 * with 1, and the log tells which step failed; countRows also keeps its cause in lastCountFailure.
 * Tests usually create a file, open it, run operations and close it. Because a later step such as
 * the finalize can set or clear the flag again, many tests check flag and log side by side. The
 * second half covers prepared statements and transactions over one connection that its fixture
 * keeps open.
 */
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "data_fixture.h"

namespace {

using DatabaseTest = DataLayerTest;

struct SelectQueryCase {
    int id;
    std::string mode;
    // "previous query" here means that the call must leave the old query untouched.
    std::string expected;
};

// Building a query needs no file, so this suite does without the fixture of the other tests.
class BuildSelectQueryTest : public ::testing::TestWithParam<SelectQueryCase> {};

TEST_P(BuildSelectQueryTest, BuildsTheQueryOnlyForIdsFromZeroAndTheExactMode) {
    const SelectQueryCase& c = GetParam();
    Database db;
    // Starting from a recognisable text shows a refused call as no change, which an empty start
    // could not tell from a cleared query.
    db.selectQuery = "previous query";
    db.setTableName("Ship_Data");

    db.buildSelectQuery(c.id, c.mode);

    EXPECT_EQ(db.selectQuery, c.expected);
}

// Id 0 drops the Where clause and selects the whole table, and 2147483647 is the largest 32-bit
// id. The mode must match exactly: a capital letter or a trailing space is enough to have the call
// ignored.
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

TEST_F(DatabaseTest, CountRowsCountsAndKeepsTheFailureOfAMissingTable) {
    runOnDataDatabase(
        "CREATE TABLE Empty (ID INTEGER PRIMARY KEY);"
        "CREATE TABLE Three (ID INTEGER PRIMARY KEY); INSERT INTO Three VALUES (1), (2), (3);");
    Database db;
    ErrorFlag flag = 1;
    db.openDataDatabase(flag);

    // Set to 1 again so that the 0 below can only come from the count.
    flag = 1;
    EXPECT_EQ(db.countRows(flag, "Empty"), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.countRows(flag, "Three"), 3);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.lastCountFailure(), CountFailure::None);
    EXPECT_TRUE(loggedReports().empty());

    // The result is 0 for a missing table just as for an empty one; a caller must look at the flag
    // or at lastCountFailure to tell them apart.
    EXPECT_EQ(db.countRows(flag, "Missing"), 0);
    EXPECT_EQ(flag, 1) << "the finalize of the statement never prepared does not clear it";
    EXPECT_EQ(db.lastCountFailure(), CountFailure::NoSuchTable);
    EXPECT_EQ(
        loggedReports(),
        (std::vector<LoggedReport>{{"SQL Code 3", "no such table: Missing", error_line::kCountRowsPrepare}}));
    EXPECT_EQ(db.auxQuery, "Select Count(*) From Missing");
    EXPECT_EQ(console(), "0\n");

    EXPECT_EQ(db.countRows(flag, "Three"), 3);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(db.lastCountFailure(), CountFailure::None) << "each count tells of itself";
    db.closeDatabase(flag);
}

struct SaveFileCase {
    std::string name;
    // Runs inside the test body and not when the cases are listed, since the listing happens
    // before the test has its own working directory.
    std::function<void()> make;  // lays "hbSave.sqlite" into the working directory, or not
    CountFailure failure;
    std::string description;  // of the logged report
};

// Lets GoogleTest print a failing case by its name instead of by the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SaveFileCase& file) {
    return out << file.name;
}

// What another program may leave where the save file belongs.
const char* const kTextNotADatabase = "not a database, only text that another program left here\n";

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside that of DatabaseTest.
class CountOnSaveFileTest : public DatabaseTest, public ::testing::WithParamInterface<SaveFileCase> {};

// A file without the table holds no saved game; a file that is there but cannot be read as a
// database is another matter, and the count tells the two apart by the engine's result.
TEST_P(CountOnSaveFileTest, TellsAMissingTableFromAFileThatCannotBeRead) {
    GetParam().make();
    Database db;
    ErrorFlag flag = 0;
    db.openSaveDatabase(flag);
    // The open succeeds even on a damaged file, because SQLite does not read the content until the
    // first statement needs it. The error therefore shows up in the prepare of the count.
    ASSERT_EQ(flag, 0);

    EXPECT_EQ(db.countRows(flag, "Player_Data"), 0);

    EXPECT_EQ(flag, 1);
    EXPECT_EQ(db.lastCountFailure(), GetParam().failure);
    EXPECT_EQ(
        loggedReports(),
        (std::vector<LoggedReport>{{"SQL Code 3", GetParam().description, error_line::kCountRowsPrepare}}));
    db.closeDatabase(flag);
    EXPECT_EQ(flag, 0);
}

// SQLite takes a file of zero bytes for a valid database without tables, so the empty file belongs
// with the missing tables and not with the unreadable files.
INSTANTIATE_TEST_SUITE_P(
    Files, CountOnSaveFileTest,
    ::testing::Values(
        SaveFileCase{"NoFileTheOpenMakesOne", [] {}, CountFailure::NoSuchTable, "no such table: Player_Data"},
        SaveFileCase{"AnEmptyFile", [] { writeFileBytes(kSaveDatabasePath, ""); }, CountFailure::NoSuchTable,
                     "no such table: Player_Data"},
        SaveFileCase{"ADatabaseOfOtherTables",
                     [] { runOnDatabase(kSaveDatabasePath, "CREATE TABLE Notes (Text);"); },
                     CountFailure::NoSuchTable, "no such table: Player_Data"},
        SaveFileCase{"TextInPlaceOfADatabase", [] { writeFileBytes(kSaveDatabasePath, kTextNotADatabase); },
                     CountFailure::Unreadable, "file is not a database"},
        SaveFileCase{
            "ADatabaseWhoseFirstPageIsDamaged",
            [] {
                runOnDatabase(kSaveDatabasePath, "CREATE TABLE Player_Data (ID INTEGER, Name TEXT);");
                // Opening for both reading and writing keeps the existing content; an output
                // stream alone would truncate the file.
                std::fstream file(kSaveDatabasePath, std::ios::binary | std::ios::in | std::ios::out);
                // The header fills bytes 0 to 99 and stays intact, so the file is still recognised
                // as a database. Bytes 100 to 499 are overwritten, which gives "malformed" instead
                // of "not a database".
                file.seekp(100);  // past the file header, into the table list
                file << std::string(400, '\xff');
            },
            CountFailure::Unreadable, "database disk image is malformed"}),
    [](const ::testing::TestParamInfo<SaveFileCase>& info) { return info.param.name; });

TEST_F(DatabaseTest, ACountWhileAnotherConnectionHoldsTheFileIsAFileThatCannotBeRead) {
    runOnDatabase(kSaveDatabasePath,
                  "CREATE TABLE Player_Data (ID INTEGER); INSERT INTO Player_Data VALUES (1);");
    Database writer;
    ErrorFlag flag = 0;
    writer.openSaveDatabase(flag);
    // The exclusive lock keeps other connections even from reading. The count needs the table list
    // to prepare its statement, so it already fails there.
    ASSERT_TRUE(writer.runScript("BEGIN EXCLUSIVE"));
    Database db;
    db.openSaveDatabase(flag);

    EXPECT_EQ(db.countRows(flag, "Player_Data"), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(db.lastCountFailure(), CountFailure::Unreadable);
    EXPECT_EQ(
        loggedReports(),
        (std::vector<LoggedReport>{{"SQL Code 3", "database is locked", error_line::kCountRowsPrepare}}));

    ASSERT_TRUE(writer.runScript("ROLLBACK"));
    // The same connection succeeds once the lock is gone, without being opened again: the failure
    // belonged to the moment and not to the file.
    EXPECT_EQ(db.countRows(flag, "Player_Data"), 1);
    EXPECT_EQ(db.lastCountFailure(), CountFailure::None);
    db.closeDatabase(flag);
    writer.closeDatabase(flag);
}

// The smallest 64-bit integer has no positive counterpart, so SQLite raises an overflow error when
// abs is evaluated. The view itself is valid, which lets the prepare succeed and moves the failure
// to the step.
TEST_F(DatabaseTest, ACountThatGivesNoRowIsReportedWithoutTheFlagAndItsFinalizeFollows) {
    // Counting this view fails in the step: no row comes back, and the finalize repeats the error.
    runOnDataDatabase("CREATE VIEW Failing AS SELECT 1 WHERE abs(-9223372036854775808) > 0;");
    Database db;
    ErrorFlag flag = 0;
    db.openDataDatabase(flag);

    EXPECT_EQ(db.countRows(flag, "Failing"), 0);

    const std::vector<LoggedReport> reports = loggedReports();
    // Stops the test before the indexing below if a report is missing.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (LoggedReport{"SQL Code 5", "No row(s) returned, check for problems",
                                        error_line::kCountRowsNoRow}));
    EXPECT_EQ(reports[1].code, "SQL Code 3");
    EXPECT_EQ(reports[1].line, error_line::kFinalizeStatement);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(db.lastCountFailure(), CountFailure::Unreadable);
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, DeleteAllRowsEmptiesTheTableAndReportsWhatTheFinalizeReturns) {
    // The trigger on Kept aborts each delete while it runs, so that statement prepares well and
    // fails only in its step.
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

    // Here the log is the only trace of the failure, as the flag ends at 0.
    db.deleteAllRows(flag, "Missing");
    EXPECT_EQ(flag, 0) << "the finalize after the failed prepare succeeds";

    // The failed step is not looked at, but its error comes back from the finalize.
    db.deleteAllRows(flag, "Kept");
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 3", "no such table: Missing", error_line::kDeleteAllRows},
                                         {"SQL Code 3", "rows are kept", error_line::kFinalizeStatement}}));
    // The aborted delete was undone, so the row is still counted.
    EXPECT_EQ(db.countRows(flag, "Kept"), 1);
    db.closeDatabase(flag);
}

TEST_F(DatabaseTest, AFailedOpenIsReportedAndTheNextCloseReleasesTheConnection) {
    // Directories in place of both files make the opens fail whatever rights the test runs with.
    std::filesystem::create_directory(kDataDatabasePath);
    std::filesystem::create_directory(kSaveDatabasePath);
    Database db;
    ErrorFlag flag = 0;

    db.openDataDatabase(flag);
    EXPECT_EQ(flag, 1);
    db.openSaveDatabase(flag);
    EXPECT_EQ(flag, 1);
    // SQLite can hand back a connection even when the open fails, and that one still has to be
    // closed. Closing it succeeds and clears the flag.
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

    // Each call without a connection is reported at its own prepare line, which is how the two
    // reports are told apart below.
    EXPECT_EQ(db.countRows(flag, "Rows"), 0);
    db.deleteAllRows(flag, "Rows");
    db.closeDatabase(flag);
    EXPECT_EQ(flag, 0) << "closing with nothing open succeeds";

    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].code, "SQL Code 3");
    EXPECT_EQ(reports[0].line, error_line::kCountRowsPrepare);
    EXPECT_EQ(reports[1].line, error_line::kDeleteAllRows);
    // Only some text is required here; its wording is not part of the check.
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
    // There is no close in between: the second open itself has to let go of the first connection.
    db.openSaveDatabase(flag);
    ASSERT_EQ(flag, 0);

    // The save database is the one open now: the data table is not in it.
    EXPECT_EQ(db.countRows(flag, "Data"), 0);
    ASSERT_EQ(loggedReports().size(), 1u);
    db.openDataDatabase(flag);
    EXPECT_EQ(db.countRows(flag, "Data"), 0);
    // Both counts give 0, but only the first for a missing table. An unchanged number of reports
    // shows that the empty table was found and the data database is open again.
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
    // The one report is that of the missing table; creating the file is not reported as an error.
    EXPECT_EQ(loggedReports().size(), 1u);
}

// --- Statements run through the Database: binding, stepping, transactions ---

class StatementTest : public DatabaseTest {
  protected:
    void SetUp() override {
        // The base comes first because the database file has to land in the working directory it
        // prepares; only then can the connection be opened.
        DatabaseTest::SetUp();
        runOnDataDatabase("CREATE TABLE Bound (Number INTEGER, Big INTEGER, Ratio REAL, Label TEXT);");
        db.openDataDatabase(flag);
    }
    void TearDown() override {
        // Reverses SetUp, closing the connection before the base tears down its surroundings.
        db.closeDatabase(flag);
        DatabaseTest::TearDown();
    }

    // A failed assertion leaves only this helper and not the calling test, though the test is
    // still marked as failed. Parameters are numbered from 1, while the columns read back below
    // are numbered from 0.
    void insertRow(int number, std::int64_t big, float ratio, std::string_view label) {
        Statement insert;
        ASSERT_TRUE(db.prepare(insert, "INSERT INTO Bound VALUES (?, ?, ?, ?)"));
        ASSERT_TRUE(db.bindInt(insert, 1, number));
        ASSERT_TRUE(db.bindInt64(insert, 2, big));
        ASSERT_TRUE(db.bindReal(insert, 3, ratio));
        ASSERT_TRUE(db.bindText(insert, 4, label));
        ASSERT_EQ(db.step(insert), StepResult::Done);
    }

    // countRows puts the table name unquoted behind "Select Count(*) From ", so a condition can
    // ride along with it. countOf("1") runs "Select Count(*) From Bound WHERE 1" and counts every
    // row.
    int countOf(const std::string& where) { return db.countRows(flag, "Bound WHERE " + where); }

    Database db;
    ErrorFlag flag = 0;
};

TEST_F(StatementTest, BoundValuesComeBackExactlyAndAnEmptyTextIsNeverNull) {
    // Spliced into the SQL, these quotes and the semicolon would break or end the statement; as a
    // bound value they are plain text.
    const std::string hostile = "O'Neil\";DROP TABLE Bound;--";
    // 9000000000 does not fit in 32 bits, so a narrowing anywhere on the way would show. 0.1f
    // survives exactly, because widening a float to the stored double and narrowing it back loses
    // nothing.
    insertRow(-7, 9000000000LL, 0.1f, hostile);
    // A default string_view has a null data pointer, and SQLite stores NULL when given a null
    // pointer as text. The typeof count of 2 below shows that this row holds text all the same.
    insertRow(0, 0, 0.0f, std::string_view());

    ASSERT_TRUE(db.prepare(db.selectStatement, "SELECT * FROM Bound"));
    ASSERT_EQ(db.step(db.selectStatement), StepResult::Row);
    db.columnCount = db.countColumns(db.selectStatement);
    EXPECT_EQ(db.columnCount, 4);
    EXPECT_EQ(db.readIntColumn(0), -7);
    EXPECT_EQ(db.readInt64Column(1), 9000000000LL);
    EXPECT_EQ(db.readRealColumn(2), 0.1f);
    std::string label;
    db.readTextColumn(3, label, flag, 1);
    EXPECT_EQ(label, hostile);
    ASSERT_EQ(db.step(db.selectStatement), StepResult::Row);
    ASSERT_EQ(db.step(db.selectStatement), StepResult::Done);
    db.finalizeStatement(db.selectStatement, flag);

    EXPECT_EQ(countOf("typeof(Label) = 'text'"), 2);
    EXPECT_TRUE(loggedReports().empty());
}

TEST_F(StatementTest, AResetStatementRunsAgainWithNewValuesAndAFailedStepIsTold) {
    runOnDataDatabase(
        "CREATE TRIGGER NoNines BEFORE INSERT ON Bound WHEN NEW.Number = 9 BEGIN SELECT RAISE(ABORT, "
        "'nine'); "
        "END;");
    Statement insert;
    ASSERT_TRUE(db.prepare(insert, "INSERT INTO Bound (Number) VALUES (?)"));
    for (int number : {1, 2}) {
        ASSERT_TRUE(db.bindInt(insert, 1, number));
        EXPECT_EQ(db.step(insert), StepResult::Done);
        // SQLite refuses new values for a statement that has been stepped until it is reset, so
        // the next round depends on this call.
        EXPECT_TRUE(db.resetStatement(insert));
    }
    ASSERT_TRUE(db.bindInt(insert, 1, 9));
    EXPECT_EQ(db.step(insert), StepResult::Failed);
    // Read directly after the failed step, since a later call on the connection replaces the
    // message.
    EXPECT_EQ(db.engineMessage(), "nine");
    EXPECT_FALSE(db.bindInt(insert, 5, 1)) << "there is no fifth parameter";
    EXPECT_FALSE(db.prepare(insert, "INSERT INTO Nowhere VALUES (1)"));
    // Rows 1 and 2 remain; the trigger aborted the insert of 9, and the calls after it added
    // nothing.
    EXPECT_EQ(countOf("1"), 2);
}

TEST_F(StatementTest, ATransactionLeftWithoutACommitTakesBackAllItDid) {
    {
        // The inner block ends the transaction before the counts below, as its destructor does the
        // rolling back.
        Transaction transaction(db);
        ASSERT_TRUE(transaction.isOpen());
        insertRow(1, 1, 1.0f, "gone");
        ASSERT_TRUE(db.runScript("DELETE FROM Bound; CREATE TABLE AlsoGone (ID INTEGER);"));
    }
    EXPECT_EQ(countOf("1"), 0);
    // SQLite undoes a CREATE TABLE along with the row changes, so the table's entry must be gone
    // from sqlite_master too.
    EXPECT_EQ(db.countRows(flag, "sqlite_master WHERE name = 'AlsoGone'"), 0);

    {
        Transaction transaction(db);
        insertRow(2, 2, 2.0f, "kept");
        EXPECT_TRUE(transaction.commit());
        // Once committed, the transaction is no longer open, and its destructor leaves the row in
        // place.
        EXPECT_FALSE(transaction.isOpen());
    }
    EXPECT_EQ(countOf("Label = 'kept'"), 1);
}

TEST_F(StatementTest, NoTransactionBeginsWhileAnotherConnectionIsWriting) {
    Database other;
    ErrorFlag otherFlag = 0;
    other.openDataDatabase(otherFlag);
    // Declared after its connection and therefore destroyed before it, so the transaction can
    // still end on a live connection.
    Transaction writing(other);
    ASSERT_TRUE(writing.isOpen());

    // The refusal comes at the start, so beginning a transaction has to claim the write lock at
    // once. A deferred BEGIN would succeed here and fail only at the first write.
    Transaction blocked(db);
    EXPECT_FALSE(blocked.isOpen());
    EXPECT_FALSE(blocked.commit());
}

TEST_F(StatementTest, TheDatabaseKnowsWhenItHoldsTheSaveFile) {
    EXPECT_FALSE(db.holdsSaveDatabase());
    db.openSaveDatabase(flag);
    EXPECT_TRUE(db.holdsSaveDatabase());
    db.closeDatabase(flag);
    EXPECT_FALSE(db.holdsSaveDatabase());

    // The earlier open created the file, and a directory cannot be made under a name that is
    // taken.
    std::filesystem::remove(kSaveDatabasePath);
    std::filesystem::create_directory(kSaveDatabasePath);
    db.openSaveDatabase(flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(db.holdsSaveDatabase()) << "a failed open holds no file";
}

}  // namespace
