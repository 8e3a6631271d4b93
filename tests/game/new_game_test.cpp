/*
 * Plays the new game dialogue from typed text through to the finished commander. Each test queues
 * a name and the picks for ship, laser, missile and bomb with setInput, calls startNewGame, then
 * inspects the console text and the shared g_player. Between them the tests cover the full
 * transcript, the starting values, picks that are refused and replaced by the first row of their
 * list, names that end at a blank, and input that stops too early. Loops that start several games
 * reset the global objects before each one.
 */
#include "game/new_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation_fixture.h"
#include "model/globals.h"
#include "platform/console.h"
#include "support/game_process.h"

namespace {

using NewGameTest = GenerationTest;

// Matches do not overlap, because the search resumes behind the match just found: "aa" occurs once
// in "aaa". The part must not be empty, or the search position would never advance and the loop
// would not end.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

TEST_F(NewGameTest, DialogueAsksNameShipAndWeapons) {
    setInput("Tester\n1\n1\n31\n102\n");
    startNewGame();

    // The transcript is compared as a whole, so blanks count: the prompt after the laser list is
    // "> ", while the ship, missile and bomb lists end with ">". The typed answers are not part of
    // the console text.
    const std::string expected = "Please enter your name: \n> \n\n" + catalogueMessage(3) +
                                 "\n"
                                 "1) Arcon\n"
                                 "2) Osprey\n"
                                 "3) Rifter\n"
                                 "4) Incurses\n"
                                 "5) Morgul\n"
                                 ">\n" +
                                 catalogueMessage(4) +
                                 "\n"
                                 "1) Low-Tech Phaser Array\n"
                                 "2) Ion-Particle Blaster\n"
                                 "3) 50mm Suspended Coil Laser Cannon\n"
                                 "4) 50mm Omega Cannon Prototype\n"
                                 "5) 50mm High-Output Ion Blaster\n"
                                 "6) Lightron Blaster\n"
                                 "> \n" +
                                 catalogueMessage(10) +
                                 "\n"
                                 "31) Calamity Lite Standard\n"
                                 "32) Ravager Lite\n"
                                 "33) Cruise Missile\n"
                                 "34) Warhawk Advanced Lite\n"
                                 "35) Bloodhawk Lite\n"
                                 "36) Serpent Lite\n"
                                 ">\n" +
                                 catalogueMessage(11) +
                                 "\n"
                                 "102) Destructor\n"
                                 "103) Neopryte\n"
                                 "104) Lite Gettysburg\n"
                                 "105) Nako Advanced\n"
                                 ">\n";
    EXPECT_EQ(console(), expected);
    EXPECT_FALSE(logWritten());
}

TEST_F(NewGameTest, NewCommanderStartsWithResourcesLevelMissionAndRelations) {
    setInput("Tester\n1\n1\n31\n102\n");
    startNewGame();
    const Player& player = g_player;

    EXPECT_EQ(player.getName(), "Tester");
    EXPECT_EQ(player.getRank(), "Private");
    EXPECT_EQ(player.getAffiliation(), "Earth Alliance");

    EXPECT_EQ(player.Xarn, 200);
    EXPECT_EQ(player.Rubies, 120);
    EXPECT_EQ(player.Diamonds, 100);
    EXPECT_EQ(player.Draconic, 200);
    EXPECT_EQ(player.Lithium, 160);
    EXPECT_EQ(player.Platinum, 0);
    EXPECT_EQ(player.Uranium, 40);
    EXPECT_EQ(player.Plutonium, 25);
    EXPECT_EQ(player.Nuclear_Waste, 10);

    EXPECT_EQ(player.CEXPLvl, 1);
    EXPECT_EQ(player.CEXP, 0);
    EXPECT_EQ(player.CEXPTNL, 4599);

    // ASSERT ends the test when the count is wrong, since the next lines read entry 0 and would
    // run past the end of an empty list.
    ASSERT_EQ(player.activeMissions.size(), 1u);
    const Mission& mission = player.activeMissions[0];
    EXPECT_EQ(mission.ID, 3);
    EXPECT_FALSE(mission.Name.empty());
    EXPECT_EQ(mission.Mission_State, 0);
    EXPECT_EQ(mission.getStateName(), "In Progress");
    EXPECT_TRUE(player.completedMissions.empty());

    ASSERT_EQ(player.relations.size(), 3u);
    EXPECT_EQ(player.relations[0].getName(), "Earth Alliance");
    EXPECT_EQ(player.relations[0].getAffinity(), 80);
    EXPECT_EQ(player.relations[1].getName(), "Juslorth Empire");
    EXPECT_EQ(player.relations[1].getAffinity(), -100);
    EXPECT_EQ(player.relations[2].getName(), "Sluikan Imperium");
    EXPECT_EQ(player.relations[2].getAffinity(), -85);

    EXPECT_EQ(player.Max_Weapon_Spreads, 8);
    EXPECT_TRUE(player.wingmen.empty());
    EXPECT_FALSE(logWritten());
}

TEST_F(NewGameTest, MissingFirstMissionRowGivesNoMission) {
    // Row 3 is the mission a new commander is given, as the test above checks. Without it the
    // mission list must stay empty, while relations and level are still set up.
    runOnDataDatabase("DELETE FROM Mission_Data WHERE ID = 3;");
    setInput("Tester\n1\n1\n31\n102\n");
    startNewGame();

    EXPECT_TRUE(g_player.activeMissions.empty()) << "no empty catalogue entry stands in for the mission";
    EXPECT_EQ(g_player.relations.size(), 3u);
    EXPECT_EQ(g_player.CEXPLvl, 1);
}

TEST_F(NewGameTest, PicksBuildTheShipAndInstallTheWeapons) {
    struct Case {
        std::string picks;  // ship, laser, missile, bomb
        int ship;
        std::string shipName;
        int laser;
        int missile;
        int bomb;
        // How often the refusal message is printed, once for each pick that is not offered.
        int refusals;
    };
    // The ids are the ones that end up installed, not the ones typed. In the last row "five" is
    // refused, so laser 1 takes its place at the cost of one refusal, while the ship, missile and
    // bomb picks stand.
    const Case cases[] = {
        {"1\n1\n31\n102\n", 1, "Arcon", 1, 31, 102, 0},
        {"2\n3\n32\n103\n", 2, "Osprey", 3, 32, 103, 0},
        {"3\n2\n33\n104\n", 3, "Rifter", 2, 33, 104, 0},
        {"4\n4\n34\n105\n", 4, "Incurses", 4, 34, 105, 0},
        {"5\n6\n36\n105\n", 5, "Morgul", 6, 36, 105, 0},
        // Outside each list's numbers, just below and just above: the list's first row.
        {"0\n0\n30\n101\n", 1, "Arcon", 1, 31, 102, 4},
        {"6\n7\n37\n106\n", 1, "Arcon", 1, 31, 102, 4},
        // Input that is not a whole number counts as a number that is not offered.
        {"abc\n-\n99999999999\nx\n", 1, "Arcon", 1, 31, 102, 4},
        {"5\nfive\n35\n104\n", 5, "Morgul", 1, 35, 104, 1},
    };
    const std::string refusal = catalogueMessage(5) + "\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picks);
        // The global objects outlive a pass, and the refusals are counted over the whole console
        // text, so leftovers from the case before would spoil both the player checks and the
        // count.
        resetGlobalObjects();
        takeConsole();
        setInput("Tester\n" + c.picks);
        startNewGame();
        const Player& player = g_player;

        EXPECT_EQ(player.chosenStartingShip, c.ship);
        EXPECT_EQ(player.SID, c.ship);
        EXPECT_EQ(player.shipName, c.shipName);
        ASSERT_FALSE(player.laserHardpoints.empty());
        ASSERT_FALSE(player.missileHardpoints.empty());
        ASSERT_FALSE(player.bombHardpoints.empty());
        EXPECT_EQ(player.laserHardpoints[0].weapon.weaponId, c.laser);
        EXPECT_EQ(player.missileHardpoints[0].weapon.weaponId, c.missile);
        EXPECT_EQ(player.bombHardpoints[0].weapon.weaponId, c.bomb);
        EXPECT_EQ(player.ULB, 1);
        EXPECT_EQ(player.UMT, 1);
        EXPECT_EQ(player.UBH, 1);
        // The bomb is asked last and its id is what remains here, the replacement 102 included
        // when the pick was refused.
        EXPECT_EQ(player.chosenWeaponId, c.bomb);
        EXPECT_EQ(occurrences(console(), refusal), c.refusals);
    }
    EXPECT_FALSE(logWritten());
}

