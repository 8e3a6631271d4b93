/*
 * Checks where a bug report ends up: in the log file, as a line on the console and in the copy
 * that bugReport() returns. Reports come either from a GameData query that finds no row or
 * straight from logBugReport. The console line is 0 for the report that starts the log and 1 when
 * something already stands at its path. The last two tests put an obstacle at that path first, so
 * the order of preparing, reporting and reading back matters.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/bug_report.h"
#include "data/game_data.h"
#include "data_fixture.h"
#include "support/child_process.h"

namespace {

using LogTest = DataLayerTest;

// Both tables exist but hold no rows, so a query for any id fails for want of a row and not for
// want of a table.
const char* const kTwoTables =
    "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT);"
    "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, Name TEXT);";

TEST_F(LogTest, FirstReportStartsTheLogAndLaterOnesAreAppendedWithSeparatorAndAddress) {
    runOnDataDatabase(kTwoTables);
    GameData data;

    // The first report stands alone, with neither separator nor closing address.
    data.queryTable(7, "Ship_Data", "select from");
    EXPECT_EQ(console(), "0\n");
    EXPECT_EQ(logText(),
              "Bug Name: SQL Code 8\n"
              "\n"
              "Bug Description: No row queried\n"
              "\n"
              "Where Bug Occurred: File: database  Line: 242\n"
              "\n"
              "Timestamp: May 13 2014  03:12:58\n"
              "\n");

    // The two reports differ only in the place they name, 242 for Ship_Data and 484 for
    // Weapon_Data. The timestamp is the same fixed text in both, which lets the whole log be
    // compared exactly.
    data.queryTable(9, "Weapon_Data", "select from");
    EXPECT_EQ(console(), "0\n1\n");
    EXPECT_EQ(logText(),
              "Bug Name: SQL Code 8\n"
              "\n"
              "Bug Description: No row queried\n"
              "\n"
              "Where Bug Occurred: File: database  Line: 242\n"
              "\n"
              "Timestamp: May 13 2014  03:12:58\n"
              "\n"
              "/\n"
              "/\n"
              "\n"
              "Bug Name: SQL Code 8\n"
              "\n"
              "Bug Description: No row queried\n"
              "\n"
              "Where Bug Occurred: File: database  Line: 484\n"
              "\n"
              "Timestamp: May 13 2014  03:12:58\n"
              "\n"
              "Please report this bug at: the Helix Bastion issue tracker!\n"
              "\n");
}

TEST_F(LogTest, TheLastReportIsKeptWithoutALogFileName) {
    logBugReport("SQL Code 5", "No row(s) returned, check for problems", "File: database  Line: 6027",
                 "May 13 2014  03:12:58", kLogFilePath);

    const BugReport& report = bugReport();
    EXPECT_EQ(report.getBugName(), "SQL Code 5");
    EXPECT_EQ(report.getBugDescription(), "No row(s) returned, check for problems");
    EXPECT_EQ(report.getWhereOccurred(), "File: database  Line: 6027");
    EXPECT_EQ(report.getTimestamp(), "May 13 2014  03:12:58");
    // The path went to the call as an argument, but the kept report does not record it.
    EXPECT_EQ(report.logFile, "");
}

TEST_F(LogTest, ALogThatCannotBeOpenedGetsNothingButTheConsoleLineIsPrinted) {
    // A directory cannot be opened for writing by any user, so this failure does not depend on the
    // privileges of the test run.
    std::filesystem::create_directory("HB_Log.txt");

    logBugReport("SQL Code 7", "No column queried", "File: database  Line: 234", "May 13 2014  03:12:58",
                 kLogFilePath);

    EXPECT_EQ(console(), "1\n");
    EXPECT_TRUE(std::filesystem::is_empty("HB_Log.txt"));
}

TEST_F(LogTest, ALogThatCannotBeReadIsAppendedToNotStartedAfresh) {
    { std::ofstream(kLogFilePath) << "earlier report\n"; }
    // Leaves the owner able to write but not to read. The temporary stream above closed at the end
    // of its statement, so its line is already in the file.
    chmod(kLogFilePath, S_IWUSR);

    // As a player, for whom the log's permissions hold.
    const std::string printed = runInChildProcess([this]() -> std::string {
        // The change of user happens in the child, so the parent keeps the rights it needs to
        // restore the file. A non-empty result says why the change failed and becomes the child's
        // answer.
        if (std::string unbound = becomeBoundByPermissions({".", kLogFilePath}); !unbound.empty()) {
            return unbound;
        }
        // If the log were still readable the test would prove nothing; this text then fails the
        // comparison with "1\n" in the parent.
        if (std::ifstream(kLogFilePath)) {
            return "the child can read the log";
        }
        logBugReport("SQL Code 7", "No column queried", "File: database  Line: 234", "May 13 2014  03:12:58",
                     kLogFilePath);
        return console();
    });
    // Must come before logText() below, which has to read the file, and before the skip.
    chmod(kLogFilePath, S_IRUSR | S_IWUSR);
    if (printed.starts_with(kLacksPrivilege)) {
        GTEST_SKIP() << printed
                     << " (CAP_CHOWN, CAP_SETGID or CAP_SETUID is missing), so no log can be made unreadable";
    }

    EXPECT_EQ(printed, "1\n");
    // Losing the first line would mean that an unreadable log had been mistaken for a missing one.
    EXPECT_TRUE(logText().starts_with("earlier report\n/\n/\n\nBug Name: SQL Code 7\n"));
}

}  // namespace
