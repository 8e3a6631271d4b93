// The ship battle's screens: the encounter and its escape roll, the battle menu's offers and
// fallback, the status blocks, and the target chooser's skipping and wrapping.

#include <gtest/gtest.h>

#include <string>

#include "combat/battle_screens.h"
#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

// The leader is given 10 of 40 shield points while armor and hull are full, so a status line that
// mixes up current and maximum values, or two kinds of points, shows a wrong percentage.
class BattleScreensTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        leader = makeShip("Vask", 40, 30, 20);
        leader.shipName = "Talon";
        leader.SPoints = 10;
    }

    // The status block of a ship called `ship` of commander `name` at full strength 100/100/100.
    static std::string fullBlock(const std::string& name, const std::string& ship) {
        // The first three lines begin with the commander's name and the rest with the ship's name,
        // so both are needed. "Private" is the rank makeShip gives.
        return name + "'s Status\n" + name + "'s Rank: Private\n" + name + "'s Ship: " + ship + "\n" + ship +
               "'s Status: Green\n" + ship + "'s Shield Strength: 100.00% (100.00 / 100.00)\n" + ship +
               "'s Armor Strength: 100.00% (100.00 / 100.00)\n" + ship +
               "'s Hull Strength: 100.00% (100.00 / 100.00)\n";
    }

    Enemy leader;
};

const std::string kLeaderBlock =
    "Vask's Status\n"
    "Vask's Rank: Private\n"
    "Vask's Ship: Talon\n"
    "Talon's Status: Green\n"
    "Talon's Shield Strength: 25.00% (10.00 / 40.00)\n"
    "Talon's Armor Strength: 100.00% (30.00 / 30.00)\n"
    "Talon's Hull Strength: 100.00% (20.00 / 20.00)\n";

