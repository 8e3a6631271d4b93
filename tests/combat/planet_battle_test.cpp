// The planet battle: its menus and defense chooser, the defenses' and wingmen's turns, the shield
// scan and the shields' return, the bombs the player launches, and whole battles from the shields
// to an empty planet, to a retreat and to the player's loss.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/planet_battle.h"
#include "combat/planet_battle_screens.h"
#include "combat/planet_battle_turns.h"
#include "combat/volley.h"
#include "combat_fixture.h"
#include "model/game_world.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

const std::string kShieldMenu =
    "1) Attack Shield\n2) Check Ship Status\n3) Check Current Target Status\n4) Retreat\n> ";
const std::string kBombardmentMenu = "1) Planetary Information\n2) Launch bombs\n3) Retreat\n> ";
const std::string kBombFireMenu =
    "1) Fire all bombs\n2) Fire weapon spread\n3) Fire specific weapon system\n4) Fire specific weapons\n> ";

class PlanetBattleTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        static_cast<Character&>(player) = makeShip("Zed", 100, 100, 100);
        player.shipName = "Osprey";
        player.MInit = 9;
        planet.Name = "Kessra";
        planet.EKS = 0.5f;
        planet.Current_Pop = 1000000;
        planet.Max_Pop = 2000000;
        // Room for every shield and defense a case adds, so the references handed out stay good.
        planet.shields.reserve(8);
        planet.defenses.reserve(8);
    }

    PlanetShield& addShield(const std::string& name, float strength, float regeneration) {
        PlanetShield& shield = planet.shields.emplace_back();
        shield.name = name;
        shield.strengthPoints = shield.maxStrength = strength;
        shield.regenerationRate = regeneration;
        return shield;
    }

    PlanetDefense& addDefense(const std::string& name, float integrity, int damage) {
        PlanetDefense& defense = planet.defenses.emplace_back();
        defense.name = name;
        defense.integrity = defense.maxIntegrity = integrity;
        defense.minDamage = defense.maxDamage = damage;
        defense.typeText = "null";
        defense.rewardValue = 75;
        return defense;
    }

    // A bomb of this damage and no weight: its extra roll adds nothing.
    void armBomb(int damage) { arm(player, kBombKind, damage, damage); }

    static std::size_t count(const std::string& text, const std::string& piece) {
        std::size_t found = 0;
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
            ++found;
        }
        return found;
    }

    Player player;
    Planet planet;
    GameWorld world;
};

TEST_F(PlanetBattleTest, TheDefenseMenuOffersAChangeOfTargetOnlyWithTwoDefensesLeft) {
    struct Case {
        int escorts;
        const char* typed;
        int choice;
        bool listed, notice;
    };
    const Case cases[] = {{2, "2", 2, true, false}, {1, "2", 1, false, true}, {0, "2", 2, false, false},
                          {3, "6", 1, true, true},  {3, "x", 1, true, true},  {3, "5", 5, true, false}};
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(showDefenseAttackMenu(c.escorts), c.choice) << c.escorts << " " << c.typed;
        const std::string text = console();
        EXPECT_EQ(text.find("2) Change Target\n") != std::string::npos, c.listed) << c.escorts;
        EXPECT_EQ(text.find(message(5)) != std::string::npos, c.notice) << c.escorts << " " << c.typed;
        EXPECT_EQ(text.find("1) Attack Targeted Defense\n"), 0u);
    }
    takeConsole();
    setInput("5\n0\n");
    EXPECT_EQ(showShieldAttackMenu(), 1);
    EXPECT_EQ(showBombardmentMenu(), 1);
    EXPECT_EQ(console().find(kShieldMenu + message(5)), 0u);
}

