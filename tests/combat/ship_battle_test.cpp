// The ship battle engine: the roster order, the start positions, the disabled countdown, who acts
// on each entry and when, the ends of a battle, and a whole battle from the encounter to its
// outcome with known rolls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/ship_battle.h"
#include "combat_fixture.h"
#include "model/game_world.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

// Raw d40 rolls of the computer's turns.
constexpr int kAttack = 0;
constexpr int kNothing = 10;  // a wingman's 11-20; an enemy's hail with nothing to say

// The battle menu with fewer than two escorts.
const std::string kBattleMenu =
    "1) Attack Targeted Ship\n3) Check Ship Status\n4) Check Current Target Status\n5) Move the Ship\n"
    "6) Retreat\n> ";

// Option 5's positions with both ships at the origin.
const std::string kPositionsAtTheOrigin =
    "Your position: 0, 0, 0\nTarget's position: 0, 0, 0\nCurrent distance to target: 0.00\n";

class ShipBattleTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        static_cast<Character&>(player) = makeShip("Zed", 100, 100, 100);
        player.shipName = "Osprey";
        opponent = makeShip("Vask", 100, 100, 100);
    }

    // A participant ready for the rounds, as the roster would leave it.
    static void join(Character& ship, int initiative) {
        ship.MInit = initiative;
        ship.battleStatus = "In Battle";
    }

    Player& addWingman(const std::string& name, int initiative) {
        player.addWingman();
        Player& wingman = player.wingmen.back();
        static_cast<Character&>(wingman) = makeShip(name, 100, 100, 100);
        join(wingman, initiative);
        battleState().wingmanCount = player.countWingmen();
        return wingman;
    }

    Enemy& addEscort(const std::string& name, int initiative) {
        opponent.escorts.push_back(makeShip(name, 100, 100, 100));
        join(opponent.escorts.back(), initiative);
        battleState().escortCount = static_cast<int>(opponent.escorts.size());
        return opponent.escorts.back();
    }

    std::vector<std::string> rosterNames() const {
        std::vector<std::string> names;
        for (const RosterEntry& entry : battleState().roster) {
            names.push_back(entry.name);
        }
        return names;
    }

    Player player;
    Enemy opponent;
    GameWorld world;
};

TEST_F(ShipBattleTest, TheRosterRunsFromTheHighestInitiativeWithTiesToThePlayersSide) {
    struct Case {
        int playerInit, wingmanInit, leaderInit, escortInit;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {5, 5, 5, 7, {"Orm", "Zed", "Ana", "Vask"}},
        {5, 5, 5, 5, {"Zed", "Ana", "Vask", "Orm"}},
        {-1, 0, 3, -2, {"Vask", "Ana", "Zed", "Orm"}},
        {2, 9, 2, 2, {"Ana", "Zed", "Vask", "Orm"}},
    };
    for (const Case& c : cases) {
        player.wingmen.clear();
        opponent.escorts.clear();
        addWingman("Ana", c.wingmanInit).battleStatus = "Retreated";
        addEscort("Orm", c.escortInit).battleStatus = "Destroyed";
        player.MInit = c.playerInit;
        opponent.MInit = c.leaderInit;
        buildShipBattleRoster(player, opponent);
        EXPECT_EQ(rosterNames(), c.order);
        EXPECT_EQ(player.wingmen[0].battleStatus, "In Battle");
        EXPECT_EQ(opponent.escorts[0].battleStatus, "In Battle");
        EXPECT_EQ(opponent.battleStatus, "In Battle");
        EXPECT_EQ(battleState().playerSideCount, 1);
        EXPECT_EQ(battleState().enemySideCount, 1);
    }
}

