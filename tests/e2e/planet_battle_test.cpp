// Planet battles in the real binary: a new commander flies to a planet of the list, attacks it and
// fights on with a fixed round of answers. However the battle goes, its phase menus show and the
// game ends cleanly when the script runs out, with no static query missing its row.

#include <gtest/gtest.h>

#include <string>

#include "support/game_folder.h"
#include "support/game_process.h"

namespace {

// The new commander flies an Osprey with a coil laser, a cruise missile and a bomb.
const std::string kNewGame = "1\nZed\n2\n3\n33\n104\n";

// Attacks with everything, targets what the chooser offers, launches every bomb.
const std::string kBattleAnswers = "y\n1\n1\n2\n1\n";

// A ship met on the way takes the script off to a ship battle, so each try flies to the next
// planet of the list (another flight, other dice), and the first try that reaches its planet is
// enough; five that all meet a ship would mean the flights no longer reach planets. Every try
// must end cleanly.
TEST(PlanetAttack, ShowsThePhasesAndEndsCleanlyWhenTheScriptRunsOut) {
    bool shown = false;
    for (int planet = 1; planet <= 5 && !shown; ++planet) {
        SCOPED_TRACE("the flight to planet " + std::to_string(planet) + " of the list");
        std::string script = kNewGame + "1\n" + std::to_string(planet) + "\ny\n4\n";
        for (int round = 0; round < 60; ++round) {
            script += kBattleAnswers;
        }
        const GameInAFreshFolder played = playInAFreshFolder(script, kGameTime, std::chrono::seconds(60));
        const GameRun& run = played.run;
        ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000
                                                                                 : 0);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_FALSE(played.leftALog);
        shown = planetBattleShown(run.output);
    }
    EXPECT_TRUE(shown) << "none of the flights to the first five planets reached its planet to attack";
}

}  // namespace
