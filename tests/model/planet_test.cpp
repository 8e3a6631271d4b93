// Planets: their identity, population texts and adjusters, the plunder roll by EKS band, and the
// planetary defenses and shields filled from Equipment_Data.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/planet.h"
#include "platform/dice.h"
#include "records_fixture.h"

namespace {

// --- Population ---

TEST(PlanetPopulation, TextScalesByTheNumberOfCharacters) {
    // The length of the number as text picks the letter: 4 to 6 characters give K, 7 to 9 M, 10 to
    // 12 B, 13 to 16 T, and other lengths give "0  ". Six significant digits are shown, so
    // 123456789 / 1000000 = 123.456789 reads 123.457.
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0  "},
        {750, "0  "},
        {999, "0  "},
        {1000, "1 K"},
        {5000, "5 K"},
        {999999, "999.999 K"},
        {1000000, "1 M"},
        {1500000, "1.5 M"},
        {123456789, "123.457 M"},
        {999999999, "1000 M"},  // the float rounds up, the letter stays
        {5000000000, "5 B"},
        {1000000000000, "1 T"},
        {9999999999999999, "10000 T"},  // 16 digits, the longest with a letter
        {12345678901234567, "0  "},     // 17 digits
        {-100, "-0.1 K"},               // the minus sign counts as a digit
        {-1000, "-1 K"},
        {-99, "0  "},
    };
    for (const auto& [population, text] : cases) {
        Planet planet;
        // Both fields take the same amount, so one table checks both formatters; "set" makes the
        // result independent of what a new planet holds.
        planet.adjustCurrentPop(population, "set");
        planet.adjustMaxPop(population, "set");
        EXPECT_EQ(planet.formatCurrentPop(), text) << population;
        EXPECT_EQ(planet.formatMaxPop(), text) << population;
    }
}

// The amounts lie beyond 32 bits, so a narrower parameter or field would give other sums. The mode
// must match exactly: "SET" and "add " change nothing.
TEST(PlanetPopulation, AdjustersHoldSixtyFourBitsAndFollowTheModeRule) {
    struct Case {
        const char* mode;
        std::int64_t expected;  // from 5000000000 with the amount 3000000000
    };
    const std::vector<Case> cases = {
        {"set", 3000000000}, {"add", 8000000000},  {"sub", 2000000000},
        {"SET", 5000000000}, {"add ", 5000000000},
    };
    for (const Case& c : cases) {
        Planet planet;
        planet.adjustCurrentPop(5000000000, "set");
        planet.adjustMaxPop(5000000000, "set");
        planet.adjustCurrentPop(3000000000, c.mode);
        EXPECT_EQ(planet.Current_Pop, c.expected) << c.mode;
        // Checked before the maximum is adjusted itself, to show that changing the current
        // population leaves the maximum alone.
        EXPECT_EQ(planet.Max_Pop, 5000000000) << c.mode;
        planet.adjustMaxPop(3000000000, c.mode);
        EXPECT_EQ(planet.Max_Pop, c.expected) << c.mode;
    }
}

// Starts from a planet already in use, because on a new one the checks for empty lists and false
// flags would pass even if nothing were reset.
TEST(PlanetIdentity, InitIdentityGivesAnEmptyPlanetWithTheFiveFields) {
    Planet planet;
    planet.Is_Destroyed = true;
    planet.Player_Owned = true;
    planet.defenses.emplace_back();
    planet.belts.emplace_back("Old Belt", 10.0f, true);
    planet.adjustCurrentPop(77, "set");

    planet.initIdentity(4, "Kepler", "Hostile", "Juslorth Empire", "Juslorth");

    EXPECT_EQ(planet.ID, 4);
    EXPECT_EQ(planet.getName(), "Kepler");
    EXPECT_EQ(planet.getDisposition(), "Hostile");
    EXPECT_EQ(planet.getAffiliation(), "Juslorth Empire");
    EXPECT_EQ(planet.getRace(), "Juslorth");
    EXPECT_FALSE(planet.Is_Destroyed);
    EXPECT_FALSE(planet.Player_Owned);
    EXPECT_TRUE(planet.defenses.empty());
    EXPECT_TRUE(planet.belts.empty());
    // The 77 set above must be gone: the new identity does not inherit the old population.
    EXPECT_EQ(planet.Current_Pop, 0);
}

// --- Plunder ---

