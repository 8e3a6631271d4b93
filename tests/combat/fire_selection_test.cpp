// The player's fire menus: the weapon-system cycle, the spread chooser's listing and refusals, the
// numbering of single weapons and bombs over empty hardpoints, and what each fire choice fires.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/fire_selection.h"
#include "combat/volley.h"
#include "combat_fixture.h"
#include "platform/dice.h"
#include "shell/menu_state.h"

namespace {

// Runs the fire menus against scripted input and compares both the returned choice and the console
// text, then fires through them with scripted dice and compares the damage. The fixture gives each
// test two ships and a menu state; the fire mode, the current target and the fire flags live in
// shared battle state that the tests set or read directly. A check usually loads the input,
// empties the console with takeConsole, calls the chooser and compares what was printed since.
// Keep that order, or output of an earlier case ends up in the comparison.
class FireSelectionTest : public CombatTest {
  protected:
    // The base set-up has to run before the ships are made. Both ships get no shields and no
    // armor, so damage comes straight off the 1000 points of hull.
    void SetUp() override {
        CombatTest::SetUp();
        player = makeShip("Zed", 0, 0, 1000);
        enemy = makeShip("Vask", 0, 0, 1000);
    }

    std::string messages(std::initializer_list<int> ids) {
        std::string text;
        for (int id : ids) {
            text += message(id);
        }
        return text;
    }

