// Asteroid belts: filling a belt with scripted dice over a small table of ores, the bound that
// ends a belt nothing fits in, a belt whose ore row is missing, a planet's belts with their names and
// announcements, and restored belts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/asteroid_belt.h"
#include "model/planet.h"
#include "platform/dice.h"
#include "records_fixture.h"

namespace {

constexpr float kRoomForAll = 1.0e9f;

// The six rolls of one pass: size, ore, value factor, then the position Z, Y, X.
struct Pass {
    int size;
    int ore;
    int factor;
    int z;
    int y;
    int x;
};

std::vector<int> rollsOf(const std::vector<Pass>& passes) {
    std::vector<int> rolls;
    for (const Pass& p : passes) {
        rolls.insert(rolls.end(), {p.size, p.ore, p.factor, p.z, p.y, p.x});
    }
    return rolls;
}

// Size rolls on either side of the band edges (the size is roll / 668.7143 + 1 in float).
constexpr int kSmallest = 0;
constexpr int kLargestSmall = 10365;    // 16.4999
constexpr int kFirstGap = 10366;        // 16.5014
constexpr int kLastGap = 10431;         // 16.5986
constexpr int kSmallestMedium = 10432;  // 16.6001
constexpr int kLargestMedium = 21398;   // 32.9987
constexpr int kSecondGap = 21399;       // 33.0002
constexpr int kLastSecondGap = 21465;   // 33.0989
constexpr int kSmallestLarge = 21466;   // 33.1004
constexpr int kLargest = 32767;

class BeltFillingTest : public RecordsDataTest {
  protected:
    void SetUp() override {
        RecordsDataTest::SetUp();
        // Ores 31 to 39: unit size 2, base value 100 + id, so each ore's asteroid is told apart.
        for (int id = 31; id <= 39; ++id) {
            addOre(id, "Ore" + std::to_string(id), 2.0f, 100.0f + static_cast<float>(id));
        }
    }
    void TearDown() override {
        platform::resetDice();
        RecordsDataTest::TearDown();
    }

