#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// How a child for whom the permissions of the log hold ended: what `report` returned (what the child
// printed on the console), or why the child could not run it.
struct BoundChild {
    std::string printed;
    // A child of root that was refused giving the log to nobody or becoming nobody (EPERM): root
    // here lacks CAP_CHOWN, CAP_SETGID or CAP_SETUID, as in a hardened container, so no unreadable
    // log can be set up at all.
    bool lacksPrivilege = false;
};

// Runs `report` in a child process for whom the permissions of the log hold. Root reads every file
// whatever its permissions, so a child of root first becomes the user nobody, who is given the
// working folder and the log.
BoundChild runInChildBoundByPermissions(const std::function<std::string()>& report) {
    constexpr int kLacksPrivilege = 3;
    int toParent[2];
    if (pipe(toParent) != 0) {
        return {"no pipe to the child", false};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(toParent[0]);
        const auto answer = [&](const std::string& text, int status = 0) {
            const bool sent =
                write(toParent[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
            _exit(sent ? status : 1);
        };
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            const uid_t user = nobody != nullptr ? nobody->pw_uid : 65534;
            const gid_t group = nobody != nullptr ? nobody->pw_gid : 65534;
            if (chown(".", user, group) != 0 || chown(kLogFilePath, user, group) != 0 ||
                setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) {
                const int error = errno;
                answer(std::string("the child could not become nobody: ") + std::strerror(error),
                       error == EPERM ? kLacksPrivilege : 0);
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
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kLacksPrivilege)) {
        return {"the child did not end normally: " + printed, false};
    }
    return {printed, WEXITSTATUS(status) == kLacksPrivilege};
}

TEST_F(LogTest, ALogThatCannotBeReadIsAppendedToNotStartedAfresh) {
    { std::ofstream(kLogFilePath) << "earlier report\n"; }
    chmod(kLogFilePath, S_IWUSR);

    const BoundChild child = runInChildBoundByPermissions([this] {
        logBugReport("SQL Code 7", "No column queried", "File: database  Line: 234", "May 13 2014  03:12:58",
                     kLogFilePath);
        return console();
    });
    chmod(kLogFilePath, S_IRUSR | S_IWUSR);
    if (child.lacksPrivilege) {
        GTEST_SKIP() << "root here lacks the privilege to give the log away and become another user "
                        "(CAP_CHOWN, CAP_SETGID, CAP_SETUID), so no log can be made unreadable: "
                     << child.printed;
    }

    EXPECT_EQ(child.printed, "1\n");
    EXPECT_TRUE(logText().starts_with("earlier report\n/\n/\n\nBug Name: SQL Code 7\n"));
}

}  // namespace