TEST_F(NewGameTest, SecondWordOfTheNameFallsToTheShipList) {
    // The name ends at the blank, so "Smith" is taken as the ship pick and refused. The numbers
    // then move up one list: 2 goes to the lasers, 31 to the missiles and 102 to the bombs, which
    // is why this input has one line fewer than the others.
    setInput("John Smith\n2\n31\n102\n");
    startNewGame();

    EXPECT_EQ(g_player.getName(), "John");
    EXPECT_EQ(g_player.chosenStartingShip, 1) << "\"Smith\" is no ship number";
    EXPECT_EQ(g_player.laserHardpoints[0].weapon.weaponId, 2) << "the next line feeds the laser list";
    // The refusal stands right after the ship prompt and the laser heading follows at once, so the
    // ship is not asked a second time.
    EXPECT_NE(console().find("5) Morgul\n>\n" + catalogueMessage(5) + "\n" + catalogueMessage(4) + "\n"),
              std::string::npos)
        << console();
}

TEST_F(NewGameTest, NameSkipsBlankLinesAndLeadingBlanks) {
    setInput("\n\n   \tVega\n1\n1\n31\n102\n");
    startNewGame();
    EXPECT_EQ(g_player.getName(), "Vega");
    // No refusal means that all four picks still reached their own lists after the blanks were
    // skipped.
    EXPECT_EQ(occurrences(console(), catalogueMessage(5)), 0);
}

TEST_F(NewGameTest, ClosedInputEndsTheDialogue) {
    // The input stops before the name, right after it with and without a line end, and before the
    // laser and bomb picks. In the last entry a refused ship comes first: the refusal falls back
    // to a ship, but the end of input at the next list must throw and not pass as one more
    // refusal.
    const std::string cuts[] = {
        "", "Tester", "Tester\n", "Tester\n1\n", "Tester\n1\n1\n31\n", "Tester\nabc\n"};
    for (const std::string& input : cuts) {
        SCOPED_TRACE(input);
        resetGlobalObjects();
        setInput(input);
        EXPECT_THROW(startNewGame(), platform::InputEnded);
    }
}

}  // namespace
