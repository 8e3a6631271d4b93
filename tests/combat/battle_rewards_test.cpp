// Battle rewards: the share of each loot amount, the cargo a defeated ship carries by its hull and
// class, who pays what after a ship battle, the paced reward screen, and the plunder of a planet.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "combat/battle_rewards.h"
#include "combat/battle_state.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

// Ship cases take their expected sums from the single hull row loaded here, and the player starts
// with 10 Xarn and none of the other resources.
class BattleRewardsTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Hull 1's prices tell every resource apart (Diamonds 30, Draconic 40).
        replaceDataRows("Ship_Data",
                        "(1, 'Raider', '', 'Frigate', 10, 10, 10, 1, 1, 0, 0, 0, 0, 10, 5, 10, 1, "
                        "100, 20, 30, 40, 5, 6)");
        // makeShip returns an Enemy; assigning through the Character base copies just the part
        // both types share and leaves the rest of the Player as it was.
        static_cast<Character&>(player) = makeShip("Zed", 10, 10, 10);
        // A start other than zero keeps the new total apart from the amount added: a gain of 400
        // has to end at 410.
        player.Xarn = 10;
    }

    // Hull and status together decide what a ship pays: a hull of 0 or less is destroyed,
    // "Surrendered" with hull left pays as surrendered, and "In Battle" with hull left pays
    // nothing.
    static Enemy defeated(const std::string& shipClass, float hull, const std::string& status = "In Battle") {
        Enemy enemy = makeShip("Vask", 10, 10, hull);
        enemy.Class = shipClass;
        enemy.lootShipId = 1;
        enemy.battleStatus = status;
        return enemy;
    }

    Player player;
};

// A d100 up to 40 pays the whole amount, 41 to 75 pays 15 % and 76 to 100 pays 25 %, rounded down.
// An amount of 7 therefore pays 1 in both lower bands, from 1.05 and from 1.75.
TEST_F(BattleRewardsTest, ALootRollPaysAllOfAnAmountOrAShareOfIt) {
    struct Case {
        int amount, d100, paid;
    };
    const Case cases[] = {{7, 40, 7},    {7, 41, 1},    {7, 76, 1},    {100, 1, 100},  {100, 40, 100},
                          {100, 41, 15}, {100, 75, 15}, {100, 76, 25}, {100, 100, 25}, {0, 1, 0}};
    for (const Case& c : cases) {
        Enemy enemy;
        enemy.Xarn = c.amount;
        enemy.expReward = c.amount;
        // Scripted rolls count from 0, so a die showing 40 is scripted as 39. Two are needed
        // because the Xarn and the experience each throw their own d100.
        platform::scriptRolls({c.d100 - 1, c.d100 - 1});
        EXPECT_EQ(enemy.rollXarnLoot(), c.paid) << c.amount << " at " << c.d100;
        EXPECT_EQ(enemy.rollExpLoot(), c.paid) << c.amount << " at " << c.d100;
        EXPECT_EQ(enemy.lootRoll, c.d100);
    }
}

// The rows sit on both sides of each border of the d150: up to 25 no extra cargo, from 26 Lithium,
// from 51 Nuclear Waste instead, from 76 both, and from 146 Platinum as well.
TEST_F(BattleRewardsTest, ADefeatedShipCarriesItsHullsPricesAndByTheD150ItsClasssCargo) {
    struct Case {
        int d150;
        int lithium, nuclearWaste, platinum;
    };
    // A battle cruiser's candidates with the lowest rolls: Platinum 1, Lithium 490, Nuclear Waste 34,
    // experience 470.
    const Case cases[] = {{1, 0, 0, 0},      {25, 0, 0, 0},    {26, 490, 0, 0},  {50, 490, 0, 0},
                          {51, 0, 34, 0},    {75, 0, 34, 0},   {76, 490, 34, 0}, {145, 490, 34, 0},
                          {146, 490, 34, 1}, {150, 490, 34, 1}};
    for (const Case& c : cases) {
        Enemy enemy = defeated("Battle Cruiser", 0);
        // The d150 comes first, then one roll for each of the four candidates. All four are rolled
        // even when the band grants none of them, so a d150 of 1 uses up five rolls too.
        platform::scriptRolls({c.d150 - 1, 0, 0, 0, 0});
        enemy.rollCargoByClass();
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.d150;
        EXPECT_EQ(enemy.lootRoll, c.d150);
        EXPECT_EQ(enemy.Xarn, 100);
        EXPECT_EQ(enemy.Rubies, 20);
        EXPECT_EQ(enemy.Diamonds, 30);
        EXPECT_EQ(enemy.Draconic, 40);
        EXPECT_EQ(enemy.Uranium, 5);
        EXPECT_EQ(enemy.Plutonium, 6);
        EXPECT_EQ(enemy.Lithium, c.lithium) << c.d150;
        EXPECT_EQ(enemy.Nuclear_Waste, c.nuclearWaste) << c.d150;
        EXPECT_EQ(enemy.Platinum, c.platinum) << c.d150;
        EXPECT_EQ(enemy.expReward, 470) << "experience in every band";
    }
}