struct PlunderBandCase {
    float eks;
    int lowRollAmount;  // with rand() giving 0
    int highRoll;       // the roll that gives the band's largest amount
    // For EKS 1.0 the largest remainder of 6541 is 6540: (6540 + 50) x 0.92 = 6062.8, cut to 6062.
    // A roll of 6541 would wrap round to the least amount, 46.
    int highRollAmount;
};

// Rolls into nine variables that all begin at `start`, so a caller can tell an amount that was
// written from one left alone. The array follows the argument order, which makes index 0 the first
// amount.
std::array<int, 9> plunder(const Planet& planet, int start) {
    std::array<int, 9> a;
    a.fill(start);
    planet.rollPlunder(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    return a;
}

TEST(PlanetPlunder, EachBandPaysFromItsLeastToItsMost) {
    // The values sit on the edges of the bands: 0.999 still pays as 0.0 does, 1.0 begins the next
    // band, and 5.7 pays the same as 5.0.
    const std::vector<PlunderBandCase> cases = {
        {0.0f, 9, 4490, 4410},    {0.5f, 9, 4490, 4410},     {0.999f, 9, 4490, 4410},
        {1.0f, 46, 6540, 6062},   {1.5f, 46, 6540, 6062},    {2.5f, 73, 7734, 6647},
        {3.5f, 88, 8840, 7160},   {4.999f, 100, 9649, 7240}, {5.0f, 122, 14400, 9914},
        {5.7f, 122, 14400, 9914},
    };
    for (const PlunderBandCase& c : cases) {
        SCOPED_TRACE("EKS " + std::to_string(c.eks));
        Planet planet;
        planet.EKS = c.eks;
        // One scripted roll for each of the nine amounts; with a remainder of 0 only the band's
        // base and factor count, for example 50 x 0.92 = 46.
        platform::scriptRolls(std::vector<int>(9, 0));
        for (int amount : plunder(planet, 0)) {
            EXPECT_EQ(amount, c.lowRollAmount);
        }
        platform::scriptRolls(std::vector<int>(9, c.highRoll));
        for (int amount : plunder(planet, 0)) {
            EXPECT_EQ(amount, c.highRollAmount);
        }
        // A leftover roll would mean that some amount was paid without a roll of its own.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    }
    // The scripted dice outlive this test, so they are put back before another one rolls.
    platform::resetDice();
}

TEST(PlanetPlunder, OneRollPerAmountXarnFirst) {
    Planet planet;
    planet.EKS = 1.2f;
    // Rolls 100 apart give nine different amounts, so a swapped order shows. The last one tests
    // the remainder: 7341 % 6541 = 800, and (800 + 50) x 0.92 = 782.
    platform::scriptRolls({0, 100, 200, 300, 400, 500, 600, 700, 6541 + 800});
    const std::array<int, 9> amounts = plunder(planet, 0);
    // (roll % 6541 + 50) x 0.92, cut to a whole number.
    EXPECT_EQ(amounts, (std::array<int, 9>{46, 138, 230, 322, 414, 506, 598, 690, 782}));
    // The one-list form rolls the same way, in the same order.
    platform::scriptRolls({0, 100, 200, 300, 400, 500, 600, 700, 6541 + 800});
    EXPECT_EQ(planet.rollPlunder(), amounts);
    platform::resetDice();
}

// The bands do not touch: 0.9995 is past the end of the first at 0.999 and short of 1.0. Such a
// planet, or one with a negative EKS, leaves the caller's variables as they were, so callers must
// give them a value beforehand.
TEST(PlanetPlunder, EksBetweenTheBandsWritesNothing) {
    for (float eks : {0.9995f, 1.9995f, 4.9995f, -0.5f}) {
        Planet planet;
        planet.EKS = eks;
        platform::scriptRolls(std::vector<int>(9, 100));
        for (int amount : plunder(planet, 77)) {
            EXPECT_EQ(amount, 77) << "EKS " << eks;
        }
        // Drops whatever the call left of the script, so the next EKS starts afresh; how many
        // rolls such a planet takes is not checked here.
        platform::resetDice();
    }
}

// --- Defenses and shields ---

class PlanetEquipmentTest : public RecordsDataTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since it provides the database that the rows go into.
        RecordsDataTest::SetUp();
        // Each column holds its own position, so a column read into the wrong field shows.
        runOnDataDatabase(
            "INSERT INTO Equipment_Data VALUES (101, 'col1', 'col2', 'col3', 'col4', 5, 6.5, 7.5, 8.5, "
            "'col9', 10.9, 11.9, 12, 13.5, 14, 15, 16, 17, 18, 19, 20, 21, 'col22', 23)");
        // This row has the lowest ID, so a lookup of 0 that fell back to the first row would find
        // it.
        runOnDataDatabase(
            "INSERT INTO Equipment_Data VALUES (1, 'Aegis Screen', 'd', '', '', 2, 400.0, 500.0, 25.0, "
            "'', 0.0, 0.0, 0, 1.0, 0, 0, 0, 0, 0, 0, 0, 0, '', 0)");
    }
};

