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

// The game's dice follow the clock, and a ship may meet the commander on the way (the script then
// wanders off); so each try flies to another planet of the list, and one try of five reaching the
// planet is enough. Every try must end cleanly.
TEST_F(PlanetAttack, ShowsThePhasesAndEndsCleanlyWhenTheScriptRunsOut) {
    bool shown = false;
    for (int planet = 1; planet <= 5 && !shown; ++planet) {
        std::string script = kNewGame + "1\n" + std::to_string(planet) + "\ny\n4\n";
        for (int round = 0; round < 60; ++round) {
            script += kBattleAnswers;
        }
        const GameRun run = runGameBinary(script, folder, std::chrono::seconds(60));
        ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000
                                                                                 : 0);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_FALSE(fs::exists(folder / "HB_Log.txt"));
        shown = planetBattleShown(run.output);
    }
    EXPECT_TRUE(shown) << "no try reached a planet to attack";
}

}  // namespace