// The first argument is the number of escorts, without the leader: 0 prints "Target 1 of 1". The
// result 0 means that the battle begins, and the leader is its target.
TEST_F(BattleScreensTest, TheEncounterScreenShowsTheLeaderAndAsksToEngage) {
    setInput("y\n");
    EXPECT_EQ(announceEncounter(0, leader), 0);
    EXPECT_EQ(console(), "You have encountered an enemy ship.\n\n\nTarget 1 of 1\n" + kLeaderBlock +
                             "\n\nDo you wish to engage them in battle?\n(Y/y)es/(N/n)o\n> \n\n");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

TEST_F(BattleScreensTest, RefusingRollsTheEscapeBands) {
    struct Case {
        int d100;
        bool escaped;
    };
    // Both sides of each band edge are tried: 1 to 15 fails, 16 to 36 escapes, 37 to 75 fails and
    // 76 to 100 escapes. An escape returns -1, and a failed one returns 0, just as agreeing to
    // fight does.
    const Case cases[] = {{1, false},  {15, false}, {16, true}, {36, true},
                          {37, false}, {75, false}, {76, true}, {100, true}};
    for (const Case& c : cases) {
        setInput("n\n");
        platform::scriptRolls({c.d100 - 1});
        takeConsole();
        EXPECT_EQ(announceEncounter(2, leader), c.escaped ? -1 : 0) << c.d100;
        const std::string text = console();
        const std::string opening = "You have encountered a group of 3 enemy ships.\n\n\nTarget 1 of 3\n";
        // Only the beginning and the end of the output are compared here, since the status block
        // and the question between them are checked in full by the encounter test.
        EXPECT_EQ(text.substr(0, opening.size()), opening) << c.d100;
        const std::string ending = c.escaped ? "You have managed to escape.\n" + kPause
                                             : "You have failed to escape and must now fight.\n" + kPause;
        EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << c.d100;
        // escapeSucceeds takes the d100 itself, from 1 to 100, so nothing is subtracted as it is
        // for the scripted roll.
        EXPECT_EQ(escapeSucceeds(c.d100), c.escaped) << c.d100;
    }
}

TEST_F(BattleScreensTest, TheBattleMenuOffersChangingTargetsOnlyAmongSeveralEscorts) {
    struct Case {
        int escorts;
        std::string typed;
        int choice;
        bool refused;
    };
    // A refused entry, whether a number outside the menu or a letter, falls back to choice 1, the
    // attack, and adds message 5 after the menu instead of asking again.
    const Case cases[] = {
        {1, "2", 1, true}, {0, "2", 2, false}, {2, "2", 2, false}, {3, "7", 1, true},
        {2, "0", 1, true}, {1, "x", 1, true},  {1, "6", 6, false},
    };
    for (const Case& c : cases) {
        setInput(c.typed + "\n");
        takeConsole();
        EXPECT_EQ(showShipBattleMenu(c.escorts), c.choice) << c.escorts << ", " << c.typed;
        // The line for changing targets is left out below two escorts, but the other entries keep
        // their numbers, so Retreat is 6 in either menu.
        const std::string menu = std::string("1) Attack Targeted Ship\n") +
                                 (c.escorts >= 2 ? "2) Change Target\n" : "") +
                                 "3) Check Ship Status\n4) Check Current Target Status\n5) Move the Ship\n"
                                 "6) Retreat\n> ";
        EXPECT_EQ(console(), menu + (c.refused ? message(5) : "")) << c.escorts << ", " << c.typed;
    }
}

// Zero shield and armor maxima would make the percentage 0 / 0, which is not a number; the screen
// has to print 0.00% instead.
TEST_F(BattleScreensTest, StatusScreensShowDowntimeOnlyForDisabledShipsAndNoNanForEmptyMaxima) {
    Enemy player = makeShip("Zed", 0, 0, 50);
    player.shipName = "Osprey";
    player.MSPoints = 0;
    player.empDisabled = true;
    player.empTurns = 3;
    showPlayerShipStatus(player);
    EXPECT_EQ(takeConsole(),
              "Zed's Status\nZed's Rank: Private\nZed's Ship: Osprey\nOsprey's Status: Disabled\n"
              "Osprey's Downtime: 3\n"
              "Osprey's Shield Strength: 0.00% (0.00 / 0.00)\n"
              "Osprey's Armor Strength: 0.00% (0.00 / 0.00)\n"
              "Osprey's Hull Strength: 100.00% (50.00 / 50.00)\n" +
                  kPause);

    showEnemyShipStatus(leader);
    EXPECT_EQ(takeConsole(), kLeaderBlock + kPause);

    Player commander;
    static_cast<Character&>(commander) = makeShip("Zed", 100, 100, 100);
    commander.shipName = "Osprey";
    for (const char* name : {"Ana", "Bo"}) {
        commander.addWingman();
        // The wingman has to be added before there is an object to fill, and only its Character
        // part is assigned from the Enemy that makeShip returns.
        static_cast<Character&>(commander.wingmen.back()) = makeShip(name, 100, 100, 100);
        commander.wingmen.back().shipName = std::string(name) + " One";
    }
    // The blocks follow one another, commander first and then the wingmen in order, with a single
    // pause after the last.
    showPlayerFleetStatus(commander, 2);
    EXPECT_EQ(takeConsole(),
              fullBlock("Zed", "Osprey") + fullBlock("Ana", "Ana One") + fullBlock("Bo", "Bo One") + kPause);
}

TEST_F(BattleScreensTest, TheChooserPassesOverDestroyedShipsAndStartsAgainAfterTheLast) {
    leader.battleStatus = "Destroyed";
    for (const char* name : {"Ilsa", "Orm"}) {
        leader.escorts.push_back(makeShip(name, 100, 100, 100));
        leader.escorts.back().shipName = std::string(name) + "'s Wing";
        leader.escorts.back().battleStatus = "In Battle";
    }
    leader.escorts[0].empDisabled = true;
    // The chooser prints the downtime with its unit, "2 turns", where the player's own status
    // screen prints the bare number.
    leader.escorts[0].empTurns = 2;
    // The destroyed leader is passed over, so the first "n" answers for Ilsa and the second for
    // Orm. The search then wraps, skips the leader again and offers Ilsa, who is accepted as
    // target 1.
    setInput("n\nn\ny\n");
    EXPECT_EQ(chooseEnemyTarget(2, leader), 1);
    const std::string question = "\n\nDo you wish to target this vessle?\n(Y/y)es/(N/n)o\n> \n\n";
    const std::string ilsa =
        "Target 2 of 3\nIlsa's Status\nIlsa's Rank: Private\nIlsa's Ship: Ilsa's Wing\n"
        "Ilsa's Wing's Status: Disabled\nIlsa's Wing's Downtime: 2 turns\n"
        "Ilsa's Wing's Shield Strength: 100.00% (100.00 / 100.00)\n"
        "Ilsa's Wing's Armor Strength: 100.00% (100.00 / 100.00)\n"
        "Ilsa's Wing's Hull Strength: 100.00% (100.00 / 100.00)\n" +
        question;
    const std::string orm = "Target 3 of 3\n" + fullBlock("Orm", "Orm's Wing") + question;
    EXPECT_EQ(console(), ilsa + orm + ilsa);

    // With every ship marked there is nothing to show: the current target stays, nothing is read.
    leader.escorts[0].battleStatus = "Destroyed";
    leader.escorts[1].battleStatus = "Destroyed";
    // Target 2 is neither the leader's 0 nor the 1 chosen above, so getting it back shows that the
    // current target was kept.
    battleState().currentTarget = 2;
    setInput("");
    takeConsole();
    EXPECT_EQ(chooseEnemyTarget(2, leader), 2);
    EXPECT_EQ(console(), "");
}

}  // namespace