TEST_F(PlanetBattleTest, TheChooserPassesOverDestroyedDefensesAndStartsAgainAfterTheLast) {
    addDefense("Spire", 40, 1).state = "Destroyed";
    addDefense("Bastion", 30, 1).integrity = 15;
    addDefense("Needle", 0, 1);  // destroyed by a wingman, not yet marked: 0 of 0
    setInput("n\nn\ny\n");
    EXPECT_EQ(chooseDefenseTarget(planet), 1);
    const std::string asked = "\n\nDo you wish to target this defense?\n(Y/y)es/(N/n)o\n> \n\n";
    const std::string bastion =
        "Target 2 of 3\nBastion's Status\n\nBastion's Structural Integrity: 50.00% (15.00 / 30.00)\n" + asked;
    EXPECT_EQ(console(),
              bastion +
                  "Target 3 of 3\nNeedle's Status\n\nNeedle's Structural Integrity: 0.00% (0.00 / 0.00)\n" +
                  asked + bastion);

    for (PlanetDefense& defense : planet.defenses) {
        defense.state = "Destroyed";
    }
    takeConsole();
    EXPECT_EQ(chooseDefenseTarget(planet), -1) << "nothing left to offer";
    EXPECT_EQ(console(), "");
    planet.defenses.clear();
    EXPECT_EQ(chooseDefenseTarget(planet), 0);
}

TEST_F(PlanetBattleTest, ADefensesTurnFiresAtThePlayerMissesOrPrintsTheDebugLine) {
    struct Case {
        std::vector<int> rolls;  // d20, then d80 (raw)
        float shieldAfter;
        std::string shown;
    };
    const Case cases[] = {
        {{15}, 100, "Debug: planet battle hail chosen by bAITask1\n"},
        {{19}, 100, "Debug: planet battle hail chosen by bAITask1\n"},
        {{0, 44, 0}, 93, "Gun has done 7.00 damage to Zed's shields.\n\n" + kPause},
        {{14, 0, 0}, 93, "Gun has done 7.00 damage to Zed's shields.\n\n" + kPause},
        {{0, 45}, 100, "Gun's attack missed!\n\n"},
        {{0, 69}, 100, "Gun's attack missed!\n\n"},
        {{0, 70}, 100, ""},
    };
    for (const Case& c : cases) {
        planet.defenses.clear();
        PlanetDefense& gun = addDefense("Gun", 40, 7);
        player.SPoints = 100;
        fireState().fireMode = "allout";
        takeConsole();
        platform::scriptRolls(c.rolls);
        planetDefenseTurn(gun, player);
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
        EXPECT_FLOAT_EQ(player.SPoints, c.shieldAfter);
        EXPECT_EQ(console(), c.shown);
        EXPECT_EQ(fireState().fireMode, c.shieldAfter < 100 ? "single" : "allout");
    }
}

TEST_F(PlanetBattleTest, AWingmansTurnAttacksItsTargetWithTheWeaponsOfItsTarget) {
    Player wingman;
    static_cast<Character&>(wingman) = makeShip("Ana", 100, 100, 100);
    arm(wingman, kRailKind, 8, 8);
    arm(wingman, kBombKind, 500, 500);
    addShield("Aegis", 100, 0);
    addDefense("Gun", 40, 1);
    battleState().wingmanShieldTarget = 0;
    battleState().wingmanDefenseTarget = 0;
    // d30 1 and d100 100: everything fires (the rail; against the planet the bomb).
    platform::scriptRolls({0, 99, 2, 0});
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kShields);
    EXPECT_FLOAT_EQ(planet.shields[0].strengthPoints, 92);
    platform::scriptRolls({9, 99, 2, 0});
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kDefense);
    EXPECT_FLOAT_EQ(planet.defenses[0].integrity, 32);
    platform::scriptRolls({0, 99, 0, 0});
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kBombing);
    EXPECT_EQ(planet.Current_Pop, 1000000 - 500);
    // A target the planet does not have is not attacked.
    battleState().wingmanShieldTarget = -1;
    battleState().wingmanDefenseTarget = 1;
    platform::scriptRolls({0, 99, 2, 0, 99, 2});
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kShields);
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kDefense);
    EXPECT_FLOAT_EQ(planet.shields[0].strengthPoints, 92);
    EXPECT_FLOAT_EQ(planet.defenses[0].integrity, 32);
    // d30 11 to 20: nothing; 21: the retreat test, which a whole hull never passes.
    platform::scriptRolls({10, 20});
    takeConsole();
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kBombing);
    planetBattleShipTurn(wingman, planet, PlanetBattleTarget::kBombing);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(console(), "");
    EXPECT_EQ(wingman.battleStatus, "");
}

