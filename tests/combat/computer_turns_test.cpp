// The computer's turns: what the d40 chooses, the hull shares that decide a demand or an offer of
// surrender, the outcomes of accepted terms, the dialogues, the ransom, the retreat test and the
// weapons picked for an attack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/computer_turns.h"
#include "combat/volley.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

// Raw rolls for the d40 bands.
constexpr int kAttack = 0;
// Scripted rolls are one below the die, so 10 is a d40 of 11; each constant stands for one roll
// inside its band.
constexpr int kHail = 10;
constexpr int kMove = 20;
constexpr int kRetreat = 30;

// Neither ship has shield or armor points, so damage comes straight off the hull and can be read
// from HPoints.
class ComputerTurnsTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        static_cast<Character&>(player) = makeShip("Zed", 0, 0, 100);
        player.Xarn = 200;
        enemy = makeShip("Vask", 0, 0, 100);
    }

    // Hull shares in hundredths of a per cent.
    void setHulls(int enemyHundredths, int playerHundredths) {
        // A maximum of 10000 makes one hull point a hundredth of a per cent, so the borders can be
        // tested with whole numbers: 7501 is 75.01 %.
        enemy.MHPoints = player.MHPoints = 10000;
        enemy.HPoints = static_cast<float>(enemyHundredths);
        player.HPoints = static_cast<float>(playerHundredths);
    }

    // The typed answer is not part of the captured text, so whatever the code prints next follows
    // the prompt directly.
    std::string dialogue(int messageId, const std::string& first, const std::string& second) {
        return message(messageId) + first + "\n" + second + "\n>";
    }

    std::string hailDialogue() { return dialogue(2002, "1) Ignore it", "2) Answer the hail"); }
    std::string termsDialogue() {
        return dialogue(2005, "1) Tell them to go to hell", "2) Accept their terms...");
    }

    Player player;
    Enemy enemy;
};

// A demand needs the enemy above 75 % and the player above 0 and no higher than 35 %. An offer
// comes with the enemy at 14.9 % and the player at 30 %, but not with the enemy at 15 % or the
// player at 29.9 %.
TEST_F(ComputerTurnsTest, HullSharesDecideBetweenADemandAnOfferAndNothing) {
    struct Case {
        int enemyHull, playerHull;  // hundredths of a per cent
        const char* outcome;        // "demand", "offer" or "nothing"
    };
    const Case cases[] = {
        {7501, 3500, "demand"}, {7500, 3500, "nothing"}, {8000, 0, "nothing"},    {8000, 3501, "nothing"},
        {1490, 3000, "offer"},  {1500, 3000, "nothing"}, {1490, 2990, "nothing"},
    };
    for (const Case& c : cases) {
        setHulls(c.enemyHull, c.playerHull);
        // An accepted offer leaves the enemy "Surrendered", which would otherwise carry over into
        // the next row.
        enemy.battleStatus = "In Battle";
        const std::string outcome = c.outcome;
        std::vector<int> rolls = {kHail};
        if (outcome == "offer") {
            rolls.insert(rolls.end(), {6, 7, 4});  // 7, 8 and 5: the offer is made
        }
        platform::scriptRolls(rolls);
        // Ignoring the demand's hail keeps the terms dialogue out of this case; demanding that the
        // enemy be boarded is what turns an offer into a surrender.
        setInput(outcome == "demand" ? "1\n" : outcome == "offer" ? "2\n" : "");
        takeConsole();
        enemyShipTurn(enemy, player);
        const std::string what = std::to_string(c.enemyHull) + " against " + std::to_string(c.playerHull);
        if (outcome == "demand") {
            // Message 2002 appears twice: once as the announcement of the hail and once as the
            // head of the question. An offer prints the announcement and goes straight to message
            // 2006.
            EXPECT_EQ(console(), message(2002) + hailDialogue() + kPause) << what;
        } else if (outcome == "offer") {
            EXPECT_EQ(console(),
                      message(2002) + dialogue(2006, "1) Ask them to retransmit their message",
                                               "2) Demand that they cease hostile activities and prepare to "
                                               "be boarded"))
                << what;
            EXPECT_EQ(enemy.battleStatus, "Surrendered") << what;
        } else {
            EXPECT_EQ(console(), "") << what;
        }
        // Both shares are stored even when neither a demand nor an offer follows; the retreat test
        // later reads the player's share from here.
        EXPECT_NEAR(battleState().ownHullPercent, c.enemyHull / 100.0, 1e-4) << what;
        EXPECT_NEAR(battleState().targetHullPercent, c.playerHull / 100.0, 1e-4) << what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << what;
    }
}

