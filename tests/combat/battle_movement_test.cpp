// Movement in battle: the player's move through the direction menu and the distance prompt, and
// the one-kilometre step of a computer-controlled ship by its distance to its target.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_movement.h"
#include "combat/battle_state.h"
#include "combat/computer_turns.h"
#include "combat_fixture.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

// Places the target at (3, 4, 0) with the player at the origin, a 3-4-5 triangle, so the starting
// distance is exactly 5.00.
class BattleMovementTest : public CombatTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first, before the ships are made.
        CombatTest::SetUp();
        player = makeShip("Zed", 10, 10, 10);
        target = makeShip("Vask", 10, 10, 10);
        target.XPos = 3;
        target.YPos = 4;
    }

    static std::vector<int> position(const Ship& ship) { return {ship.XPos, ship.YPos, ship.ZPos}; }

    Enemy player;
    Enemy target;
};

// Direction 1 with distance 4 moves to Y 4 and leaves 6 of the 10 kilometres; direction 5 with
// distance 6 moves to X 6 and uses up the rest. The input then holds no further direction, so the
// move has to end by itself at zero.
TEST_F(BattleMovementTest, AMoveSpendsTheKilometresDirectionByDirection) {
    player.MInit = 10;
    setInput("1\n4\n5\n6\n");
    movePlayerShipInBattle(player, target);
    EXPECT_EQ(position(player), (std::vector<int>{6, 4, 0}));
    EXPECT_EQ(console(),
              "Your position: 0, 0, 0\nTarget's position: 3, 4, 0\nCurrent distance to target: 5.00\n" +
                  directionMenu(10) + message(36) + "> " + message(37) +
                  "Your position: 0, 4, 0\nTarget's position: 3, 4, 0\n"
                  "Current distance to target: 3.00\n" +
                  directionMenu(6) + message(36) + "> " + message(37) + message(40) + "\n");
}

TEST_F(BattleMovementTest, ADistanceTheEnginesCannotGiveIsAskedAgainForTheSameDirection) {
    player.MInit = 10;
    // 11 and -1 are refused; 0 moves nothing and keeps the 10 kilometres; 9 is no direction and
    // ends the move like 7.
    setInput("2\n11\n-1\n0\n9\n");
    movePlayerShipInBattle(player, target);
    EXPECT_EQ(position(player), (std::vector<int>{0, 0, 0}));
    const std::string positions =
        "Your position: 0, 0, 0\nTarget's position: 3, 4, 0\nCurrent distance to target: 5.00\n";
    const std::string ask = message(36) + "> ";
    // A refused distance repeats just the distance prompt, while the accepted 0 goes back to the
    // positions and the full menu, still offering 10.
    EXPECT_EQ(console(), positions + directionMenu(10) + ask + message(38) + ask + message(38) + ask +
                             message(37) + positions + directionMenu(10) + message(5) + message(39) + "\n");
}

// No input is prepared, and neither positions nor a menu are expected: the move must end before
// its first question. The negative value shows that the check is not merely for zero.
TEST_F(BattleMovementTest, AShipWithoutInitiativeHasNoKilometresToMove) {
    for (int initiative : {0, -3}) {
        player.MInit = initiative;
        takeConsole();
        movePlayerShipInBattle(player, target);
        EXPECT_EQ(console(), message(40) + "\n") << initiative;
    }
}

TEST_F(BattleMovementTest, TheInputEndingAtTheDistancePromptEndsTheMove) {
    player.MInit = 10;
    setInput("3\n");
    // The direction is read, but the distance is not there. The exception has to leave the move,
    // as asking again without input could never succeed.
    EXPECT_THROW(movePlayerShipInBattle(player, target), platform::InputEnded);
}

