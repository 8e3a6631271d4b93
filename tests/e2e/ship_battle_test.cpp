// Battles in the real binary: a new commander searches for ships, travels and attacks planets, and
// answers every question with a seeded random pick of numbers and letters. However the battles go,
// the game ends cleanly when the script runs out, and no static query misses its row.

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "support/game_folder.h"
#include "support/game_process.h"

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

std::string lastLines(const std::string& output) {
    return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
}

// A case is a number that picks both the script's answers and the time the game's clock reads
// (that many seconds after the tests' time), so a failing case replays as it ran.
struct BattleCase {
    unsigned number = 0;
    GameInAFreshFolder played;

    std::time_t gameTime() const { return kGameTime + number; }
    bool shows(const std::string& text) const { return played.run.output.find(text) != std::string::npos; }
    bool metAShip() const { return shows("You have encountered"); }
    // The ship battle's reward screen, the only one that counts the kills.
    bool wonAShipBattle() const { return shows("Frigate Kills: "); }
    bool attackedAPlanet() const { return planetBattleShown(played.run.output); }
};

BattleCase playCase(unsigned number) {
    BattleCase battle{number, {}};
    battle.played =
        playInAFreshFolder(randomScript(number, 500), battle.gameTime(), std::chrono::seconds(180));
    return battle;
}

// What the chosen cases must show between them: enough that meet ships, a battle won among them
// and a planet attacked.
constexpr std::size_t kCasesMeetingShips = 6;

struct ChosenCases {
    std::vector<unsigned> meetingShips;
    bool shipBattleWon = false;
    bool planetAttacked = false;

    bool complete() const {
        return meetingShips.size() >= kCasesMeetingShips && shipBattleWon && planetAttacked;
    }
    void consider(const BattleCase& battle) {
        if (complete() || !battle.metAShip()) {
            return;
        }
        meetingShips.push_back(battle.number);
        shipBattleWon = shipBattleWon || battle.wonAShipBattle();
        planetAttacked = planetAttacked || battle.attackedAPlanet();
    }
};

// Played several at a time, as ctest runs the other tests, so the search takes the time of a few
// cases rather than of all it plays.
constexpr unsigned kCasesAtOnce = 6;
// Far more than the dice ever need (about two cases in three meet a ship, and half of those win a
// battle or reach a planet); a game that stops meeting ships stops the search here.
constexpr unsigned kMostCases = 36;

// The cases are the first from 1 that meet a ship, as many as it takes to show everything above,
// so a change to the dice chooses others without a word, while a game that no longer meets ships,
// wins battles or reaches planets fails here. Every case played, chosen or not, must end cleanly.
TEST(RandomBattles, TheFirstCasesThatMeetShipsWinBattlesAttackPlanetsAndAllEndCleanly) {
    ChosenCases chosen;
    unsigned played = 0;
    while (played < kMostCases && !chosen.complete()) {
        std::vector<std::future<BattleCase>> playing;
        for (unsigned number = played + 1; number <= played + kCasesAtOnce; ++number) {
            playing.push_back(std::async(std::launch::async, playCase, number));
        }
        played += kCasesAtOnce;
        for (std::future<BattleCase>& result : playing) {
            const BattleCase battle = result.get();
            const GameRun& run = battle.played.run;
            SCOPED_TRACE("case " + std::to_string(battle.number) + ": the script of seed " +
                         std::to_string(battle.number) + ", the clock at " +
                         std::to_string(battle.gameTime()));
            EXPECT_FALSE(run.timedOut) << lastLines(run.output);
            EXPECT_EQ(run.exitStatus, 0) << run.errors;
            EXPECT_FALSE(battle.played.leftALog) << "every enemy is built from rows that exist";
            chosen.consider(battle);
        }
    }
    EXPECT_GE(chosen.meetingShips.size(), kCasesMeetingShips)
        << "of the first " << played << " cases only " << chosen.meetingShips.size() << " met a ship";
    EXPECT_TRUE(chosen.shipBattleWon) << "no case that met a ship won its battle (no reward screen)";
    EXPECT_TRUE(chosen.planetAttacked) << "no case that met a ship attacked a planet as well";
}

// A search meets a ship about one time in five for this commander's Osprey; the battle one of
// these searches starts takes the same answer until the script runs out.
TEST(RandomBattles, SearchingLongEnoughMeetsAShipAndStillEndsCleanly) {
    std::string script = kNewGame;
    for (int i = 0; i < 300; ++i) {
        script += "3\n";
    }
    const GameInAFreshFolder played = playInAFreshFolder(script, kGameTime, std::chrono::seconds(60));
    ASSERT_FALSE(played.run.timedOut) << lastLines(played.run.output);
    EXPECT_EQ(played.run.exitStatus, 0) << played.run.errors;
    EXPECT_NE(played.run.output.find("You have encountered"), std::string::npos)
        << "the searches met no ship";
    EXPECT_FALSE(played.leftALog);
}

}  // namespace