TEST_F(PlanetEquipmentTest, DefenseTakesItsColumns) {
    PlanetDefense defense;
    ASSERT_TRUE(defense.loadFromEquipmentData(101));
    EXPECT_EQ(defense.ID, 101);
    EXPECT_EQ(defense.getName(), "col1");
    EXPECT_EQ(defense.techLevel, 5);
    EXPECT_FLOAT_EQ(defense.integrity, 6.5f);
    EXPECT_FLOAT_EQ(defense.maxIntegrity, 7.5f);
    EXPECT_EQ(defense.getTypeText(), "col9");
    // Columns 10 and 11 hold 10.9 and 11.9: the damage is cut to a whole number, where rounding
    // would give 11 and 12.
    EXPECT_EQ(defense.minDamage, 10);
    EXPECT_EQ(defense.maxDamage, 11);
    EXPECT_EQ(defense.column12Value, 12);
    EXPECT_EQ(defense.rewardValue, 23);
    // The state has no column among those read and stays empty after a load.
    EXPECT_EQ(defense.getState(), "");
}

TEST_F(PlanetEquipmentTest, ShieldTakesItsColumnsAndStandsUp) {
    PlanetShield shield;
    // Collapsed beforehand, so the check below proves that loading itself raises the shield.
    shield.collapsed = true;
    ASSERT_TRUE(shield.loadFromEquipmentData(101));
    EXPECT_EQ(shield.ID, 101);
    EXPECT_EQ(shield.getName(), "col1");
    EXPECT_EQ(shield.techLevel, 5);
    EXPECT_FLOAT_EQ(shield.strengthPoints, 6.5f);
    EXPECT_FLOAT_EQ(shield.maxStrength, 7.5f);
    EXPECT_FLOAT_EQ(shield.regenerationRate, 8.5f);
    EXPECT_FALSE(shield.collapsed);
}

TEST_F(PlanetEquipmentTest, MissingRowLeavesTheInstallationAsItWas) {
    // This load succeeds so that the last query has a row to offer; without it the -1 case would
    // have nothing stale to copy.
    PlanetDefense found;
    ASSERT_TRUE(found.loadFromEquipmentData(101));
    // -1: the data layer keeps its last query for such an id, which must not fill the record.
    for (int id : {150, -1}) {
        PlanetDefense defense;
        defense.name = "kept";
        defense.integrity = 3.0f;
        EXPECT_FALSE(defense.loadFromEquipmentData(id)) << id;
        EXPECT_EQ(defense.name, "kept") << id;
        EXPECT_EQ(defense.integrity, 3.0f) << id;
        // Even the requested id is not stored on failure, so a record that was never filled keeps
        // ID 0.
        EXPECT_EQ(defense.ID, 0) << id;

        PlanetShield shield;
        shield.collapsed = true;
        EXPECT_FALSE(shield.loadFromEquipmentData(id)) << id;
        EXPECT_TRUE(shield.collapsed) << id;
        EXPECT_EQ(shield.name, "") << id;
    }
}