TEST_F(PlanetBattleTest, TheShieldScanTakesAnyShieldThatIsUpAndCountsThemAboveZero) {
    struct Case {
        std::vector<bool> up;
        int target, targetAfter;
        bool anyUp;
    };
    const Case cases[] = {
        {{true, true}, -1, 0, true},
        {{false, true}, -1, 1, true},
        {{true, false, false}, 2, 0, true},  // only an earlier shield is up
        {{true, true}, 1, 1, true},
        {{false, false}, -1, -1, false},
        {{false, false}, 1, 1, false},
        {{false, true, false, false}, -1, 1, true},
        {{}, -1, -1, false},
    };
    for (const Case& c : cases) {
        planet.shields.clear();
        for (bool up : c.up) {
            addShield("Aegis", 10, 1).collapsed = !up;
        }
        int target = c.target;
        scanPlanetShields(planet, target);
        EXPECT_EQ(target, c.targetAfter);
        EXPECT_EQ(battleState().shieldCount > 0, c.anyUp);
    }
}

TEST_F(PlanetBattleTest, FromTheShieldsToAnEmptyPlanet) {
    arm(player, kRailKind, 1000, 1000);
    armBomb(2000000);
    addShield("Aegis", 50, 5);
    addDefense("Gun", 40, 1);
    platform::scriptRolls({2, 0,                         // round 1: everything at the shield
                           19,                           // the Gun's debug line
                           2, 0,                         // round 2: everything at the Gun
                           0, 0,                         // round 3: the bomb
                           0, 0, 0, 0, 0, 0, 0, 0, 0});  // the plunder
    setInput(
        "1\n1\n"     // the shield phase: attack with everything
        "y\n1\n1\n"  // the defense phase: the Gun chosen, attacked with everything
        "2\n1\n");   // the bombardment: all bombs
    EXPECT_EQ(runPlanetBattle(player, planet, world), "Won");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(planet.Current_Pop, 0);
    EXPECT_EQ(planet.defenses[0].state, "Destroyed");
    EXPECT_FALSE(planet.shields[0].collapsed) << "back after its two down turns";
    EXPECT_FLOAT_EQ(planet.shields[0].strengthPoints, 12.5f);
    EXPECT_EQ(player.CEXP, 75) << "the destroyed defense's reward";
    EXPECT_EQ(player.Xarn, 9) << "the plunder";
    const std::string text = console();
    std::size_t at = 0;
    for (const std::string& step :
         {std::string("Zed's Status\n"), kShieldMenu, std::string("planetary shield system has collapsed"),
          std::string("Debug: planet battle hail chosen by bAITask1\n"), message(26),
          std::string("Target 1 of 1\nGun's Status\n"),
          std::string("has destroyed Kessra's Gun planetary defense"), kBombardmentMenu, kBombFireMenu,
          std::string("Zed has wiped Kessra of inhabitants."),
          std::string("Kessra's planetary shield system, Aegis, has reactivated.\n\n"),
          std::string("Reward Name:")}) {
        const std::size_t found = text.find(step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found;
    }
    const BattleState& battle = battleState();
    EXPECT_TRUE(battle.roster.empty());
    EXPECT_EQ(battle.escortCount, 0);
    EXPECT_FALSE(battle.battleOver);
}

TEST_F(PlanetBattleTest, ACollapsedShieldComesBackAtAShareOfItsMaximumOnThePlayersThirdEntry) {
    PlanetShield& aegis = addShield("Aegis", 100, 5);
    aegis.strengthPoints = 0;
    aegis.collapsed = aegis.collapsedNotice = true;
    aegis.downTurns = 2;
    PlanetShield& ward = addShield("Ward", 100, 5);
    ward.strengthPoints = 98;
    ward.collapsed = true;  // kept down by hand for the rounds below
    ward.collapsedNotice = true;
    ward.downTurns = 50;
    buildPlanetBattleRoster(player, planet.defenses);
    // Three bombardment turns with nothing to fire; then the shield phase: a look at the shield,
    // and a retreat.
    setInput("2\n1\n2\n1\n2\n1\n3\n4\n");
    platform::scriptRolls({15});
    runPlanetBattleRounds(player, planet);
    EXPECT_FALSE(aegis.collapsed);
    const std::string text = console();
    EXPECT_EQ(count(text, kBombardmentMenu), 3u);
    EXPECT_EQ(count(text, "Cannot attack...\n"), 3u);
    EXPECT_NE(text.find("Kessra's planetary shield system, Aegis, has reactivated.\n\n" + kShieldMenu +
                        "Aegis's Status\n\nAegis's Strength Points: 20.00% (20.00 / 100.00)\n"),
              std::string::npos)
        << "15 % of 100 and one step of 5";
    EXPECT_FLOAT_EQ(aegis.strengthPoints, 25) << "and a step more on the entry of the retreat";
    EXPECT_TRUE(battleState().retreated);

    // A shield that is up grows by its rate while below its maximum, past it too.
    ward.collapsed = false;
    ward.strengthPoints = 98;
    closeBattle();
    buildPlanetBattleRoster(player, planet.defenses);
    setInput("4\n");
    platform::scriptRolls({15});
    runPlanetBattleRounds(player, planet);
    EXPECT_FLOAT_EQ(ward.strengthPoints, 103);
    EXPECT_FLOAT_EQ(aegis.strengthPoints, 30);
}

TEST_F(PlanetBattleTest, EachBombChoiceFiresWithItsOwnFireMode) {
    struct Case {
        const char* what;
        int bombs;
        bool beam;
        std::string typed;
        std::int64_t killed;  // -1: nothing fired
        std::string notice;
        std::vector<int> rolls;  // each bomb its extra and its damage; the retreat (d100 16) last
    };
    const Case cases[] = {
        {"all bombs", 2, false, "1", 300, "", {0, 0, 0, 0, 15}},
        {"all bombs without one", 0, true, "1", -1, "", {15}},
        {"the bomb system", 2, false, "3", 300, "", {0, 0, 0, 0, 15}},
        {"the bomb system without one", 0, true, "3", -1, "", {15}},
        {"the second bomb", 2, false, "4\n2", 200, "", {0, 0, 15}},
        {"one bomb without one", 0, true, "4", -1, message(2023), {15}},
        // One bomb drawn, the first.
        {"no spread kept: a random pick of the bombs", 2, true, "2", 100, message(2020), {0, 0, 0, 0, 15}},
        {"no spread kept and no bombs", 0, true, "2", 0, message(2020) + message(2021), {15}},
        {"a spread needs a weapon that is no bomb", 2, false, "2", -1, message(2023), {15}},
    };
    for (const Case& c : cases) {
        static_cast<Character&>(player) = makeShip("Zed", 100, 100, 100);
        player.MInit = 9;
        if (c.bombs > 0) {
            armBomb(100);
            armBomb(200);
        }
        if (c.beam) {
            arm(player, kLaserKind, 1, 1);
        }
        planet.Current_Pop = 1000000;
        // Left behind by a defense's shot.
        setFireMode(false, false, false, true);
        buildPlanetBattleRoster(player, planet.defenses);
        setInput("2\n" + c.typed + "\n3\n");
        platform::scriptRolls(c.rolls);
        takeConsole();
        runPlanetBattleRounds(player, planet);
        closeBattle();
        const std::string text = console();
        if (c.killed < 0) {
            EXPECT_NE(text.find("Cannot attack...\n"), std::string::npos) << c.what;
            EXPECT_EQ(planet.Current_Pop, 1000000) << c.what;
        } else {
            EXPECT_EQ(planet.Current_Pop, 1000000 - c.killed) << c.what;
        }
        if (!c.notice.empty()) {
            EXPECT_NE(text.find(c.notice), std::string::npos) << c.what;
        }
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(PlanetBattleTest, AWingmanWithEveryDefenseDownChoosesNothingAndTheFirstOfTwoNamesakesActs) {
    Player& wingman = (player.addWingman(), player.wingmen.back());
    static_cast<Character&>(wingman) = makeShip("Ana", 100, 100, 100);
    wingman.MInit = 5;
    addDefense("Gun", 40, 3);
    addDefense("Gun", 40, 50);
    addDefense("Post", 40, 1);
    battleState().escortCount = 3;
    battleState().wingmanCount = 1;
    buildPlanetBattleRoster(player, planet.defenses);
    battleState().defenseTarget = -1;
    battleState().wingmanDefenseTarget = -1;
    battleState().shieldTarget = -1;
    battleState().wingmanShieldTarget = -1;
    // Round 1: the player looks at the chooser (the first Gun) and retreats without luck; the wingman
    // picks defense 3 (roll 2); the first Gun fires twice, once on each of the two "Gun" entries;
    // the second never does. Then the player gets away.
    setInput("y\n5\n5\n");
    platform::scriptRolls({0,        // the failed retreat
                           2,        // the wingman's pick
                           0, 0, 0,  // the first Gun's entry: d20 1, d80 1, its damage
                           0, 0, 0,  // the second Gun's entry: the first Gun again
                           19,       // Post: the debug line
                           15});     // the player escapes
    runPlanetBattleRounds(player, planet);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(battleState().wingmanDefenseTarget, 2);
    EXPECT_FLOAT_EQ(player.SPoints, 94) << "two shots of 3, none of 50";

    // Every defense down but none marked: the wingman, first this time, rolls for none and the
    // battle does not hang.
    for (PlanetDefense& defense : planet.defenses) {
        defense.integrity = 0;
    }
    closeBattle();
    battleState().escortCount = 3;
    battleState().wingmanCount = 1;
    battleState().defenseTarget = -1;
    battleState().wingmanDefenseTarget = -1;
    wingman.MInit = 10;
    buildPlanetBattleRoster(player, planet.defenses);
    setInput("y\n5\n");
    platform::scriptRolls({15});
    runPlanetBattleRounds(player, planet);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(battleState().wingmanDefenseTarget, -1);
    EXPECT_TRUE(battleState().retreated);
}

TEST_F(PlanetBattleTest, ARetreatWinsWithNothingAddedAndALostShipEndsTheGame) {
    addDefense("Gun", 40, 5);
    setInput("y\n5\n");
    platform::scriptRolls({15});
    EXPECT_EQ(runPlanetBattle(player, planet, world), "Won");
    EXPECT_EQ(player.CEXP, 0);
    EXPECT_EQ(player.Xarn, 0);
    EXPECT_NE(console().find("Combat EXP: 0 -> 0(+0)\n"), std::string::npos);

    // The player first, with a hull of 1: a look at the status and a failed retreat; then the Gun
    // fires 5 at the bare hull.
    static_cast<Character&>(player) = makeShip("Zed", 0, 0, 1);
    takeConsole();
    setInput("y\n3\n5\n");
    platform::scriptRolls({0, 0, 0, 0});
    EXPECT_EQ(runPlanetBattle(player, planet, world), "Destroyed");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    const std::string text = console();
    EXPECT_NE(text.find("Gun has destroyed Zed's ship! "), std::string::npos);
    EXPECT_NE(text.find("Gameover...\n"), std::string::npos);
    EXPECT_EQ(text.find("Reward Name:"), std::string::npos);
}

TEST_F(PlanetBattleTest, AShipBattleThatEndedOnThePlayersTurnLeavesTheFirstPlanetTurnToThePlayer) {
    addDefense("Gun", 40, 5);
    battleState().escortCount = 1;
    battleState().defenseTarget = 0;
    battleState().turnDone = true;
    buildPlanetBattleRoster(player, planet.defenses);
    // The player retreats before the Gun ever acts.
    setInput("5\n");
    platform::scriptRolls({15});
    runPlanetBattleRounds(player, planet);
    EXPECT_EQ(console().find("1) Attack Targeted Defense\n"), 0u);
    EXPECT_EQ(console().find("Debug"), std::string::npos);
    EXPECT_TRUE(battleState().retreated);
}

TEST_F(PlanetBattleTest, APlanetWithoutPeopleEndsTheBattleAfterTheFirstEntryAndPaysNothing) {
    addDefense("Gun", 0, 5).integrity = 0;
    planet.defenses[0].rewardValue = 500;
    planet.Current_Pop = 0;
    arm(player, kBombKind, 1, 1);
    setInput("2\n1\n");
    platform::scriptRolls({0, 0});
    EXPECT_EQ(runPlanetBattle(player, planet, world), "Won");
    EXPECT_EQ(player.CEXP, 0) << "a planet emptied before pays no more";
    EXPECT_EQ(player.Xarn, 0);
    EXPECT_EQ(count(console(), kBombardmentMenu), 1u);
}

}  // namespace
