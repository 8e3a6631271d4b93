// Planet battles in the real binary: a new commander flies to a planet of the list, attacks it and
// fights on with a fixed round of answers. However the battle goes, its phase menus show and the
// game ends cleanly when the script runs out, with no static query missing its row.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The new commander flies an Osprey with a coil laser, a cruise missile and a bomb.
const std::string kNewGame = "1\nZed\n2\n3\n33\n104\n";

// Attacks with everything, targets what the chooser offers, launches every bomb.
const std::string kBattleAnswers = "y\n1\n1\n2\n1\n";

class PlanetAttack : public ::testing::Test {
  protected:
    void SetUp() override { installDatabases(folder, /*withEmptySave=*/true); }

    TempFolder temp;
    const fs::path folder = temp.path();
};

bool planetBattleShown(const std::string& output) {
    return output.find("1) Attack Shield\n") != std::string::npos ||
           output.find("1) Attack Targeted Defense\n") != std::string::npos ||
           output.find("1) Planetary Information\n") != std::string::npos;
}

// At the tests' fixed time the flight to the first planet of the list meets no ship on the way (a
// ship that did would take the script off to a ship battle), so the attack starts.
TEST_F(PlanetAttack, ShowsThePhasesAndEndsCleanlyWhenTheScriptRunsOut) {
    std::string script = kNewGame + "1\n1\ny\n4\n";
    for (int round = 0; round < 60; ++round) {
        script += kBattleAnswers;
    }
    const GameRun run = runGameBinary(script, folder, std::chrono::seconds(60));
    ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt"));
    EXPECT_TRUE(planetBattleShown(run.output)) << "the planet was not attacked at this time: pick another";
}

}  // namespace
