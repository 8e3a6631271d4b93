// Docking at a station in the real binary: a new game travels to the first station of the list,
// uses the station's services and departs back to the game menu; asks the emporium for modules it
// does not stock; and the first script cut short at every line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

// Stations are never dangerous to reach, so the trip always docks.
const std::vector<std::string> kScriptLines = {
    "1",   "Zed", "2", "3", "33", "104",  // new game: Osprey, coil laser, cruise missile, Lite Gettysburg
    "2",   "1",   "y",                    // travel to the first station of the list, and dock
    "3",                                  // the bar
    "2",   "1",   "1", "1", "1",          // the emporium: buy weapons for frigates, lasers
    "901", "1",                           // the Basic Mining Laser, bought
    "6",   "4",                           // back to the market menu, back to the station menu
    "9",   "1",   "1", "y",               // take the laser from the storage into the cargo hold
    "2",   "2",   "1", "1", "1",  "y",    // sell it from the hold
    "0",                                  // back to the station menu
    "7",                                  // the casino
    "12",                                 // depart
    "8",                                  // quit
};

TEST_F(GameFolder, ATripToAStationDocksThereAndTheDepartureReturnsToTheGameMenu) {
    const GameRun run = runGameBinary(scriptUpTo(kScriptLines, kScriptLines.size()), folder);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt"));

    const std::string gameMenu = "6) Save Game\n8) Quit\n> \n";
    const std::size_t docked = run.output.find("Station.\n" + catalogueMessage(1) + "\n1) Repair Docks\n");
    ASSERT_NE(docked, std::string::npos) << run.output;
    const std::size_t departed = run.output.find(catalogueMessage(14), docked);
    ASSERT_NE(departed, std::string::npos);
    EXPECT_NE(run.output.find(catalogueMessage(2001) + "\n", docked), std::string::npos);
    EXPECT_NE(run.output.find("Basic Mining Laser\n\nDescription:\n", docked), std::string::npos);
    const std::size_t bought =
        run.output.find(catalogueMessage(2007) + "\nYour item has been successfully stored.\n");
    ASSERT_NE(bought, std::string::npos);
    const std::size_t retrieved =
        run.output.find("Your selected item(s) were successfully transfered to your ship.\n", bought);
    ASSERT_NE(retrieved, std::string::npos);
    EXPECT_NE(run.output.find("You will get:\nXarn: 37\n", retrieved), std::string::npos);
    EXPECT_NE(run.output.find("Sale of 1 units of Basic Mining Laser completed.\n", retrieved),
              std::string::npos);
    EXPECT_NE(
        run.output.find(".  " + catalogueMessage(15) + "\n" + "1) Show planets within 50LY\n", departed),
        std::string::npos)
        << run.output.substr(departed);
    EXPECT_TRUE(run.output.ends_with(gameMenu));
    EXPECT_EQ(run.output.find(catalogueMessage(5)), std::string::npos)
        << "no answer of the script is invalid";
}

// The modules menu lists the weapons' ids, and most of them have no equipment of their own; on the
// shipped data file such a module is simply not in stock, which is no fault for the log.
TEST_F(GameFolder, ModulesWithoutEquipmentOfTheirIdAreNotInStockAndLeaveNoLog) {
    const std::vector<std::string> lines = {
        "1",  "Zed", "2", "3", "33", "104",  // new game: an Osprey, a frigate
        "2",  "1",   "y",                    // travel to the first station of the list, and dock
        "2",  "1",   "3", "6", "y",          // the emporium: buy modules for motherships, past the warning
        "1",  "27",                          // lasers: the last mothership laser
        "6",  "3",   "9", "y",               // back to the market menu; modules for mining barges
        "1",  "5",                           // lasers: an id the barge list does not take falls back to 902
        "6",  "4",                           // back to the market menu, back to the station menu
        "12", "8",                           // depart, quit
    };
    const GameRun run = playToItsEnd(scriptUpTo(lines, lines.size()), folder);
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt")) << run.output;

    const std::string notInStock = "We currently do not have any items of this type.\n" + catalogueMessage(1);
    EXPECT_TRUE(appearInOrder(run.output, {"27) ", "> \n\n" + notInStock, "Mining Lasers:\n\n902) ",
                                           "> \n\n" + catalogueMessage(5) + "\n" + notInStock}));
    EXPECT_EQ(run.output.find("\n0\n"), std::string::npos) << "a report's line is not shown";
}

using StationScriptCutShort = ScriptCutShort;

TEST_P(StationScriptCutShort, EndsTheGamePromptlyAndCleanly) {
    expectAPromptCleanEnd(kScriptLines);
}

// The new game's own lines are cut short in the new-game test; these cuts fall at the station.
constexpr std::size_t kDockingLine = 6;
INSTANTIATE_TEST_SUITE_P(AfterEveryLine, StationScriptCutShort,
                         ::testing::Range<std::size_t>(kDockingLine, kScriptLines.size()));

}  // namespace
