#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/bug_report.h"
#include "data/game_data.h"
#include "data_fixture.h"

namespace {

using LogTest = DataLayerTest;

const char* const kTwoTables =
    "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT);"
    "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, Name TEXT);";

TEST_F(LogTest, FirstReportStartsTheLogAndLaterOnesAreAppendedWithSeparatorAndAddress) {
    runOnDataDatabase(kTwoTables);
    GameData data;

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
    EXPECT_EQ(report.logFile, "");
}

TEST_F(LogTest, ALogThatCannotBeOpenedGetsNothingButTheConsoleLineIsPrinted) {
    std::filesystem::create_directory("HB_Log.txt");

    logBugReport("SQL Code 7", "No column queried", "File: database  Line: 234", "May 13 2014  03:12:58",
                 kLogFilePath);

    EXPECT_EQ(console(), "1\n");
    EXPECT_TRUE(std::filesystem::is_empty("HB_Log.txt"));
}

// Runs `report` in a child process for whom the permissions of the log hold, and returns what
// `report` returns (what the child printed on the console), or why the child could not run it.
// Root reads every file whatever its permissions, so a child of root first becomes the user
// nobody, who is given the working folder and the log.
std::string consoleOfChildBoundByPermissions(const std::function<std::string()>& report) {
    int toParent[2];
    if (pipe(toParent) != 0) {
        return "no pipe to the child";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(toParent[0]);
        const auto answer = [&](const std::string& text) {
            const bool sent =
                write(toParent[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(sent ? 0 : 1);
        };
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            const uid_t user = nobody != nullptr ? nobody->pw_uid : 65534;
            const gid_t group = nobody != nullptr ? nobody->pw_gid : 65534;
            if (chown(".", user, group) != 0 || chown(kLogFilePath, user, group) != 0 ||
                setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) {
                answer("the child could not become nobody");
            }
        }
        if (std::ifstream(kLogFilePath)) {
            answer("the child can read the log");
        }
        answer(report());
    }
    close(toParent[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t got; (got = read(toParent[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, static_cast<std::size_t>(got));
    }
    close(toParent[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child did not end normally: " + printed;
    }
    return printed;
}

TEST_F(LogTest, ALogThatCannotBeReadIsAppendedToNotStartedAfresh) {
    { std::ofstream(kLogFilePath) << "earlier report\n"; }
    chmod(kLogFilePath, S_IWUSR);

    const std::string printed = consoleOfChildBoundByPermissions([this] {
        logBugReport("SQL Code 7", "No column queried", "File: database  Line: 234", "May 13 2014  03:12:58",
                     kLogFilePath);
        return console();
    });
    chmod(kLogFilePath, S_IRUSR | S_IWUSR);

    EXPECT_EQ(printed, "1\n");
    EXPECT_TRUE(logText().starts_with("earlier report\n/\n/\n\nBug Name: SQL Code 7\n"));
}

}  // namespace