TEST_F(BattleMovementTest, AComputerShipStepsAwayWhenFarAndTowardWhenNear) {
    struct Case {
        const char* what;
        std::vector<int> targetAt;
        // Raw rolls count from 0, so a raw 2 is an r1 of 3 and a raw 11 is an r2 of 12. The axis
        // is 0 for X, 1 for Y and 2 for Z.
        std::vector<int> rolls;  // r1, r2, then the axis (raw values)
        std::vector<int> moverAfter;
        float distance;
    };
    // The 10 km rows sit on both sides of two limits: r1 3 steps away and 4 toward, r2 18 steps
    // away and 19 toward. Other rows put the target on the negative side, to show that the step
    // follows the sign of the difference.
    const Case cases[] = {
        {"20 km: away on X", {20, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 20.0f},
        {"20 km: level on Y, no step", {20, 0, 0}, {0, 0, 1}, {0, 0, 0}, 20.0f},
        {"20 km behind on Z: away is Z+", {0, 0, -20}, {0, 0, 2}, {0, 0, 1}, 20.0f},
        {"10 km, r1 3 and r2 12: away", {10, 0, 0}, {2, 11, 0}, {-1, 0, 0}, 10.0f},
        {"10 km, r1 3 and r2 18: away", {10, 0, 0}, {2, 17, 0}, {-1, 0, 0}, 10.0f},
        {"10 km, r1 4: toward", {10, 0, 0}, {3, 11, 0}, {1, 0, 0}, 10.0f},
        {"10 km, r2 19: toward", {10, 0, 0}, {0, 18, 0}, {1, 0, 0}, 10.0f},
        {"13 km, outside the window: toward", {0, -13, 0}, {5, 5, 1}, {0, -1, 0}, 13.0f},
        {"5 km: toward", {-3, 4, 0}, {0, 11, 0}, {-1, 0, 0}, 5.0f},
    };
    for (const Case& c : cases) {
        // A new ship for each case starts at the origin, so steps do not add up from one case to
        // the next.
        Enemy mover = makeShip("Orm", 1, 1, 1);
        target.XPos = c.targetAt[0];
        target.YPos = c.targetAt[1];
        target.ZPos = c.targetAt[2];
        platform::scriptRolls(c.rolls);
        moveTowardTarget(mover, target);
        EXPECT_EQ(position(mover), c.moverAfter) << c.what;
        // The distance is the one measured before the step: after moving from 0 to -1 the ship is
        // 21 km from a target at 20, yet 20 is expected.
        EXPECT_FLOAT_EQ(mover.targetDistance, c.distance) << c.what;
        // All three rolls must be used, even in the case where the ship is level on the chosen
        // axis and does not move.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(BattleMovementTest, AtExactlyEightKilometresAComputerShipStaysAndRollsNoAxis) {
    Enemy mover = makeShip("Orm", 1, 1, 1);
    target.XPos = 8;
    // The fixture's Y of 4 has to be cleared, or the distance would be about 8.94 instead of
    // exactly 8.
    target.YPos = 0;
    platform::scriptRolls({0, 11, 0});
    moveTowardTarget(mover, target);
    EXPECT_EQ(position(mover), (std::vector<int>{0, 0, 0}));
    // The one roll left is the axis: r1 and r2 are still drawn at this distance, but no axis is
    // chosen.
    EXPECT_EQ(platform::scriptedRollsLeft(), 1u);
}

TEST_F(BattleMovementTest, TheComputersMoveTurnsStepTowardTheirTargets) {
    Player you;
    // Only the Character part of the Player is assigned; the fields Player adds keep their initial
    // values.
    static_cast<Character&>(you) = makeShip("Zed", 10, 10, 10);
    you.XPos = 5;
    Enemy opponent = makeShip("Vask", 10, 10, 10);
    // The enemy ship's d40 21 steps toward the player (X); the wingman's d40 30 toward the leader.
    platform::scriptRolls({20, 3, 0, 0});
    // The first roll picks the action, and the other three are r1, r2 and the axis. At 5 km an r1
    // of 4 steps toward the player, from X 0 to 1.
    enemyShipTurn(opponent, you);
    EXPECT_EQ(opponent.XPos, 1);
    battleState().currentTarget = 0;
    platform::scriptRolls({29, 3, 0, 0});
    // Here the first argument is the ship that moves: from X 5 it steps to 4, toward the opponent
    // now at 1.
    wingmanTurn(you, opponent);
    EXPECT_EQ(you.XPos, 4);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

}  // namespace