    AsteroidBelt fill(float capacity, int maxCount, const std::vector<Pass>& passes) {
        platform::scriptRolls(rollsOf(passes));
        AsteroidBelt belt;
        belt.initWithMaxCount("Test Belt", capacity, false, maxCount);
        belt.generateAsteroids();
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << "the belt did not take every scripted roll";
        return belt;
    }
};

// The volume of an asteroid as the bands define it, for a value factor roll of 0.
float smallVolume(int oreId) {
    return static_cast<float>((100.0 + oreId) * 0.3 * 10 * 0.25 * 1.12);
}
float mediumVolume(int oreId) {
    return static_cast<float>((100.0 + oreId) * 0.2 * 10 / 5 * 1.03);
}
float largeVolume(int oreId) {
    return static_cast<float>((100.0 + oreId) * 0.1 * 10 / 6 * 0.98);
}

TEST_F(BeltFillingTest, SizeRollChoosesTheBandAndItsOres) {
    struct Case {
        int sizeRoll;
        int oreRoll;
        int oreId;
        float volume;
    };
    const std::vector<Case> cases = {
        {kSmallest, 0, 31, smallVolume(31)},        {kLargestSmall, 2, 33, smallVolume(33)},
        {kSmallestMedium, 0, 34, mediumVolume(34)}, {kLargestMedium, 5, 36, mediumVolume(36)},
        {kSmallestLarge, 1, 38, largeVolume(38)},   {kLargest, 3, 37, largeVolume(37)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size roll " + std::to_string(c.sizeRoll));
        const AsteroidBelt belt = fill(kRoomForAll, 1, {{c.sizeRoll, c.oreRoll, 0, 0, 0, 0}});
        ASSERT_EQ(belt.asteroids.size(), 1u);
        const Asteroid& a = belt.asteroids[0];
        EXPECT_EQ(a.AOID, c.oreId);
        EXPECT_EQ(a.getName(), "Ore" + std::to_string(c.oreId));
        EXPECT_EQ(a.getOreName(), "Raw Ore" + std::to_string(c.oreId));
        EXPECT_EQ(a.getDescription(), "about Ore" + std::to_string(c.oreId));
        EXPECT_FLOAT_EQ(a.ASize, c.volume);
        EXPECT_FLOAT_EQ(a.OAmount, c.volume / 2.0f);
        EXPECT_FLOAT_EQ(belt.usedVolume, c.volume);
        EXPECT_EQ(belt.lastOreId, c.oreId);
        EXPECT_TRUE(belt.BFull);
    }
}

TEST_F(BeltFillingTest, SizeBetweenTheBandsTakesOnlyItsOwnRoll) {
    for (int gapRoll : {kFirstGap, kLastGap, kSecondGap, kLastSecondGap}) {
        SCOPED_TRACE("size roll " + std::to_string(gapRoll));
        platform::scriptRolls({gapRoll});
        const AsteroidBelt belt = fill(kRoomForAll, 1, {{kSmallest, 0, 0, 0, 0, 0}});
        ASSERT_EQ(belt.asteroids.size(), 1u);
        EXPECT_EQ(belt.asteroids[0].AOID, 31);
    }
}

TEST_F(BeltFillingTest, ValueFactorScalesTheVolume) {
    // rand() / 23744.205 + 0.3 for a small asteroid: 32767 gives about 1.68.
    const AsteroidBelt belt = fill(kRoomForAll, 1, {{kSmallest, 0, kLargest, 0, 0, 0}});
    ASSERT_EQ(belt.asteroids.size(), 1u);
    EXPECT_FLOAT_EQ(belt.asteroids[0].ASize,
                    static_cast<float>(131.0 * (32767 / 23744.205 + 0.3) * 2.5 * 1.12));
}

TEST_F(BeltFillingTest, PositionIsRolledZThenYThenX) {
    const AsteroidBelt belt = fill(kRoomForAll, 1, {{kSmallest, 0, 0, 1, 2, 3}});
    ASSERT_EQ(belt.asteroids.size(), 1u);
    EXPECT_EQ(belt.asteroids[0].ZPos, 1 - 13);
    EXPECT_EQ(belt.asteroids[0].YPos, 2 - 8);
    EXPECT_EQ(belt.asteroids[0].XPos, 3 - 10);

    // The far ends of the three ranges: Z -13..32, Y -8..21, X -10..30.
    const AsteroidBelt far = fill(kRoomForAll, 1, {{kSmallest, 0, 0, 45, 29, 40}});
    EXPECT_EQ(far.asteroids[0].ZPos, 32);
    EXPECT_EQ(far.asteroids[0].YPos, 21);
    EXPECT_EQ(far.asteroids[0].XPos, 30);
}

TEST_F(BeltFillingTest, AsteroidPastTheCapacityGoesAndTheFillingGoesOn) {
    // A small asteroid (110.04) fits in 200; a large one of factor 32767 (about 264) then takes
    // the belt past it and goes again; a medium one (55.2) fits and makes the count.
    const AsteroidBelt belt = fill(
        200.0f, 2,
        {{kSmallest, 0, 0, 1, 1, 1}, {kLargest, 0, kLargest, 2, 2, 2}, {kSmallestMedium, 0, 0, 3, 3, 3}});
    ASSERT_EQ(belt.asteroids.size(), 2u);
    EXPECT_EQ(belt.asteroids[0].AOID, 31);
    EXPECT_EQ(belt.asteroids[1].AOID, 34);
    EXPECT_EQ(belt.asteroids[1].ZPos, 3 - 13);
    EXPECT_NEAR(belt.usedVolume, smallVolume(31) + mediumVolume(34), 0.001f);
    EXPECT_TRUE(belt.BFull);
}

TEST_F(BeltFillingTest, OnlyNeighboursAtTheSamePlaceCollapse) {
    const Pass atA{kSmallest, 0, 0, 1, 1, 1};
    const Pass atB{kSmallest, 0, 0, 2, 2, 2};

    // A, A (the second goes), B, A: the last A is no neighbour of the first and stays.
    const AsteroidBelt spread = fill(kRoomForAll, 3, {atA, atA, atB, atA});
    ASSERT_EQ(spread.asteroids.size(), 3u);
    EXPECT_EQ(spread.asteroids[0].ZPos, -12);
    EXPECT_EQ(spread.asteroids[1].ZPos, -11);
    EXPECT_EQ(spread.asteroids[2].ZPos, -12);
    EXPECT_NEAR(spread.usedVolume, 3 * smallVolume(31), 0.001f);

    // The belt counts as full before the duplicate goes, and stays one short.
    const AsteroidBelt shortOne = fill(kRoomForAll, 2, {atA, atA});
    EXPECT_EQ(shortOne.asteroids.size(), 1u);
    EXPECT_TRUE(shortOne.BFull);
    EXPECT_NEAR(shortOne.usedVolume, smallVolume(31), 0.001f);
}

TEST_F(BeltFillingTest, BeltNothingFitsInEndsFull) {
    struct Case {
        const char* what;
        float unitSize;
        float baseValue;
    };
    const std::vector<Case> cases = {
        {"every asteroid too large", 2.0f, 1.0e7f},
        {"ore without a unit size", 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runOnDataDatabase("DELETE FROM Resource_Data");
        for (int id = 31; id <= 39; ++id) {
            addOre(id, "Ore", c.unitSize, c.baseValue);
        }
        platform::resetDice();
        AsteroidBelt belt;
        belt.initWithMaxCount("Tight Belt", 10.0f, false, 5);
        belt.generateAsteroids();
        EXPECT_TRUE(belt.BFull);
        EXPECT_TRUE(belt.asteroids.empty());
    }
}

TEST_F(BeltFillingTest, BeltWhoseOreRowIsMissingIsFullAtOnce) {
    // Each further roll would look for the row again; a broken data file must not make a belt
    // roll (and log a failed query) a thousand times. Once the scripted rolls are used, the next
    // roll must be the generator's first: the belt rolled nothing more.
    platform::resetDice();
    const int generatorsFirstRoll = platform::rand();
    struct Case {
        const char* what;
        const char* deletion;
        std::vector<int> rolls;
        std::size_t asteroidsKept;
    };
    std::vector<int> smallThenOre35 = rollsOf({{kSmallest, 0, 0, 1, 1, 1}});
    smallThenOre35.insert(smallThenOre35.end(), {kSmallestMedium, 1, 0});  // no position for ore 35
    const std::vector<Case> cases = {
        {"one ore missing, after an asteroid", "DELETE FROM Resource_Data WHERE ID = 35", smallThenOre35, 1},
        {"no ore rows at all", "DELETE FROM Resource_Data", {kSmallest, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runOnDataDatabase(c.deletion);
        platform::resetDice();
        platform::scriptRolls(c.rolls);
        AsteroidBelt belt;
        belt.initWithMaxCount("Broken Belt", kRoomForAll, false, 5);
        belt.generateAsteroids();

        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
        EXPECT_EQ(platform::rand(), generatorsFirstRoll) << "the belt rolled on";
        EXPECT_TRUE(belt.BFull);
        ASSERT_EQ(belt.asteroids.size(), c.asteroidsKept) << "the asteroids rolled before stay";
        if (c.asteroidsKept == 1) {
            EXPECT_EQ(belt.asteroids[0].AOID, 31);
            EXPECT_NEAR(belt.usedVolume, smallVolume(31), 0.001f);
        }
    }
}

TEST_F(BeltFillingTest, PlanetBeltsAreNamedAndAnnounced) {
    addMessage(2047, "Charting");
    addMessage(2048, "Belt charted.");
    std::vector<int> rolls = {3};  // three belts
    for (int belt = 0; belt < 3; ++belt) {
        rolls.push_back(0);  // 3 asteroids at most
        rolls.push_back(0);  // capacity 3 x 1000 x 46 x 0.5
        for (int i = 0; i < 3; ++i) {
            const std::vector<int> pass = rollsOf({{kSmallest, 0, 0, i, 0, 0}});
            rolls.insert(rolls.end(), pass.begin(), pass.end());
        }
    }
    platform::scriptRolls(rolls);
    Planet planet;
    planet.initIdentity(1, "Kepler", "Allied", "Earth Alliance", "Human");

    planet.generateAsteroidBelts();

    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(planet.beltCount, 3);
    ASSERT_EQ(planet.belts.size(), 3u);
    const std::vector<std::string> numerals = {"I", "II", "III"};
    std::string expectedText;
    for (int i = 0; i < 3; ++i) {
        const AsteroidBelt& belt = planet.belts[i];
        EXPECT_EQ(belt.getName(), "Kepler Asteroid Belt " + numerals[i]);
        EXPECT_EQ(belt.BSize, 69000.0f);
        EXPECT_EQ(belt.maxCount, 3);
        EXPECT_EQ(belt.asteroids.size(), 3u);
        expectedText += "Charting Kepler Asteroid Belt " + numerals[i] + "\nBelt charted.\n\n";
    }
    EXPECT_EQ(console(), expectedText);
}

TEST_F(BeltFillingTest, CapacityGrowsWithTheCountAndTheRoll) {
    // One belt of at most 15 asteroids, its capacity 15 x (32767 / 0.6687143 + 1000) x 46 x 0.5.
    platform::scriptRolls({1, 12, kLargest});
    Planet planet;
    planet.Name = "Vega";
    planet.generateAsteroidBelts();
    ASSERT_EQ(planet.belts.size(), 1u);
    EXPECT_FLOAT_EQ(planet.belts[0].BSize, static_cast<float>(15 * (32767 / 0.6687143 + 1000) * 23));
    EXPECT_EQ(planet.belts[0].maxCount, 15);
}

TEST_F(BeltFillingTest, PlanetWithoutBeltsSaysNothing) {
    platform::scriptRolls({11});  // rand() % 11 == 0
    Planet planet;
    planet.generateAsteroidBelts();
    EXPECT_TRUE(planet.belts.empty());
    EXPECT_EQ(console(), "");
}

TEST_F(BeltFillingTest, RestoredBeltIsFullAtOnceAndHoldsWhatTheLoaderAdds) {
    platform::scriptRolls({5});
    Planet planet;
    planet.addAsteroidBelt(7, true, "Saved Belt", 500.0f);

    EXPECT_EQ(console(), "");
    EXPECT_EQ(platform::scriptedRollsLeft(), 1u);
    platform::resetDice();
    ASSERT_EQ(planet.belts.size(), 1u);
    AsteroidBelt& belt = planet.belts[0];
    EXPECT_TRUE(belt.BFull);
    EXPECT_EQ(belt.BSize, 500.0f);
    EXPECT_TRUE(belt.asteroids.empty());

    belt.addAsteroid(35, 1, 2, 3, "Iron Rock", "Iron", "grey", 4.5f, 6.5f);
    ASSERT_EQ(belt.asteroids.size(), 1u);
    const Asteroid& a = belt.asteroids[0];
    EXPECT_EQ(a.AOID, 35);
    EXPECT_EQ(a.XPos, 1);
    EXPECT_EQ(a.YPos, 2);
    EXPECT_EQ(a.ZPos, 3);
    EXPECT_EQ(a.getName(), "Iron Rock");
    EXPECT_EQ(a.getOreName(), "Iron");
    EXPECT_EQ(a.getDescription(), "grey");
    EXPECT_EQ(a.ASize, 4.5f);
    EXPECT_EQ(a.OAmount, 6.5f);
}

TEST(AsteroidOre, ModeRuleOnTheOreLeft) {
    const std::vector<std::pair<const char*, float>> cases = {
        {"add", 12.5f}, {"sub", 7.5f}, {"set", 2.5f}, {"Sub", 10.0f}, {"", 10.0f},
    };
    for (const auto& [mode, expected] : cases) {
        Asteroid asteroid("Rock", "Iron", 31, "grey", 20.0f, 10.0f, 0, 0, 0);
        asteroid.adjustOAmount(2.5f, mode);
        EXPECT_EQ(asteroid.OAmount, expected) << mode;
        EXPECT_EQ(asteroid.ASize, 20.0f) << mode;
    }
}

}  // namespace
