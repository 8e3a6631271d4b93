// The real game binary on a data file that lacks a table: every failed query is logged, and the
// new game still ends with a log that holds a block or two per asteroid belt, not thousands.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/fixture_database.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST(BrokenDataFile, ANewGameWithoutResourceDataLogsEachBeltOnceOrTwiceAndReachesTheGameMenu) {
    TempWorkDir work;  // the folder the game runs in, and where the fixture's SQL goes
    installDatabases(work.path(), /*withEmptySave=*/true);
    runOnDataDatabase("DROP TABLE Resource_Data");

    // New game, the commander "Zed", the Osprey and its three weapons, then quit.
    const GameRun run = runGameBinary("1\nZed\n2\n3\n33\n104\n8\n", work.path());
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    const std::string quit = "8) Quit\n> \n";
    ASSERT_GE(run.output.size(), quit.size());
    EXPECT_EQ(run.output.substr(run.output.size() - quit.size()), quit) << "the game menu was not reached";

    const std::size_t belts = occurrences(run.output, catalogueMessage(2048) + "\n");
    ASSERT_GT(belts, 0u) << "the universe was made without asteroid belts";
    const std::string log = fileBytes((work.path() / "HB_Log.txt").string());
    const std::size_t blocks = occurrences(log, "Bug Name: ");
    EXPECT_GT(blocks, 0u) << "the missing table was not logged";
    EXPECT_LE(blocks, 2 * belts) << "log of " << fs::file_size(work.path() / "HB_Log.txt") << " bytes";
    // Each report also prints its "1" or "0" line.
    std::istringstream printed(run.output);
    std::size_t reportLines = 0;
    for (std::string line; std::getline(printed, line);) {
        reportLines += line == "1" || line == "0";
    }
    EXPECT_EQ(reportLines, blocks);
}

}  // namespace
