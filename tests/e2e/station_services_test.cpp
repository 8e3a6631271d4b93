// The station's repair docks and bounty office in the real binary: a new commander docks, looks in
// at the docks, takes on a bounty, hands in the first mining contract with the starting resources
// and departs; and the same script cut short at every line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/game_process.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kScriptLines = {
    "1",  "Zed", "2", "3", "33", "104",  // new game: Osprey, coil laser, cruise missile, Lite Gettysburg
    "2",  "1",   "y",                    // travel to the first station of the list, and dock
    "1",  "5",                           // the repair docks: nothing to repair, back to the station menu
    "4",  "1",   "1", "y",               // the bounty office: take on mission 1
    "4",  "2",   "1",  // evaluate the first active mission, every commander's mining contract
    "4",  "2",   "0",  // look again: only the bounty is left; cancel
    "12",              // depart
    "8",               // quit
};

TEST_F(GameFolder, ACommanderTakesOnABountyAndHandsInTheMiningContractAtAStation) {
    const GameRun run = runGameBinary(scriptUpTo(kScriptLines, kScriptLines.size()), folder);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt"));

    const std::size_t docks = run.output.find(catalogueMessage(2009) + "\n");
    ASSERT_NE(docks, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("4) Access weapon spread system\n5) Back to station menu\n>", docks),
              std::string::npos);
    const std::size_t taken = run.output.find("'s Mission Information:\n", docks);
    ASSERT_NE(taken, std::string::npos) << run.output;
    const std::size_t delivered = run.output.find(catalogueMessage(2050) + "\n", taken);
    ASSERT_NE(delivered, std::string::npos) << run.output.substr(taken);
    // The contract is no longer active: the bounty is the only mission left.
    EXPECT_NE(run.output.find("0) Cancel\n1) Pirate Sweep\n>\nWelcome to ", delivered), std::string::npos)
        << run.output.substr(delivered);
    EXPECT_EQ(run.output.find(catalogueMessage(5)), std::string::npos)
        << "no answer of the script is invalid";
}

using StationServicesCutShort = ScriptCutShort;

TEST_P(StationServicesCutShort, EndsTheGamePromptlyAndCleanly) {
    expectAPromptCleanEnd(kScriptLines);
}

// The lines up to the docking are cut short in the docking test; these cuts fall in the services.
constexpr std::size_t kFirstServiceLine = 9;
INSTANTIATE_TEST_SUITE_P(AfterEveryLine, StationServicesCutShort,
                         ::testing::Range<std::size_t>(kFirstServiceLine, kScriptLines.size()));

}  // namespace