TEST_F(BattleRewardsTest, AClassOutsideTheTableRollsNoCandidatesAndAFrigateOnlyItsOwn) {
    Enemy unknown = defeated("Battlecruiser", 0);
    // A value set beforehand shows that an unknown class leaves the experience candidate alone:
    // the 9 goes into expReward without a roll.
    unknown.lootExperience = 9;
    platform::scriptRolls({0});
    unknown.rollCargoByClass();
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << "only the d150";
    EXPECT_EQ(unknown.expReward, 9) << "the candidate it held";

    Enemy frigate = defeated("Frigate", 0);
    platform::scriptRolls({149, 75, 380});  // d150 150; Lithium 45 + 75, experience 80 + 380
    frigate.rollCargoByClass();
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(frigate.Lithium, 120);
    // The top band grants whatever candidates the class has; a frigate has none for Platinum or
    // Nuclear Waste, so both stay 0 even at 150.
    EXPECT_EQ(frigate.Platinum, 0);
    EXPECT_EQ(frigate.Nuclear_Waste, 0);
    EXPECT_EQ(frigate.expReward, 460);
}

// The opponent and the third escort are destroyed and pay once, and the first escort surrendered
// and pays its resources twice, which makes four times the hull's prices: Rubies 4 x 20 = 80.
// Experience is not doubled for a surrender.
TEST_F(BattleRewardsTest, DestroyedShipsPayTheirLootSurrenderedOnesTwiceTheirResourcesAndNoKill) {
    Enemy opponent = defeated("Battle Cruiser", 0);
    opponent.escorts.push_back(defeated("Frigate", 10, "Surrendered"));
    opponent.escorts.push_back(defeated("Frigate", 10));        // still fighting: nothing
    opponent.escorts.push_back(defeated("Battlecruiser", -5));  // no class of the table: no kill
    opponent.escorts.push_back(defeated("Frigate", 0));         // not in the battle's count
    // With a count of 3 the fourth escort lies outside the battle, so its hull of 0 earns neither
    // loot nor a frigate kill.
    battleState().escortCount = 3;
    // 4049 + 550 lands exactly on the threshold of 4599, which shows that reaching it is enough
    // for the next level.
    player.CEXP = 4049;
    player.CEXPTNL = 4599;
    player.CEXPLvl = 1;
    // Every roll 0: the d150 1 gives experience only, and every loot roll pays in full.
    std::vector<int> rolls(15 + 13 + 11, 0);
    // Each paying ship throws its d150, its class's candidates (four, two and none) and ten loot
    // rolls, nine for resources and one for experience: 15, 13 and 11. The two escorts that pay
    // nothing have no rolls in the script.
    platform::scriptRolls(rolls);
    grantShipBattleRewards(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    // 100 + 2 x 100 + 100 Xarn; 470 + 80 experience, and the unknown class's candidate 0.
    EXPECT_EQ(player.Xarn, 10 + 400);
    EXPECT_EQ(player.Rubies, 80);
    EXPECT_EQ(player.Diamonds, 120);
    EXPECT_EQ(player.Draconic, 160);
    EXPECT_EQ(player.Uranium, 20);
    EXPECT_EQ(player.Plutonium, 24);
    EXPECT_EQ(player.Lithium, 0);
    EXPECT_EQ(player.BCKills, 1);
    EXPECT_EQ(player.FKills, 0);
    EXPECT_EQ(player.CEXP, 4599);
    EXPECT_EQ(player.CEXPLvl, 2) << "the threshold reached raises the level";
    EXPECT_EQ(player.CEXPTNL, 9199);
    const std::string text = console();
    EXPECT_NE(text.find("Xarn: 10 -> 410(+400)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Diamonds: 0 -> 120(+120)\nDraconic: 0 -> 160(+160)\n"), std::string::npos);
    EXPECT_NE(text.find("Combat EXP: 4049 -> 4599(+550)\n"), std::string::npos);
    EXPECT_NE(text.find("Battlecruiser Kills: 0 -> 1(+1)\n"), std::string::npos);
    const BattleState& battle = battleState();
    EXPECT_EQ(battle.rewardTotals.experience, 0) << "the totals are zeroed after the payment";
    EXPECT_EQ(battle.rewardTotals.resources[0], 0);
    // Index 3 counts battle cruisers, the one counter this battle raised; left standing, it would
    // be paid again after the next battle.
    EXPECT_EQ(battle.classKills[3], 0);
}

TEST_F(BattleRewardsTest, AnEscapeARetreatOrTheLossOfTheShipEarnsNothing) {
    struct Case {
        bool retreated;
        const char* status;
    };
    // Each row trips one condition alone, against an opponent whose hull of 0 would otherwise pay.
    const Case cases[] = {{true, "In Battle"}, {false, "Surrendered"}, {false, "Captured"}};
    for (const Case& c : cases) {
        Enemy opponent = defeated("Frigate", 0);
        battleState().retreated = c.retreated;
        player.battleStatus = c.status;
        takeConsole();
        grantShipBattleRewards(player, opponent);
        EXPECT_EQ(console(), "No rewards\n" + kPause) << c.status;
        EXPECT_EQ(player.Xarn, 10);
        EXPECT_EQ(player.CEXP, 0);
        EXPECT_EQ(opponent.lootRoll, 0) << "no loot is rolled";
    }
}

TEST_F(BattleRewardsTest, TheRewardScreenShowsEveryAmountLineByLine) {
    RewardTotals totals;
    // Nine different amounts make a swapped line visible, since the screen has to list them in the
    // order of the array.
    totals.resources = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    totals.experience = 10;
    std::array<int, kKillClassCount> kills = {1, 0, 0, 2, 0, 0, 3};
    player.CEXP = 40;
    player.TKills = 4;
    showRewards(player, totals, kills, true);
    const std::string planetScreen =
        "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n"
        "Xarn: 10 -> 11(+1)\nRubies: 0 -> 2(+2)\nDiamonds: 0 -> 3(+3)\nDraconic: 0 -> 4(+4)\n"
        "Lithium: 0 -> 5(+5)\nPlatinum: 0 -> 6(+6)\nUranium: 0 -> 7(+7)\nPlutonium: 0 -> 8(+8)\n"
        "Nuclear Waste: 0 -> 9(+9)\nCombat EXP: 40 -> 50(+10)\n";
    EXPECT_EQ(takeConsole(), planetScreen + kPause);
    // Each of the ten amount lines is followed by 650 ms and the end of the screen by 850 ms. A
    // ship battle's seven kill lines add 7 x 650 = 4550, which gives the 11900 checked further
    // down.
    EXPECT_EQ(sleeps, (std::vector<std::uint32_t>{650, 650, 650, 650, 650, 650, 650, 650, 650, 650, 850}));
    EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0u), 7350u);

    sleeps.clear();
    showRewards(player, totals, kills, false);
    EXPECT_EQ(console(),
              planetScreen +
                  "Frigate Kills: 0 -> 1(+1)\nDestroyer Kills: 0 -> 0(+0)\nCruiser Kills: 0 -> 0(+0)\n"
                  "Battlecruiser Kills: 0 -> 2(+2)\nBattleship Kills: 0 -> 0(+0)\n"
                  "Mothership Kills: 0 -> 0(+0)\nTitan Kills: 4 -> 7(+3)\n\n" +
                  kPause);
    EXPECT_EQ(std::accumulate(sleeps.begin(), sleeps.end(), 0u), 11900u);
    EXPECT_EQ(player.Xarn, 10) << "the screen shows; it adds nothing";
}

