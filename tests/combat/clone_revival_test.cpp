// Death and clone revival: which stored entry is a clone and of what grade, the experience a
// revival costs and the level it may cost, the use of the clone, the end of the game without
// one, and a lost battle's outcome.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/clone_revival.h"
#include "combat/ship_battle.h"
#include "combat_fixture.h"
#include "model/game_world.h"
#include "platform/dice.h"

namespace {

class CloneRevivalTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        static_cast<Character&>(player) = makeShip("Zed", 0, 0, 0);
        world.stations.resize(2);
    }

    void store(int station, int id, int amount, const std::string& type, bool isShip = false) {
        world.stations[static_cast<std::size_t>(station)].addStoredItem(id, amount, isShip, type, 1.0f);
    }

    Player player;
    GameWorld world;
};

TEST_F(CloneRevivalTest, OnlyAStoredCloneIsFoundTheFirstOneInStationAndStorageOrder) {
    store(0, 201, 1, "Weapon");
    store(0, 201, 1, "Ship", true);
    store(0, 204, 1, "Equipment");
    store(0, 18, 1, "Equipment");
    store(1, 7, 2, "Resource");
    store(1, 202, 1, "Equipment");
    store(1, 203, 1, "Clone");
    int station = -1, entry = -1, grade = -1;
    ASSERT_TRUE(findStoredClone(world, station, entry, grade));
    EXPECT_EQ(station, 1);
    EXPECT_EQ(entry, 1);
    EXPECT_EQ(grade, 2);

    store(0, 203, 1, "Clone");
    ASSERT_TRUE(findStoredClone(world, station, entry, grade));
    EXPECT_EQ(station, 0) << "the earlier station's clone";
    EXPECT_EQ(entry, 4);
    EXPECT_EQ(grade, 3);

    GameWorld empty;
    EXPECT_FALSE(findStoredClone(empty, station, entry, grade));
}

TEST_F(CloneRevivalTest, ARevivalCostsExperienceByGradeAndMayCostALevel) {
    struct Case {
        int grade;
        int level, experience, toNext;
        int levelAfter, experienceAfter, toNextAfter;
        int threshold;  // the experience at which the level was reached
    };
    const Case cases[] = {
        {1, 2, 5000, 9199, 1, 4400, 4599, 4599},  // 600 lost, below the 4599 of level 2
        {2, 2, 5000, 9199, 1, 4500, 4599, 4599},
        {3, 2, 5000, 9199, 2, 4650, 9199, 4599},  // 350 lost, still above 4599
        {1, 1, 1000, 4599, 1, 880, 4599, 0},      // level 1 has no level to lose
        {3, 1, 0, 4599, 1, 0, 4599, 0},
        {1, 5, 18405, 23000, 4, 16197, 18399, 18399},
        {0, 2, 5000, 9199, 2, 5000, 9199, 0},  // no grade the revival knows: the clone is used, nothing more
        {4, 2, 5000, 9199, 2, 5000, 9199, 0},
        {1, INT_MIN, 1000, 4599, INT_MIN, 880, 4599, INT_MIN},  // a save's level at the int limit
    };
    for (const Case& c : cases) {
        world.stations[0].storage.clear();
        store(0, 201, 1, "Clone");
        player.CEXPLvl = c.level;
        player.CEXP = c.experience;
        player.CEXPTNL = c.toNext;
        player.HPoints = -4;
        world.revivalLevelThreshold = 0;
        world.reviveWithClone(player, 0, 0, c.grade);
        EXPECT_EQ(player.CEXPLvl, c.levelAfter) << c.grade << " at level " << c.level;
        EXPECT_EQ(player.CEXP, c.experienceAfter) << c.grade << " at level " << c.level;
        EXPECT_EQ(player.CEXPTNL, c.toNextAfter) << c.grade << " at level " << c.level;
        EXPECT_TRUE(world.stations[0].storage.empty()) << "the clone is used up";
        EXPECT_FLOAT_EQ(player.HPoints, -4) << "the ship stays as the battle left it";
        EXPECT_EQ(world.revivalLevelThreshold, c.threshold) << c.grade << " at level " << c.level;
    }
}

TEST_F(CloneRevivalTest, ARevivalAtAStationOrEntryTheWorldLacksChangesNothing) {
    store(0, 201, 1, "Clone");
    player.CEXPLvl = 2;
    player.CEXP = 5000;
    for (int station : {-1, 2}) {
        world.reviveWithClone(player, station, 0, 1);
    }
    world.reviveWithClone(player, 0, 3, 1);  // the penalty still applies; no entry is touched
    EXPECT_EQ(world.stations[0].storage.size(), 1u);
    EXPECT_EQ(player.CEXP, 4400);
}

TEST_F(CloneRevivalTest, AStackOfClonesLosesOneAndTheLastOneItsEntry) {
    store(0, 201, 3, "Equipment");
    store(0, 5, 1, "Resource");
    EXPECT_FALSE(checkPlayerDeath(player, world));
    EXPECT_EQ(world.stations[0].storage[0].IAmount, 2);
    EXPECT_EQ(player.cloneStationIndex, 0);
    EXPECT_EQ(player.cloneStorageIndex, 0);
    EXPECT_EQ(player.cloneGrade, 1);
    EXPECT_FALSE(checkPlayerDeath(player, world));
    EXPECT_FALSE(checkPlayerDeath(player, world));
    ASSERT_EQ(world.stations[0].storage.size(), 1u);
    EXPECT_EQ(world.stations[0].storage[0].IID, 5);
    EXPECT_EQ(console(), "") << "a revival prints nothing";

    EXPECT_TRUE(checkPlayerDeath(player, world));
    EXPECT_EQ(console(),
              "Your ship has been destroyed and your body lost to the sea of stars.\nGameover...\n");
}

TEST_F(CloneRevivalTest, ALostShipBattleEndsInTheCloneOrTheEnd) {
    // The player, with no hull left, escapes at the encounter; the battle's end finds the loss.
    player.MInit = 9;
    for (bool withClone : {true, false}) {
        world.stations[0].storage.clear();
        if (withClone) {
            store(0, 203, 1, "Clone");
        }
        Enemy opponent;
        // No escorts; a lone Arcon with one laser, one missile and one bomb; the positions; the escape.
        platform::scriptRolls({0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50, 53, 54, 50, 15});
        setInput("n\n");
        EXPECT_EQ(runShipBattle(player, opponent, nullptr, world), withClone ? "Used Clone" : "Destroyed");
        EXPECT_TRUE(battleState().roster.empty());
        EXPECT_EQ(console().find("No rewards"), std::string::npos);
    }
}

}  // namespace