TEST_F(PlanetEquipmentTest, OneCallAddsAtMostOneInstallation) {
    struct Case {
        bool isDefense;
        int defenseId;
        bool isShield;
        int shieldId;
        std::size_t defenses;
        std::size_t shields;
    };
    const std::vector<Case> cases = {
        {true, 101, true, 1, 1, 0},  // the defense wins
        {false, 101, true, 1, 0, 1},
        {false, 101, false, 1, 0, 0},
        {true, 150, false, 1, 0, 0},  // no row: no phantom defense at 0 integrity
        {false, 0, true, 150, 0, 0},
        {true, 0, false, 0, 0, 0},  // 0 names no equipment, not the table's first row
        {false, 0, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Planet planet;
        // The result is true exactly when something was added, which lets a caller notice an
        // unknown id without comparing the list sizes.
        EXPECT_EQ(planet.addDefenseOrShield(c.isDefense, c.defenseId, c.isShield, c.shieldId),
                  c.defenses + c.shields == 1);
        EXPECT_EQ(planet.defenses.size(), c.defenses)
            << c.isDefense << " " << c.defenseId << " " << c.shieldId;
        EXPECT_EQ(planet.shields.size(), c.shields) << c.isDefense << " " << c.defenseId << " " << c.shieldId;
    }
    // Successive calls on one planet fill both lists, and each installation comes from the row
    // whose id was passed for its kind.
    Planet planet;
    planet.addDefenseOrShield(false, 0, true, 1);
    planet.addDefenseOrShield(true, 101, false, 0);
    ASSERT_EQ(planet.shields.size(), 1u);
    EXPECT_EQ(planet.shields[0].getName(), "Aegis Screen");
    EXPECT_FLOAT_EQ(planet.shields[0].strengthPoints, 400.0f);
    ASSERT_EQ(planet.defenses.size(), 1u);
    EXPECT_EQ(planet.defenses[0].getName(), "col1");
}

// "add" and "sub" move only the current integrity, while "set" replaces both values, so setting 0
// also leaves a maximum of 0. An unknown mode such as "Set" or "" touches neither.
TEST(PlanetDefenseIntegrity, SetWritesTheMaximumToo) {
    struct Case {
        float amount;
        const char* mode;
        float integrity;
        float maxIntegrity;
    };
    // From 25 of 40.
    const std::vector<Case> cases = {
        {10.0f, "sub", 15.0f, 40.0f}, {10.0f, "add", 35.0f, 40.0f}, {0.0f, "set", 0.0f, 0.0f},
        {30.0f, "set", 30.0f, 30.0f}, {0.0f, "Set", 25.0f, 40.0f},  {10.0f, "", 25.0f, 40.0f},
    };
    for (const Case& c : cases) {
        PlanetDefense defense;
        defense.integrity = 25.0f;
        defense.maxIntegrity = 40.0f;
        defense.adjustIntegrity(c.amount, c.mode);
        EXPECT_EQ(defense.integrity, c.integrity) << c.mode << " " << c.amount;
        EXPECT_EQ(defense.maxIntegrity, c.maxIntegrity) << c.mode << " " << c.amount;
    }
}

// Unlike a defense's integrity, "set" here leaves the maximum alone. The maximum is no cap either:
// 100 + 50 gives 150 with a maximum of 100.
TEST(PlanetShieldStrength, ModeRuleOnTheCurrentStrengthOnly) {
    const std::vector<std::pair<const char*, float>> cases = {
        {"add", 150.0f},
        {"sub", 50.0f},
        {"set", 50.0f},
        {"sub\n", 100.0f},
    };
    for (const auto& [mode, expected] : cases) {
        PlanetShield shield;
        shield.strengthPoints = 100.0f;
        shield.maxStrength = 100.0f;
        shield.adjustStrengthPoints(50.0f, mode);
        EXPECT_EQ(shield.strengthPoints, expected) << mode;
        EXPECT_EQ(shield.maxStrength, 100.0f) << mode;
    }
}

// An effect expires at exactly 0 turns, so one with -1 stays. From {0, -1, 0, 2} the entries -1
// and 2 remain, and the call returns 2, the number left and not the number removed.
TEST(PlanetDefenseEffects, ExpiredEffectsGoAndTheRestKeepTheirOrder) {
    struct Case {
        std::vector<int> turns;
        std::vector<int> left;
    };
    // Neighbouring zeros matter: a loop that erases an entry and then steps on would skip the one
    // that moved into its place.
    const std::vector<Case> cases = {
        {{}, {}},
        {{0, 0, 3}, {3}},
        {{0, -1, 0, 2}, {-1, 2}},
        {{4, 0, 0, 0}, {4}},
    };
    for (const Case& c : cases) {
        PlanetDefense defense;
        for (int turns : c.turns) {
            defense.damageEffects.emplace_back(turns, "Napalm", 1.0f);
        }
        EXPECT_EQ(defense.removeExpiredDamageEffects(), static_cast<int>(c.left.size()));
        std::vector<int> left;
        for (const DamageEffect& effect : defense.damageEffects) {
            left.push_back(effect.turnsLeft);
        }
        EXPECT_EQ(left, c.left);
    }
}

}  // namespace