// Of three defenses worth 70, 30 and 500, the first two have an integrity of 0 or less and count
// as destroyed, so the planet is worth 100 experience.
class PlanetRewardsTest : public BattleRewardsTest {
  protected:
    void SetUp() override {
        BattleRewardsTest::SetUp();
        planet.EKS = 0.5f;
        // Payment cannot hang on the people left at the end: the cases that pay have none left
        // either, and differ in planetPopulatedAtStart.
        planet.Current_Pop = 0;
        planet.Max_Pop = 1000;
        for (int reward : {70, 30, 500}) {
            // The reference is used only within its pass, because the next emplace_back may move
            // the elements; the integrities are set by index once the list is complete.
            PlanetDefense& defense = planet.defenses.emplace_back();
            defense.rewardValue = reward;
        }
        planet.defenses[0].integrity = 0;
        planet.defenses[1].integrity = -2;
        planet.defenses[2].integrity = 5;
    }

    Planet planet;
};

TEST_F(PlanetRewardsTest, APlanetPaysItsPlunderAndTheRewardsOfItsDestroyedDefenses) {
    battleState().planetPopulatedAtStart = true;
    // The lowest EKS band: each amount (roll % 4491 + 10) x 0.98, rounded down.
    platform::scriptRolls({90, 0, 90, 90, 90, 90, 90, 90, 4490});
    grantPlanetBattleRewards(player, planet);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(player.Xarn, 10 + 98);
    // A roll of 0 gives 10 x 0.98 = 9.8, cut to 9; the last roll, 4490, gives 4500 x 0.98 = 4410.
    // Plunder is paid as rolled, with no d100 for a share.
    EXPECT_EQ(player.Rubies, 9);
    EXPECT_EQ(player.Nuclear_Waste, 4410);
    EXPECT_EQ(player.CEXP, 100);
    EXPECT_EQ(console().find("Kills"), std::string::npos);
    EXPECT_EQ(battleState().rewardTotals.experience, 0);
}

