// Battles in the real binary: a new commander searches for ships, travels and attacks planets, and
// answers every question with a seeded random pick of numbers and letters. However the battles go,
// the game ends cleanly when the script runs out, and no static query misses its row.

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The new commander flies an Osprey with a coil laser, a cruise missile and a bomb.
const std::string kNewGame = "1\nZed\n2\n3\n33\n104\n";

// Searches come up most often, 9 leaves the information screens and 12 departs from a station;
// no answer quits, so the script plays to its end.
const std::array<const char*, 17> kAnswers = {"3", "3", "3", "3",  "1", "1", "2", "4", "5",
                                              "6", "9", "9", "12", "y", "y", "n", "x"};

std::string randomScript(unsigned seed, int answers) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::size_t> pick(0, kAnswers.size() - 1);
    std::string script = kNewGame;
    for (int i = 0; i < answers; ++i) {
        script += std::string(kAnswers[pick(generator)]) + "\n";
    }
    return script;
}

class RandomBattles : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override { installDatabases(folder, /*withEmptySave=*/true); }

    TempFolder temp;
    const fs::path folder = temp.path();
};

std::string lastLines(const std::string& output) {
    return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
}

// Each case is a number that picks both the script's answers and the time the game's clock reads,
// so a failing case replays as it ran. Every case meets ships, and together they also win battles
// (the reward screen) and attack planets; every run must end cleanly.
TEST_P(RandomBattles, EndCleanlyWhenTheScriptRunsOut) {
    const std::time_t gameTime = kGameTime + GetParam();
    const GameRun run =
        runGameBinary(randomScript(GetParam(), 500), folder, std::chrono::seconds(180), gameTime);
    ASSERT_FALSE(run.timedOut) << lastLines(run.output);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt")) << "every enemy is built from rows that exist";
    EXPECT_NE(run.output.find("You have encountered"), std::string::npos)
        << "this case no longer meets a ship: pick another";
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomBattles, ::testing::Values(3u, 4u, 5u, 13u, 19u, 30u));

// A search meets a ship about one time in five for this commander's Osprey; the battle one of
// these searches starts takes the same answer until the script runs out.
TEST_F(RandomBattles, SearchingLongEnoughMeetsAShipAndStillEndsCleanly) {
    std::string script = kNewGame;
    for (int i = 0; i < 300; ++i) {
        script += "3\n";
    }
    const GameRun run = runGameBinary(script, folder, std::chrono::seconds(60));
    ASSERT_FALSE(run.timedOut) << lastLines(run.output);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_NE(run.output.find("You have encountered"), std::string::npos) << "the searches met no ship";
    EXPECT_FALSE(fs::exists(folder / "HB_Log.txt"));
}

}  // namespace
