// The enemies of a battle: the escort count by the player's level, the ranges of every rank
// title, the rolls each ship takes in order, and a fresh opponent for every battle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/enemy_generation.h"
#include "combat_fixture.h"
#include "model/resources.h"
#include "platform/dice.h"

namespace {

// Rolls that name a one-word commander from the core alone: word count, prefix, core, suffix.
const std::vector<int> kCoreOnlyName = {50, 0, 0, 0};

// Fixture that swaps the ship, weapon and name tables for generated rows whose ids run without
// gaps. Because row n is named after n, a scripted roll can be followed straight to the hull or
// weapon id it put on the enemy.
class EnemyGenerationTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        // Every hull has two laser banks, one missile tube and one bomb hold; every weapon exists.
        std::string ships;
        // Hull 43 is the highest any case asks for, the top of the Admiral's range against a
        // Titan, so even a top roll finds a row.
        for (int id = 1; id <= 43; ++id) {
            const std::string n = std::to_string(id);
            // The comma goes before every row but the first, which joins the rows into one list.
            // Hull 2 is the exception to the two laser banks: its 0 lets a test show that a ship
            // without banks uses up no laser rolls.
            ships += std::string(id > 1 ? "," : "") + "(" + n + ", 'Hull " + n +
                     "', '', 'Frigate', 10, 10, 10, 4, " + (id == 2 ? "0" : "2") +
                     ", 1, 0, 0, 1, 5, 10, 50, 1, 1, 2, 3, 4, 5, 6)";
        }
        replaceDataRows("Ship_Data", ships);
        std::string weapons;
        // 125 is the highest bomb id expected below: 102 plus the Admiral's range of 23.
        for (int id = 1; id <= 125; ++id) {
            const std::string n = std::to_string(id);
            weapons +=
                std::string(id > 1 ? "," : "") + "(" + n + ", 'Weapon " + n +
                "', '', 1, 2, 1, 0, 0, 10, 100, 1, 'Frigate', 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 'null')";
        }
        replaceDataRows("Weapon_Data", weapons);
        replaceDataRows("Name_DB", "(42, 'Orlan'), (43, 'Vesk')");
    }

    // Returns the ids in hardpoint order and passes over empty hardpoints, so the result may be
    // shorter than the hardpoint list. Any kind other than laser or missile reads the bombs.
    static std::vector<int> weaponIds(const Enemy& enemy, WeaponKind kind) {
        std::vector<int> ids;
        auto collect = [&ids](const auto& list) {
            for (const auto& hardpoint : list) {
                if (hardpoint.hasWeapon()) {
                    ids.push_back(hardpoint.weapon.weaponId);
                }
            }
        };
        if (kind == kLaserKind) {
            collect(enemy.laserHardpoints);
        } else if (kind == kMissileKind) {
            collect(enemy.missileHardpoints);
        } else {
            collect(enemy.bombHardpoints);
        }
        return ids;
    }

    static void append(std::vector<int>& rolls, const std::vector<int>& more) {
        rolls.insert(rolls.end(), more.begin(), more.end());
    }

    Player player;
    Enemy opponent;
};

TEST_F(EnemyGenerationTest, EscortsAreCountedByTheLevelBand) {
    struct Case {
        int level;
        int d1000;
        int escorts;
    };
    // Each threshold is tried on both sides. At level 30 a roll of 600 gives no escort and 601
    // gives one; levels 30 and 31, and 60 and 61, straddle the borders of the level bands.
    const Case cases[] = {
        {30, 600, 0}, {30, 601, 1}, {30, 900, 1}, {30, 901, 2}, {1, 1000, 2}, {31, 300, 1}, {31, 301, 2},
        {60, 745, 2}, {60, 746, 3}, {61, 150, 1}, {61, 151, 2}, {61, 600, 2}, {61, 601, 3},
    };
    player.addWingman();
    for (const Case& c : cases) {
        player.CEXPLvl = c.level;
        // Scripted rolls count from zero, so a d1000 of 601 is scripted as 600, while
        // enemyCountRoll is expected to hold 601.
        platform::scriptRolls({c.d1000 - 1});
        rollEnemyCount(player, false, nullptr);
        EXPECT_EQ(battleState().escortCount, c.escorts) << "level " << c.level << ", d1000 " << c.d1000;
        EXPECT_EQ(battleState().enemyCountRoll, c.d1000);
        // Still 1 after every pass: the wingman count is set afresh by each call, not added up.
        EXPECT_EQ(battleState().wingmanCount, 1);
    }
}

