// A whole new game typed into the real binary: the commander's picks, every information screen,
// cancelled planet and station travel, and quitting; and the same script cut short at every line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

// Nothing here depends on chance: travel is cancelled and no search for ships is made.
const std::vector<std::string> kScriptLines = {
    "1",                      // new game
    "Zed",                    // the commander
    "2",   "3", "33", "104",  // Osprey, coil laser, cruise missile, Lite Gettysburg
    "4",   "1", "2",  "3",   "4", "5", "6", "7", "8", "9",  // every information screen, then leave
    "1",   "0",                                             // planet travel, cancelled
    "2",   "0",                                             // station travel, cancelled
    "8",                                                    // quit
};

TEST_F(GameFolder, ANewGameShowsTheCommandersScreensAndQuitsWithoutALog) {
    const GameRun run = runGameBinary(scriptUpTo(kScriptLines, kScriptLines.size()), folder);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt")) << "every query of these screens must find its row";

    const std::vector<std::string> expectedInOrder = {
        "Please enter your name: \n> \n\n",
        "1) Arcon\n2) Osprey\n3) Rifter\n4) Incurses\n5) Morgul\n>\n",
        "31) Calamity Lite Standard\n",
        "102) Destructor\n",
        "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n4) Ship Status\n"
        "6) Save Game\n8) Quit\n> \n",
        "Name:\t\t\t\t\tZed\nRank:\t\t\t\t\tPrivate\nC.E. Level:\t\t\t\t1\nCEXP:\t\t\t\t\t0\n"
        "CXP to Next Level:\t\t\t4599\n",
        "Name:\t\t\t\tOsprey\nClass:\t\t\t\tFrigate\n",
        "Xarn:\t\t\t\t\t200\n",
        "Platinum:\t\t\t\t0\n",
        "Nuclear Waste:\t\t\t\t10\n",
        "Name:\t\t\t\t\t50mm Suspended Coil Laser Cannon\n",
        "Name:\t\t\t\t\tCruise Missile\n",
        "Name:\t\t\t\t\tLite Gettysburg\n",
        "Name:\t\tEarth Alliance\nAffinity:\tAllies (80)\n\n"
        "Name:\t\tJuslorth Empire\nAffinity:\tEnemies (-100)\n\n"
        "Name:\t\tSluikan Imperium\nAffinity:\tEnemies (-85)\n",
        "State:\t\t\t\tIn Progress\n",
        "Please choose one of the following planets to travel to:\n0) Cancel\n1) ",
        "Please choose one of the following stations to travel to:\n0) Cancel\n1) ",
    };
    std::size_t from = 0;
    for (const std::string& expected : expectedInOrder) {
        const std::size_t at = run.output.find(expected, from);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << expected;
        from = at + expected.size();
    }
    // Quitting from the game menu is the last thing printed.
    const std::string quit = "8) Quit\n> \n";
    EXPECT_EQ(run.output.substr(run.output.size() - quit.size()), quit) << run.output.substr(from);
    EXPECT_EQ(run.output.find(catalogueMessage(5)), std::string::npos)
        << "no answer of the script is invalid";
}

using NewGameCutShort = ScriptCutShort;

TEST_P(NewGameCutShort, EndsTheGamePromptlyAndCleanly) {
    expectAPromptCleanEnd(kScriptLines);
}

INSTANTIATE_TEST_SUITE_P(AfterEveryLine, NewGameCutShort,
                         ::testing::Range<std::size_t>(0, kScriptLines.size()));

}  // namespace