TEST_F(ComputerTurnsTest, AnOfferNeedsAllThreeRollsHigh) {
    setHulls(1000, 9000);
    // Each row puts one die a single step under its minimum of 7, 8 or 5 and leaves the other two
    // at theirs.
    for (const std::vector<int>& d10s : {std::vector<int>{5, 7, 4}, {6, 6, 4}, {6, 7, 3}}) {
        platform::scriptRolls({kHail, d10s[0], d10s[1], d10s[2]});
        takeConsole();
        enemyShipTurn(enemy, player);
        EXPECT_EQ(console(), "");
    }
}

// A d90 of 45 ends in nothing and 46 to 83 costs the player the ship. The d25 then picks the
// status: the rows give "Surrendered" at 2, 8, 19 and 24, and "Captured" at 1, 9, 18 and 25.
TEST_F(ComputerTurnsTest, AcceptedTermsGiveNothingSurrenderCaptureOrRansom) {
    struct Case {
        int d90;
        int d25;  // 0: no d25
        const char* status;
    };
    const Case cases[] = {
        {45, 0, "In Battle"},    {46, 2, "Surrendered"},  {83, 8, "Surrendered"},
        {50, 1, "Captured"},     {50, 9, "Captured"},     {50, 18, "Captured"},
        {50, 19, "Surrendered"}, {50, 24, "Surrendered"}, {50, 25, "Captured"},
    };
    for (const Case& c : cases) {
        // Losing the ship clears its hull and name, so both are rebuilt for each row; setHulls has
        // to come after makeShip, which would overwrite the hull.
        static_cast<Character&>(player) = makeShip("Zed", 0, 0, 100);
        player.shipName = "Osprey";
        setHulls(9000, 2000);
        player.battleStatus = "In Battle";
        std::vector<int> rolls = {kHail, c.d90 - 1};
        if (c.d25 > 0) {
            rolls.push_back(c.d25 - 1);
        }
        platform::scriptRolls(rolls);
        setInput("2\n2\n");
        takeConsole();
        enemyShipTurn(enemy, player);
        EXPECT_EQ(console(), message(2002) + hailDialogue() + termsDialogue()) << c.d90 << ", " << c.d25;
        EXPECT_EQ(player.battleStatus, c.status) << c.d90 << ", " << c.d25;
        // Either status empties the ship in the same way, so what decides here is whether a d25
        // was thrown, not which status it gave.
        const bool surrendered = c.d25 > 0;
        EXPECT_FLOAT_EQ(player.HPoints, surrendered ? 0 : 2000) << "a surrender empties the ship";
        EXPECT_EQ(player.shipName, surrendered ? " " : "Osprey");
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.d90 << ", " << c.d25;
    }

    // Telling them to go to hell ends the turn before any roll.
    setHulls(9000, 2000);
    platform::scriptRolls({kHail});
    setInput("2\n1\n");
    takeConsole();
    enemyShipTurn(enemy, player);
    // Refusing the terms ends with a pause, whereas accepting them, as in the rows above, prints
    // nothing after the prompt.
    EXPECT_EQ(console(), message(2002) + hailDialogue() + termsDialogue() + kPause);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

TEST_F(ComputerTurnsTest, TheDialoguesTakeOptionTwoForANumberNotOffered) {
    struct Case {
        std::string typed;
        bool result;
        std::string after;
    };
    // Only 1 ignores the hail. Input that is not a number is handled like a number not offered:
    // message 5 and a pause, and the hail is still answered.
    const Case cases[] = {{"1", false, kPause},
                          {"2", true, ""},
                          {"3", true, message(5) + kPause},
                          {"x", true, message(5) + kPause}};
    for (const Case& c : cases) {
        setInput(c.typed + "\n");
        takeConsole();
        EXPECT_EQ(askAnswerHail(), c.result) << c.typed;
        EXPECT_EQ(console(), hailDialogue() + c.after) << c.typed;
    }
}

TEST_F(ComputerTurnsTest, ARansomDemandsAQuarterOfTheFirstResourcesHeldAndIsClearedAfter) {
    setHulls(9000, 2000);
    player.Xarn = 203;
    player.Rubies = 0;
    player.Diamonds = 3;
    player.Draconic = 40;
    player.Lithium = 80;
    struct Case {
        int d9;
        std::string typed;
        std::string lines;
        int xarn, diamonds, draconic, lithium;
    };
    // The rows build on each other. Paying a quarter of 203 Xarn, 50, leaves 153, whose quarter is
    // 38; the refusal in the second row changes nothing, so the third demands 38 again and leaves
    // 115. The 3 Diamonds give a quarter of 0 and get no line. A d9 of 3 stops short of Lithium,
    // while a 9 reaches it.
    const Case cases[] = {
        {3, "y", "Xarn: 50\nDraconic: 10\n", 153, 3, 30, 80},
        {3, "n", "Xarn: 38\nDraconic: 7\n", 153, 3, 30, 80},
        {9, "Y", "Xarn: 38\nDraconic: 7\nLithium: 20\n", 115, 3, 23, 60},
    };
    for (const Case& c : cases) {
        // The scripted 83 is a d90 of 84, one past the last roll that costs the ship.
        platform::scriptRolls({kHail, 83, c.d9 - 1});
        setInput("2\n2\n" + c.typed + "\n");
        takeConsole();
        enemyShipTurn(enemy, player);
        EXPECT_EQ(console(), message(2002) + hailDialogue() + termsDialogue() + message(1000) + "Ransom:\n" +
                                 c.lines + "\n\nPay the ransom?\n(y)es/(n)o:>" + kPause)
            << c.d9 << c.typed;
        EXPECT_EQ(player.Xarn, c.xarn);
        EXPECT_EQ(player.Diamonds, c.diamonds);
        EXPECT_EQ(player.Draconic, c.draconic);
        EXPECT_EQ(player.Lithium, c.lithium);
        // The demand lives in the shared battle state, so it has to be zero after a refusal as
        // well as after a payment, or old amounts would still stand at the next ransom.
        for (int demand : battleState().ransomDemand) {
            EXPECT_EQ(demand, 0);
        }
    }

    // Nothing demanded: the screen shows no amounts and paying takes nothing.
    setInput("y\n");
    takeConsole();
    // The result reports the answer, not a payment: yes gives true even with nothing to pay.
    EXPECT_TRUE(askPayRansom({}));
    EXPECT_EQ(console(), message(1000) + "Ransom:\n\n\nPay the ransom?\n(y)es/(n)o:>" + kPause);
}

// The three dice must show at least 27, 20 and 33, and all three are thrown even when the first
// one fails. The escape roll follows only when they all pass, and a hull at 15 % or a stored share
// of 0 ends the turn before any of them.
TEST_F(ComputerTurnsTest, ARetreatNeedsABadHullAStoredTargetShareThreeHighRollsAndTheEscape) {
    struct Case {
        const char* what;
        int ownHull;             // hundredths
        double storedTarget;     // the player's share as the last hail saw it
        std::vector<int> rolls;  // after the d40
        bool retreated;
    };
    const Case cases[] = {
        {"every roll high enough", 1490, 30, {26, 19, 32, 15}, true},
        {"the escape fails", 1490, 30, {26, 19, 32, 14}, false},
        {"the d30 too low", 1490, 30, {25, 19, 32}, false},
        {"the d40 too low", 1490, 30, {26, 19, 31}, false},
        {"hull at 15 %", 1500, 30, {}, false},
        {"no hail seen yet", 1490, 0, {}, false},
    };
    for (const Case& c : cases) {
        // The player's real share is 50 % in every row, so the last one shows that the retreat
        // goes by the share stored at a hail and not by the present hull.
        setHulls(c.ownHull, 5000);
        enemy.battleStatus = "In Battle";
        battleState().retreated = false;
        battleState().targetHullPercent = c.storedTarget;
        std::vector<int> rolls = {kRetreat};
        rolls.insert(rolls.end(), c.rolls.begin(), c.rolls.end());
        platform::scriptRolls(rolls);
        enemyShipTurn(enemy, player);
        EXPECT_EQ(enemy.battleStatus, c.retreated ? "Retreated" : "In Battle") << c.what;
        EXPECT_EQ(battleState().retreated, c.retreated) << c.what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

// The d100 chooses the fire mode: up to 45 "single", 46 to 70 "wsystem", 71 to 88 "spread" and
// from 89 "allout".
TEST_F(ComputerTurnsTest, AnAttackPicksItsWeaponsAndFireModeByTheD100) {
    // Equal minimum and maximum damage make the hull loss name the weapons that fired: 3 is the
    // laser, 5 the missile and 8 both.
    arm(enemy, kLaserKind, 3, 3);
    arm(enemy, kMissileKind, 5, 5).maxRange = 500;
    enemy.XPos = 1;  // off the laser's focus (0 to 0)
    struct Case {
        int d100;
        std::vector<int> pick;  // the picker's rolls, then one damage roll per weapon
        const char* mode;
        float damage;
    };
    const Case cases[] = {
        {45, {0, 0, 0}, "single", 3},        {46, {1, 0}, "wsystem", 5},
        {70, {0, 0}, "wsystem", 3},          {71, {0, 30, 0}, "spread", 5},
        {88, {1, 0, 30, 0, 0}, "spread", 8}, {89, {1, 0, 0, 0}, "allout", 8},
        {100, {0, 1, 0, 0}, "allout", 8},
    };
    for (const Case& c : cases) {
        // The hull is refilled for each row so that the loss measured belongs to one attack.
        player.HPoints = 100;
        std::vector<int> rolls = {kAttack, c.d100 - 1};
        rolls.insert(rolls.end(), c.pick.begin(), c.pick.end());
        platform::scriptRolls(rolls);
        enemyShipTurn(enemy, player);
        EXPECT_EQ(fireState().fireMode, c.mode) << c.d100;
        EXPECT_FLOAT_EQ(100 - player.HPoints, c.damage) << c.d100;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.d100;
    }
}

TEST_F(ComputerTurnsTest, WingmenFireAtThePlayersTargetAndNeverHail) {
    Enemy wingman = makeShip("Ana", 0, 0, 100);
    arm(wingman, kRailKind, 4, 4);
    enemy.escorts.push_back(makeShip("Orm", 0, 0, 100));
    // Target 1 is the first escort, so the rail's 4 points must come off escorts[0] and leave the
    // opponent's own hull at 100.
    battleState().currentTarget = 1;
    platform::scriptRolls({kAttack, 99, 2, 0});  // everything fires: the rail
    wingmanTurn(wingman, enemy);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_FLOAT_EQ(enemy.escorts[0].HPoints, 96);
    EXPECT_FLOAT_EQ(enemy.HPoints, 100);

    setHulls(9000, 2000);
    takeConsole();
    // For a wingman the hail and move bands both end the turn after the d40, with no output and no
    // further roll.
    for (int roll : {kHail, kMove}) {
        platform::scriptRolls({roll});
        wingmanTurn(wingman, enemy);
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << roll;
    }
    EXPECT_EQ(console(), "");
}

TEST_F(ComputerTurnsTest, AnEnemyTargetingAWingmanNeverHails) {
    player.addWingman();
    // Target 1 is the player's first wingman. Shares of 90 % and 20 % would bring a demand if the
    // player were the target, so the silence comes from the target alone.
    battleState().enemyTarget = 1;
    setHulls(9000, 2000);
    platform::scriptRolls({kHail});
    enemyShipTurn(enemy, player);
    EXPECT_EQ(console(), "");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_DOUBLE_EQ(battleState().targetHullPercent, 0) << "nothing is computed for a hail not made";
}

}  // namespace