TEST_F(EnemyGenerationTest, APlanetBattleCountsTheDefensesStillStandingWithoutARoll) {
    Planet planet;
    // The middle defense keeps its default integrity and is expected not to count. The last one,
    // at 0.5, must count, so cutting integrity down to a whole number would break the result.
    planet.defenses.resize(3);
    planet.defenses[0].integrity = 5;
    planet.defenses[2].integrity = 0.5f;
    battleState().escortCount = 0;
    rollEnemyCount(player, true, &planet);
    EXPECT_EQ(battleState().escortCount, 2);
    EXPECT_EQ(battleState().wingmanCount, 0);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

TEST_F(EnemyGenerationTest, EveryRankTitleRollsItsOwnRanges) {
    struct Case {
        std::string title;
        std::string shipClass;  // the player's
        // Each number is the size of a roll's range; a rankSides of 0 means the title makes no
        // rank roll.
        int rankSides, shipSides, laserSides, missileSides, bombSides;
        std::string enemyRank;
    };
    const Case cases[] = {
        {"Private", "Frigate", 0, 5, 5, 5, 5, "Private"},
        {"Private First Class", "Frigate", 2, 10, 10, 7, 5, "Private First Class"},
        {"Sub-Lieutenant", "Frigate", 3, 10, 10, 11, 5, "Sub-Lieutenant"},
        {"Lieutenant", "Frigate", 4, 10, 13, 13, 8, "Lieutenant"},
        {"Lieutenant-Commander", "Frigate", 5, 16, 18, 19, 11, "Lieutenant-Commander"},
        {"Commander", "Frigate", 6, 21, 21, 24, 15, "Commander"},
        {"Captain", "Frigate", 7, 26, 25, 34, 19, "Captain"},
        {"Commodore", "Frigate", 8, 35, 27, 56, 11, "Commodore"},
        {"Admiral", "Battleship", 9, 35, 30, 70, 23, "Admiral"},
        {"Admiral", "Titan", 9, 43, 30, 70, 23, "Admiral"},
        {"Grand Poobah", "Frigate", 0, 5, 5, 5, 5, "Private"},  // an unknown title
    };
    for (const Case& c : cases) {
        player.Rank = c.title;
        player.Class = c.shipClass;
        battleState().escortCount = 0;
        // Every roll at the top of its range; two lasers, the second with the lowest id.
        std::vector<int> rolls = {6, c.shipSides - 1};
        // A rank roll scripted for a title that makes none would shift every later roll by one
        // place.
        if (c.rankSides > 0) {
            rolls.push_back(c.rankSides - 1);
        }
        append(rolls, kCoreOnlyName);
        // In order: two lasers and their ids, one missile and its id, one bomb and its id. For a
        // Captain the rolls 1, 24, 0 give lasers 25 and 1, then 0, 33 give missile 31 + 34 = 65,
        // and 0, 18 give bomb 102 + 19 = 121.
        append(rolls, {1, c.laserSides - 1, 0, 0, c.missileSides - 1, 0, c.bombSides - 1});
        platform::scriptRolls(rolls);
        generateEnemiesForRank(player, opponent);
        const std::string what = c.title + " against a " + c.shipClass;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << what;
        EXPECT_EQ(opponent.race, "Groz") << what;
        EXPECT_EQ(opponent.Rank, c.enemyRank) << what;
        EXPECT_EQ(opponent.SID, c.shipSides) << what;
        EXPECT_EQ(opponent.lootShipId, c.shipSides) << what;
        EXPECT_EQ(opponent.shipName, "Hull " + std::to_string(c.shipSides)) << what;
        EXPECT_EQ(opponent.Name, "Orlan") << what;
        EXPECT_EQ(weaponIds(opponent, kLaserKind), (std::vector<int>{c.laserSides, 1})) << what;
        EXPECT_EQ(weaponIds(opponent, kMissileKind), (std::vector<int>{31 + c.missileSides})) << what;
        EXPECT_EQ(weaponIds(opponent, kBombKind), (std::vector<int>{102 + c.bombSides})) << what;
        EXPECT_TRUE(opponent.escorts.empty()) << what;
    }
}

TEST_F(EnemyGenerationTest, EachBattleBuildsAFreshLeaderAndOnlyItsOwnEscorts) {
    player.Rank = "Private";
    // Leftovers of an earlier battle, which the generation must clear from the reused opponent.
    opponent.Xarn = 500;
    opponent.expReward = 90;
    // Two escorts, each: race, ship, name, lasers, missiles, bombs. Hull 2 has no laser banks, so
    // no laser roll is made for it.
    std::vector<int> rolls;
    // The leader is built first, then the escorts, so ship rolls 0, 1 and 2 become hulls 1, 2 and
    // 3. A Private makes no rank roll, so the name follows the ship directly.
    for (int ship : {0, 1, 2}) {
        append(rolls, {0, ship});
        append(rolls, kCoreOnlyName);
        if (ship != 1) {
            append(rolls, {0, 0});
        }
        append(rolls, {0, 0, 0, 0});
    }
    platform::scriptRolls(rolls);
    battleState().escortCount = 2;
    generateEnemiesForRank(player, opponent);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    ASSERT_EQ(opponent.escorts.size(), 2u);
    EXPECT_EQ(opponent.SID, 1);
    EXPECT_EQ(opponent.escorts[0].SID, 2);
    EXPECT_TRUE(weaponIds(opponent.escorts[0], kLaserKind).empty());
    EXPECT_EQ(opponent.escorts[1].SID, 3);
    EXPECT_EQ(opponent.escorts[1].race, "Human");
    for (const ResourceInfo& resource : kResources) {
        EXPECT_EQ(heldAmount(opponent, resource.resource), 0) << resource.name;
    }
    EXPECT_EQ(opponent.expReward, 0);

    // The same opponent is used again with the script already spent, so the checks below set
    // limits instead of naming exact weapons: no hull here has more than two laser banks.
    battleState().escortCount = 1;
    generateEnemiesForRank(player, opponent);
    EXPECT_EQ(opponent.escorts.size(), 1u);
    EXPECT_LE(weaponIds(opponent, kLaserKind).size(), 2u) << "the leader carries only this battle's weapons";
    // An escort is an Enemy too and has an escort list of its own, which must stay empty.
    EXPECT_TRUE(opponent.escorts[0].escorts.empty());
}

}  // namespace