TEST_F(PlanetRewardsTest, AmountsNearTheIntLimitStopThereOnTheScreenAndInThePlayersHold) {
    battleState().planetPopulatedAtStart = true;
    player.Xarn = INT_MAX - 5;
    player.CEXP = INT_MAX - 50;
    // With the threshold at 0 a new level is due, so this checks that the level stays at the int
    // limit instead of wrapping round. The screen still shows the full +9 and +100 although the
    // totals stop short of them.
    player.CEXPLvl = INT_MAX;
    player.CEXPTNL = 0;
    platform::scriptRolls({0, 0, 0, 0, 0, 0, 0, 0, 0});  // 9 of every resource
    grantPlanetBattleRewards(player, planet);
    EXPECT_EQ(player.Xarn, INT_MAX);
    EXPECT_EQ(player.Rubies, 9);
    EXPECT_EQ(player.CEXP, INT_MAX);
    EXPECT_EQ(player.CEXPLvl, INT_MAX) << "no level above the last one";
    const std::string text = console();
    EXPECT_NE(text.find("Xarn: 2147483642 -> 2147483647(+9)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Combat EXP: 2147483597 -> 2147483647(+100)\n"), std::string::npos) << text;
}

// Unlike a ship battle, which prints "No rewards", a planet that pays nothing still gets the full
// screen, with +0 on its lines.
TEST_F(PlanetRewardsTest, APlanetThatHadNoPeopleOrABattleThatEarnedNothingAddsNothing) {
    struct Case {
        bool populated;
        bool retreated;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        battleState().planetPopulatedAtStart = c.populated;
        battleState().retreated = c.retreated;
        takeConsole();
        grantPlanetBattleRewards(player, planet);
        EXPECT_EQ(player.Xarn, 10);
        EXPECT_EQ(player.CEXP, 0);
        const std::string text = console();
        EXPECT_NE(text.find("Xarn: 10 -> 10(+0)\n"), std::string::npos) << "the screen shows all the same";
        EXPECT_NE(text.find("Combat EXP: 0 -> 0(+0)\n"), std::string::npos);
    }
}

}  // namespace