TEST_F(ShipBattleTest, FleetsArePlacedInRollOrderAroundThePlayerAndTheLeader) {
    addWingman("Ana", 5);
    addEscort("Orm", 5);
    platform::scriptRolls({
        0, 50, 100,        // the player: -50, 0, 50
        0, 1, 4,           // the wingman's radii X 1, Y 2, Z 5
        10, 0, 2,          // its Z, Y and X offsets: 50-5+10, 0-2+0, -50-1+2
        60, 61, 62,        // the leader: 10, 11, 12
        4, 4, 0, 0, 8, 8,  // the escort: radii 5, 5, 1; Z 12-1+0, Y 11-5+8, X 10-5+8
    });
    placeFleets(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    auto position = [](const Ship& ship) { return std::vector<int>{ship.XPos, ship.YPos, ship.ZPos}; };
    EXPECT_EQ(position(player), (std::vector<int>{-50, 0, 50}));
    EXPECT_EQ(position(player.wingmen[0]), (std::vector<int>{-49, -2, 55}));
    EXPECT_EQ(position(opponent), (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(position(opponent.escorts[0]), (std::vector<int>{13, 14, 11}));
}

TEST_F(ShipBattleTest, ADisabledShipCountsDownAndWorksAgainAfterItsLastTurn) {
    struct Case {
        int turns;
        bool disabledAfter;
        int turnsAfter;
    };
    const Case cases[] = {{3, true, 2}, {1, false, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        Enemy ship = makeShip("Vask", 0, 0, 1);
        ship.empDisabled = true;
        ship.secondDisableFlag = true;
        ship.empTurns = c.turns;
        countDownDisabled(ship);
        EXPECT_EQ(ship.empDisabled, c.disabledAfter) << c.turns;
        EXPECT_EQ(ship.secondDisableFlag, c.disabledAfter) << c.turns;
        EXPECT_EQ(ship.empTurns, c.turnsAfter) << c.turns;
    }
}

TEST_F(ShipBattleTest, StatusScreensKeepThePlayersTurnAndAFailedRetreatEndsIt) {
    join(player, 9);
    join(opponent, 1);
    addWingman("Ana", 5);
    buildShipBattleRoster(player, opponent);
    // 3 and 4 show the menu again; 6 fails (d100 15) and the turn is over. The wingman has not seen
    // the player attack and does nothing; the leader hails with nothing to say. Then a round with a
    // successful retreat (d100 16).
    setInput("3\n4\n6\n6\n");
    platform::scriptRolls({14, kNothing, 15});
    runBattleRounds(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    const std::string text = console();
    std::size_t menus = 0;
    for (std::size_t at = text.find("6) Retreat\n> "); at != std::string::npos;
         at = text.find("6) Retreat\n> ", at + 1)) {
        ++menus;
    }
    EXPECT_EQ(menus, 4u);
    EXPECT_TRUE(battleState().retreated);
    EXPECT_EQ(battleState().retreatRoll, 16);
}

TEST_F(ShipBattleTest, WingmenAndEscortsActOnlyOnceThePlayerHasAttacked) {
    join(player, 9);
    join(opponent, 1);
    Player& wingman = addWingman("Ana", 5);
    arm(wingman, kRailKind, 7, 7);
    Enemy& escort = addEscort("Orm", 3);
    arm(escort, kRailKind, 2, 2);
    buildShipBattleRoster(player, opponent);
    // Round 1: the player only looks at the ship's status and retreats without luck; no one else acts
    // but the leader (d40: a hail with nothing to say). Round 2: the player attacks with nothing to
    // fire, then the wingman and the escort fire everything, the leader says nothing; round 3 the
    // player escapes.
    setInput("3\n6\n1\n1\n6\n");
    platform::scriptRolls({50, kNothing,       // round 1
                           kAttack, 99, 2, 0,  // the wingman at the leader: its rail
                           kAttack, 99, 2, 0,  // the escort at the player: its rail
                           kNothing, 20});     // the leader; the player's escape
    runBattleRounds(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_FLOAT_EQ(opponent.SPoints, 93);
    EXPECT_FLOAT_EQ(player.SPoints, 98);
    EXPECT_NE(console().find("Cannot attack...\n"), std::string::npos);
}

TEST_F(ShipBattleTest, ALoneLeaderThatSurrenderedEndsTheBattleAfterThatRound) {
    join(player, 9);
    join(opponent, 1);
    buildShipBattleRoster(player, opponent);
    opponent.battleStatus = "Surrendered";
    // The player moves, and returns to the battle at once.
    setInput("5\n7\n");
    runBattleRounds(player, opponent);
    EXPECT_TRUE(battleState().battleOver);
    EXPECT_EQ(console(), kBattleMenu + kPositionsAtTheOrigin + directionMenu(9) + message(39) + "\n")
        << "one turn, then the battle is over";
}

TEST_F(ShipBattleTest, ADeadLeaderIsMarkedAndTheBattleGoesOnUntilEveryEscortIsFinished) {
    join(player, 9);
    arm(player, kRailKind, 300, 300);
    join(opponent, 1);
    Enemy& escort = addEscort("Orm", 3);
    buildShipBattleRoster(player, opponent);
    opponent.HPoints = 0;
    // Round 1: the leader is dead but not yet marked, so the player's turn starts with the chooser
    // (the leader refused, the escort taken); the player only looks at the move, and the leader is
    // marked. Round 2: the attack finishes the escort.
    setInput("n\ny\n5\n7\n1\n1\n");
    platform::scriptRolls({2, 0});
    runBattleRounds(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(opponent.battleStatus, "Destroyed");
    EXPECT_EQ(escort.battleStatus, "Destroyed");
    EXPECT_EQ(battleState().finishedEscorts, 1);
    EXPECT_EQ(battleState().currentTarget, 1);
    EXPECT_TRUE(battleState().battleOver);
    const std::string text = console();
    EXPECT_EQ(text.find(message(26) + "Target 1 of 2\nVask's Status\n"), 0u);
    EXPECT_NE(text.find("Target 2 of 2\nOrm's Status\n"), std::string::npos);
    const std::size_t asked = text.find("vessle?");
    EXPECT_EQ(text.find("vessle?", text.find("vessle?", asked + 1) + 1), std::string::npos)
        << "two ships shown, and round 2 needs no chooser";
}

TEST_F(ShipBattleTest, APlayerLostOnTheLeadersEntryEndsTheRoundBeforeTheNextEntry) {
    static_cast<Character&>(player) = makeShip("Zed", 0, 0, 1);
    join(player, 1);
    join(opponent, 9);
    arm(opponent, kRailKind, 5, 5);
    Player& wingman = addWingman("Ana", 5);
    arm(wingman, kRailKind, 5, 5);
    buildShipBattleRoster(player, opponent);
    battleState().playerHasAttacked = true;
    platform::scriptRolls({kAttack, 99, 2, 0,    // the leader fires everything
                           kAttack, 99, 2, 0});  // what the wingman would roll
    runBattleRounds(player, opponent);
    EXPECT_FLOAT_EQ(player.HPoints, 0);
    EXPECT_TRUE(battleState().battleOver);
    EXPECT_EQ(platform::scriptedRollsLeft(), 4u);
    EXPECT_FLOAT_EQ(opponent.HPoints, 100);
}

TEST_F(ShipBattleTest, EveryShipOfAnEntrysNameActsOnItAndTheLeaderNeverOnThePlayers) {
    join(player, 9);
    join(opponent, 1);
    addEscort("Orm", 3);
    addEscort("Orm", 3);
    buildShipBattleRoster(player, opponent);
    battleState().escortsMayAct = true;
    // Both escorts act on each of the two "Orm" entries; then the leader; then the player escapes.
    setInput("5\n7\n6\n");
    platform::scriptRolls({kNothing, kNothing, kNothing, kNothing, kNothing, 15});
    runBattleRounds(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);

    closeBattle();
    opponent.escorts.clear();
    battleState().escortCount = 0;
    opponent.Name = "Zed";
    join(opponent, 1);
    buildShipBattleRoster(player, opponent);
    setInput("5\n7\n6\n");
    platform::scriptRolls({15});
    takeConsole();
    runBattleRounds(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << "the leader named like the player never acts";
    const std::string text = console();
    const std::size_t first = text.find("6) Retreat");
    const std::size_t second = text.find("6) Retreat", first + 1);
    EXPECT_NE(second, std::string::npos);
    EXPECT_EQ(text.find("6) Retreat", second + 1), std::string::npos)
        << "one menu a round: the second entry of the name finds the turn over";
}

TEST_F(ShipBattleTest, TheInputEndingDuringABattleEndsItAndAnEmptyRosterRunsNoRound) {
    join(player, 9);
    join(opponent, 1);
    buildShipBattleRoster(player, opponent);
    setInput("");
    EXPECT_THROW(runBattleRounds(player, opponent), platform::InputEnded);

    closeBattle();
    runBattleRounds(player, opponent);  // no roster: nothing to run, and no endless rounds
    EXPECT_FALSE(battleState().battleOver);
}

class WholeBattleTest : public ShipBattleTest {
  protected:
    void SetUp() override {
        ShipBattleTest::SetUp();
        // Every enemy a Private meets flies hull 1 with one laser of 5 damage, commanded by "Orlan".
        replaceDataRows("Ship_Data",
                        "(1, 'Raider', '', 'Frigate', 10, 10, 10, 1, 1, 0, 0, 0, 0, 10, 5, 10, 1, "
                        "1, 1, 1, 1, 1, 1)");
        replaceDataRows("Weapon_Data",
                        "(1, 'Needle Laser', '', 5, 5, 0, 0, 0, 0, 100, 1, 'Frigate', 1, 0, 0, "
                        "1, 1, 1, 1, 1, 1, 1, 0, 1, 'null')");
        replaceDataRows("Name_DB", "(42, 'Orlan')");
        player.MInit = 9;
        arm(player, kRailKind, 30, 30);
    }

    // No escorts; the leader is race 1, ship 1, named "Orlan", with its one laser; the player at the
    // origin and the leader 5 km away.
    static std::vector<int> openingRolls() { return {0, 0, 0, 50, 0, 0, 0, 0, 0, 50, 50, 50, 53, 54, 50}; }

    static const std::string kEncounter;
};

const std::string WholeBattleTest::kEncounter =
    "You have encountered an enemy ship.\n\n\nTarget 1 of 1\n"
    "Orlan's Status\nOrlan's Rank: Private\nOrlan's Ship: Raider\nRaider's Status: Green\n"
    "Raider's Shield Strength: 100.00% (10.00 / 10.00)\n"
    "Raider's Armor Strength: 100.00% (10.00 / 10.00)\n"
    "Raider's Hull Strength: 100.00% (10.00 / 10.00)\n"
    "\n\nDo you wish to engage them in battle?\n(Y/y)es/(N/n)o\n> \n\n";

TEST_F(WholeBattleTest, FromTheEncounterToAWonBattle) {
    std::vector<int> rolls = openingRolls();
    rolls.insert(rolls.end(), {0, 88, 0, 0,  // the leader (initiative 10) fires everything: 5
                               2, 0,         // the player fires everything: 30
                               // The loot of the Raider: Lithium (d150 30), 50 of it and 100
                               // experience; its share of each amount (d100 41: 15 %, 76: 25 %).
                               29, 5, 20, 0, 40, 0, 0, 0, 0, 0, 0, 0, 75});
    platform::scriptRolls(rolls);
    setInput("y\n1\n1\n");
    EXPECT_EQ(runShipBattle(player, opponent, nullptr, world), "Won");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(
        console(),
        kEncounter + "Orlan has done 5.00 damage to Zed's shields.\n\n" + kPause + kBattleMenu +
            "1) Fire all weapons\n2) Fire weapon spread\n3) Fire weapon system\n4) Fire specific weapons\n"
            "> \n"
            "Zed has done 30.00 damage to Orlan's shields.  20.00 damage has spilled over onto Orlan's "
            "armor.\n\n"
            "Zed has done 20.00 damage to Orlan's armor.  10.00 damage has spilled over onto Orlan's "
            "hull.\n\n"
            "Zed has done 10.00 damage to Orlan's hull.\n\n" +
            kPause +
            "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n"
            "Xarn: 0 -> 1(+1)\nRubies: 0 -> 0(+0)\nDiamonds: 0 -> 1(+1)\nDraconic: 0 -> 1(+1)\n"
            "Lithium: 0 -> 50(+50)\nPlatinum: 0 -> 0(+0)\nUranium: 0 -> 1(+1)\nPlutonium: 0 -> 1(+1)\n"
            "Nuclear Waste: 0 -> 0(+0)\nCombat EXP: 0 -> 25(+25)\n"
            "Frigate Kills: 0 -> 1(+1)\nDestroyer Kills: 0 -> 0(+0)\nCruiser Kills: 0 -> 0(+0)\n"
            "Battlecruiser Kills: 0 -> 0(+0)\nBattleship Kills: 0 -> 0(+0)\nMothership Kills: 0 -> 0(+0)\n"
            "Titan Kills: 0 -> 0(+0)\n\n" +
            kPause);
    EXPECT_EQ(player.Lithium, 50);
    EXPECT_EQ(player.CEXP, 25);
    EXPECT_EQ(player.FKills, 1);
    EXPECT_FLOAT_EQ(player.SPoints, 95);
    EXPECT_FLOAT_EQ(opponent.HPoints, 0);
    const BattleState& battle = battleState();
    EXPECT_TRUE(battle.roster.empty());
    EXPECT_FALSE(battle.battleOver);
    EXPECT_FALSE(battle.playerHasAttacked);
    EXPECT_EQ(battle.escortCount, 0);
    EXPECT_EQ(battle.result, "Won");
}

TEST_F(WholeBattleTest, AnEscapeAtTheEncounterWinsWithoutARound) {
    std::vector<int> rolls = openingRolls();
    rolls.push_back(15);
    platform::scriptRolls(rolls);
    setInput("n\n");
    EXPECT_EQ(runShipBattle(player, opponent, nullptr, world), "Won");
    EXPECT_EQ(console(), kEncounter + "You have managed to escape.\n" + kPause + "No rewards\n" + kPause);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(battleState().currentTarget, -1);
    EXPECT_FALSE(battleState().retreated);
    EXPECT_TRUE(battleState().roster.empty());
}

TEST_F(WholeBattleTest, ASurrenderLosesTheShip) {
    player.HPoints = 30;
    std::vector<int> rolls = openingRolls();
    rolls.insert(rolls.end(), {10, 45, 1});  // a hail, accepted terms, the surrender, not captured
    platform::scriptRolls(rolls);
    setInput("y\n2\n2\n");
    EXPECT_EQ(runShipBattle(player, opponent, nullptr, world), "Destroyed");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(player.battleStatus, "Surrendered");
    EXPECT_EQ(console().find("1) Attack Targeted Ship"), std::string::npos) << "the player never had a turn";
}

}  // namespace
