// The game loop's ship battles: a search that meets a ship fights it, and the battle's outcome
// decides what follows (back to the game menu, or the end of the game).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_loop.h"
#include "model/globals.h"
#include "platform/dice.h"
#include "play_fixture.h"

namespace {

class GameLoopTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // A universe without planets: a new game then rolls nothing before the search.
        runOnDataDatabase("DELETE FROM Planet_Names;");
    }

    // A new commander in an Osprey (initiative 8) who searches once and refuses to fight; the
    // search meets a lone Arcon (two laser banks, a missile tube, a bomb hold: one weapon each),
    // and the escape succeeds.
    static void searchAndEscape() {
        platform::scriptRolls({6,  10,                     // the search finds a ship
                               0,  0,  0,  50, 0,  0,  0,  // no escorts; race, hull 1, its commander's name
                               0,  0,  0,  0,  0,  0,      // one laser, one missile, one bomb
                               50, 50, 50, 53, 54, 50,     // positions
                               15});                       // the escape
    }

    static const std::string kNewGameAndSearch;
    static const std::string kGameMenu;
};

const std::string GameLoopTest::kNewGameAndSearch = "1\nZed\n2\n3\n33\n104\n3\nn\n";
const std::string GameLoopTest::kGameMenu =
    "1) Show planets within 50LY\n2) Show stations within 200LY\n3) Seach for ships\n4) Ship Status\n"
    "6) Save Game\n8) Quit\n> ";

TEST_F(GameLoopTest, AWonBattleLeadsBackToTheGameMenu) {
    searchAndEscape();
    setInput(kNewGameAndSearch);
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    const std::string text = console();
    const std::size_t escaped = text.find("You have managed to escape.\n");
    ASSERT_NE(escaped, std::string::npos) << text;
    const std::string escape = "You have managed to escape.\n" + kPause + "No rewards\n" + kPause;
    EXPECT_EQ(text.substr(escaped + escape.size()), kGameMenu) << "the menu again, then the input ended";
}

TEST_F(GameLoopTest, ABattleThatLeavesNoHullEndsTheGameAfterAPause) {
    runOnDataDatabase("UPDATE Ship_Data SET Max_Hull = 0 WHERE ID = 2;");
    searchAndEscape();
    setInput(kNewGameAndSearch + "8\n");
    EXPECT_EQ(runGame(), 0);
    const std::string text = console();
    const std::string ending = "You have managed to escape.\n" + kPause +
                               "Your ship has been destroyed and your body lost to the sea of stars.\n"
                               "Gameover...\n" +
                               kPause;
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << "no game menu after the battle";
}

TEST_F(GameLoopTest, AClonedCommanderWakesAtANewStationAndPlaysOn) {
    runOnDataDatabase("UPDATE Ship_Data SET Max_Hull = 0 WHERE ID = 2;");
    g_world.stations.emplace_back().addStoredItem(202, 1, false, "Equipment", 25.0f);
    g_world.stations.back().Name = "Kessel Yard";
    searchAndEscape();
    setInput(kNewGameAndSearch);
    EXPECT_EQ(runGame(), 0);
    ASSERT_EQ(g_world.stations.size(), 2u) << "the revival station";
    EXPECT_EQ(g_world.stations[1].Name, "Revival Station") << "no planet names a station here";
    EXPECT_TRUE(g_world.stations[0].storage.empty()) << "the clone is used";
    const std::string text = console();
    const std::string escape = "You have managed to escape.\n" + kPause;
    const std::size_t escaped = text.find(escape);
    ASSERT_NE(escaped, std::string::npos) << text;
    EXPECT_EQ(text.substr(escaped + escape.size()), kGameMenu) << "no pause, no rewards: the game goes on";
}

}  // namespace