    Enemy player;
    Enemy enemy;
    MenuState menu;
};

// The kinds are numbered 1 laser, 2 missile, 3 bomb and 4 rail. An answer that cannot be used
// moves on to the next kind installed, with one notice for each kind passed over. With rails only,
// typing 1 refuses the laser and the missile, two notices, and ends at 4.
TEST_F(FireSelectionTest, TheWeaponSystemMenuMovesOnToTheNextKindInstalled) {
    struct Case {
        const char* what;
        bool lasers, missiles, rails;
        std::string typed;
        std::string listed;
        std::string notices;
        int result;
    };
    // In the case that types 5 with missiles only, the first notice is for the number itself and
    // the second for the missing laser; the search then stops at the missiles, 2.
    const std::string m5 = message(5) + "\n";
    const Case cases[] = {
        {"rails only, 1: laser and missile refused", false, false, true, "1", "4) Rail Gun\n", m5 + m5, 4},
        {"rails only, 3: bombs are not fired here", false, false, true, "3", "4) Rail Gun\n",
         message(2022) + "\n" + m5 + m5, 4},
        {"lasers only, 9", true, false, false, "9", "1) Laser\n", m5, 1},
        {"lasers only, not a number", true, false, false, "x", "1) Laser\n", m5, 1},
        {"lasers and missiles, 2", true, true, false, "2", "1) Laser\n2) Missile\n", "", 2},
        {"missiles only, 5: round again to the missiles", false, true, false, "5", "2) Missile\n", m5 + m5,
         2},
    };
    for (const Case& c : cases) {
        // A new ship for each case keeps the weapons of earlier cases out of the listing.
        Enemy ship = makeShip("Zed", 0, 0, 10);
        if (c.lasers) {
            arm(ship, kLaserKind, 1, 2);
        }
        if (c.missiles) {
            arm(ship, kMissileKind, 1, 2);
        }
        if (c.rails) {
            arm(ship, kRailKind, 1, 2);
        }
        setInput(c.typed + "\n");
        takeConsole();
        EXPECT_EQ(chooseFireWeaponType(ship), c.result) << c.what;
        EXPECT_EQ(console(),
                  "Please choose from the following weapon types: \n" + c.listed + ">\n\n" + c.notices)
            << c.what;
    }
    // A bomb alone counts as nothing to fire here: the result is -1 and no menu is printed.
    Enemy unarmed = makeShip("Zed", 0, 0, 10);
    arm(unarmed, kBombKind, 1, 2);
    takeConsole();
    EXPECT_EQ(chooseFireWeaponType(unarmed), -1);
    EXPECT_EQ(console(), message(2023));
}

// The limit itself is accepted but not listed: with a limit of 4 the list ends at 3, yet typing 4
// returns 4. With a limit of 1 nothing but the cancel line is shown and 1 still works.
TEST_F(FireSelectionTest, TheSpreadChooserListsAllButTheLastAndNeverReachesPastSpreadEight) {
    arm(player, kLaserKind, 1, 2);
    for (int n = 1; n <= 8; ++n) {
        player.appendToSpread(n, "laser", 0);
    }
    // Leaves a hole in the middle, so the list must skip 2 without renumbering 3, and typing 2
    // must be refused.
    player.clearSpread(2);
    // With the fire list filled, an answer of 9 cannot be refused merely for being empty; it has
    // to be refused for its number.
    player.fireList = {{0, "laser"}};
    struct Case {
        int maxSpreads;
        std::string typed;
        std::string listed;  // after "0) Cancel"
        bool refused;
        int result;
    };
    // A cancel and a refusal both return 0, so only the notice tells them apart: "0" prints none,
    // while "x" prints message 2019.
    const Case cases[] = {
        {4, "4", "1) Weapon Spread 1\n3) Weapon Spread 3\n", false, 4},
        {4, "3", "1) Weapon Spread 1\n3) Weapon Spread 3\n", false, 3},
        {4, "2", "1) Weapon Spread 1\n3) Weapon Spread 3\n", true, 0},  // spread 2 is empty
        {4, "5", "1) Weapon Spread 1\n3) Weapon Spread 3\n", true, 0},
        {4, "-1", "1) Weapon Spread 1\n3) Weapon Spread 3\n", true, 0},
        {4, "0", "1) Weapon Spread 1\n3) Weapon Spread 3\n", false, 0},
        {4, "x", "1) Weapon Spread 1\n3) Weapon Spread 3\n", true, 0},
        {1, "1", "", false, 1},
        {12, "9",
         "1) Weapon Spread 1\n3) Weapon Spread 3\n4) Weapon Spread 4\n5) Weapon Spread 5\n"
         "6) Weapon Spread 6\n7) Weapon Spread 7\n8) Weapon Spread 8\n",
         true, 0},  // spread 9 is this turn's fire list, not a stored spread
        {12, "8",
         "1) Weapon Spread 1\n3) Weapon Spread 3\n4) Weapon Spread 4\n5) Weapon Spread 5\n"
         "6) Weapon Spread 6\n7) Weapon Spread 7\n8) Weapon Spread 8\n",
         false, 8},
    };
    for (const Case& c : cases) {
        setInput(c.typed + "\n");
        takeConsole();
        EXPECT_EQ(chooseWeaponSpread(menu, player, c.maxSpreads), c.result)
            << c.maxSpreads << ", " << c.typed;
        EXPECT_EQ(console(), "Please choose one of the following weapon spreads: \n\n0) Cancel\n" + c.listed +
                                 ">\n\n" + (c.refused ? message(2019) : ""))
            << c.maxSpreads << ", " << c.typed;
        EXPECT_EQ(menu.choice, c.result);
    }

    // Spread 3 is filled, so a chooser that read this answer despite the limit of 0 could return 3
    // instead of 0.
    setInput("3\n");
    takeConsole();
    EXPECT_EQ(chooseWeaponSpread(menu, player, 0), 0);
    EXPECT_EQ(console(), message(2020)) << "a ship that keeps no spreads asks nothing";

    // No weapon at all gives -1, distinct from the 0 of a cancel, a refusal or a ship that keeps
    // no spreads.
    Enemy unarmed = makeShip("Zed", 0, 0, 10);
    takeConsole();
    EXPECT_EQ(chooseWeaponSpread(menu, unarmed, 4), -1);
    EXPECT_EQ(console(), message(2023));
}

// The typed number counts installed weapons across kinds, lasers before missiles, while the
// returned hardpoint is an index within its own kind and counts empty ones. Typing 1 gives laser
// hardpoint 1, because 0 is empty; typing 3 gives missile hardpoint 0.
TEST_F(FireSelectionTest, SingleWeaponsAndBombsAreNumberedOverTheInstalledOnes) {
    addEmptyHardpoint(player, kLaserKind);
    arm(player, kLaserKind, 1, 2).name = "Phaser";
    arm(player, kLaserKind, 1, 2, "null", "mining laser").name = "Drill";
    arm(player, kMissileKind, 1, 2).name = "Dart";
    addEmptyHardpoint(player, kBombKind);
    arm(player, kBombKind, 1, 2).name = "Boomer";
    arm(player, kBombKind, 1, 2).name = "Crusher";
    struct Case {
        bool bombs;
        std::string typed;
        int hardpoint;
        std::string type;
        bool refused;
    };
    // A number outside the list falls back to the first installed weapon along with the notice: 7
    // and 0 both give laser hardpoint 1. The mining laser still reports the type "laser".
    const Case cases[] = {
        {false, "1", 1, "laser", false}, {false, "2", 2, "laser", false}, {false, "3", 0, "missile", false},
        {false, "7", 1, "laser", true},  {false, "0", 1, "laser", true},  {true, "1", 1, "bomb", false},
        {true, "2", 2, "bomb", false},   {true, "3", 1, "bomb", true},
    };
    for (const Case& c : cases) {
        setInput(c.typed + "\n");
        takeConsole();
        std::string type;
        const int hardpoint =
            c.bombs ? chooseInstalledBomb(player, type) : chooseInstalledWeapon(player, type);
        EXPECT_EQ(hardpoint, c.hardpoint) << (c.bombs ? "bomb " : "weapon ") << c.typed;
        EXPECT_EQ(type, c.type) << c.typed;
        const std::string listed = c.bombs ? "1) Boomer\n2) Crusher\n" : "1) Phaser\n2) Drill\n3) Dart\n";
        EXPECT_EQ(console(), "Please choose from the following weapons: \n" + listed + ">\n\n" +
                                 (c.refused ? message(5) : ""))
            << c.typed;
    }
    Enemy unarmed = makeShip("Zed", 0, 0, 10);
    // The marker value shows that the type is not written when no bomb is found. The heading is
    // printed before that is known, so it comes ahead of the notice.
    std::string type = "untouched";
    takeConsole();
    EXPECT_EQ(chooseInstalledBomb(unarmed, type), -1);
    EXPECT_EQ(console(), "Please choose from the following weapons: \n" + message(2023));
    EXPECT_EQ(type, "untouched");
}

// Each weapon has equal least and greatest damage, 4, 6 and 30, so the total tells which ones
// fired: 40 is all three, 36 the second laser with the missile, 30 the missile alone.
TEST_F(FireSelectionTest, EachFireChoiceFiresWhatItSelected) {
    arm(player, kLaserKind, 4, 4);
    arm(player, kLaserKind, 6, 6);
    // The range of 500 covers the distance of 100 set below.
    arm(player, kMissileKind, 30, 30).maxRange = 500;
    player.Max_Weapon_Spreads = 3;
    // The array starts at 0, so index 1 is the spread typed as 2. Spread 1 stays empty for the
    // case that falls back to a random pick, which draws the first laser for 4.
    player.spreads[1] = {{1, "laser"}, {0, "missile"}};  // spread 2
    enemy.XPos = 100;                                    // no laser focus at this distance
    struct Case {
        const char* what;
        int choice;
        std::string typed;
        std::vector<int> rolls;
        std::string mode;
        float damage;
    };
    const Case cases[] = {
        {"all weapons", 1, "", {0, 0, 1, 0, 0, 0}, "allout", 40},
        {"a filled spread", 2, "2", {0, 0}, "spread", 36},
        {"an empty spread fires a random pick", 2, "1", {0, 0, 0}, "spread", 4},
        {"the missile system", 3, "2", {0}, "wsystem", 30},
        {"one weapon", 4, "2", {0}, "single", 6},
    };
    for (const Case& c : cases) {
        // The damage is measured from 1000, so the hull is refilled before each case.
        enemy.HPoints = 1000;
        battleState().currentTarget = 0;
        setInput(c.typed + "\n");
        platform::scriptRolls(c.rolls);
        playerAttack(c.choice, player, enemy);
        EXPECT_EQ(fireState().fireMode, c.mode) << c.what;
        EXPECT_FLOAT_EQ(1000 - enemy.HPoints, c.damage) << c.what;
        // A leftover roll would mean that fewer weapons fired, or fewer picks were made, than the
        // case describes.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
        EXPECT_EQ(battleState().fireModeFlags[static_cast<std::size_t>(c.choice - 1)], true) << c.what;
        platform::resetDice();
    }
}

// Two separate reasons end in the same line: first a ship whose only weapon is a bomb, then an
// armed ship whose target does not exist.
TEST_F(FireSelectionTest, NothingToFireOrNoShipTargetedSkipsTheAttack) {
    arm(player, kBombKind, 1, 2);
    fireState().fireMode = "allout";
    for (int choice : {1, 2, 3, 4}) {
        takeConsole();
        // With no input to read, a choice that stopped to ask for an answer would fail the test,
        // so the refusal must come first.
        setInput("");
        EXPECT_FALSE(selectPlayerFire(choice, player)) << choice;
        EXPECT_NE(console().find("Cannot attack...\n"), std::string::npos) << choice;
    }
    // The spread mode is set before the spread chooser finds nothing to fire; all weapons is not.
    EXPECT_EQ(fireState().fireMode, "single");
    fireState().fireMode = "allout";
    selectPlayerFire(1, player);
    EXPECT_EQ(fireState().fireMode, "allout");
    selectPlayerFire(2, player);
    EXPECT_EQ(fireState().fireMode, "spread");

    // The laser is added only now, since the refusals above depend on a ship without one.
    // Selection now succeeds, and the missing target alone stops the attack.
    arm(player, kLaserKind, 5, 5);
    battleState().currentTarget = 2;  // the opponent has no escorts
    takeConsole();
    playerAttack(1, player, enemy);
    EXPECT_EQ(console(), "Cannot attack...\n");
    EXPECT_FLOAT_EQ(enemy.HPoints, 1000);
}

// A valid answer is returned without a notice, while 5, one past the last option, gives message 5
// and option 1.
TEST_F(FireSelectionTest, TheFireModeMenusFallBackToAllWeapons) {
    setInput("3\n");
    EXPECT_EQ(showFireModeMenu(), 3);
    // takeConsole also empties the text, so the bomb menu below is compared on its own.
    EXPECT_EQ(
        takeConsole(),
        "1) Fire all weapons\n2) Fire weapon spread\n3) Fire weapon system\n4) Fire specific weapons\n> \n");
    setInput("5\n");
    EXPECT_EQ(showBombFireModeMenu(), 1);
    EXPECT_EQ(takeConsole(),
              "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n4) Fire specific "
              "weapons\n> \n" +
                  message(5));
}

}  // namespace
