// One attack from volley to applied damage: distances, laser focus and missile reach, the layer
// cascade with its messages and single pause, the planet targets, and volley entries that name
// nothing to fire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/damage_resolution.h"
#include "combat/volley.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

class DamageResolutionTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        attacker = makeShip("Vask", 0, 0, 0);
        // The 1000 shield points soak up the damage wherever a test does not replace the target,
        // so nothing spills over and totalDamage can be read on its own.
        target = makeShip("Zed", 1000, 0, 100);
    }

    // Everything in the attacker's fire list fires.
    void fireAll(const std::vector<SpreadEntry>& entries) {
        attacker.fireList = entries;
        // In allout mode the volley is copied from the list that currentSpread selects. This value
        // selects the fire list; with another one the entries just stored would be ignored.
        attacker.currentSpread = kFireListSpread;
        setFireMode(true, false, false, false);
    }

    static void placeAt(Ship& ship, int x, int y, int z) {
        ship.XPos = x;
        ship.YPos = y;
        ship.ZPos = z;
    }

    Enemy attacker;
    Enemy target;
};

TEST_F(DamageResolutionTest, DistancesAreRoundedHalfUpToTwoDecimals) {
    struct Case {
        int from[3];
        int to[3];
        float distance;
    };
    // The square root of 2499 is 49.98999... and must give 49.99, and that of 101 is 10.0499 and
    // must give 10.05; cutting off digits would fail both. The next test uses these offsets as
    // just inside a range of 50 and just outside a focus ending at 10.
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 5.00f},   {{1, 1, 1}, {2, 2, 2}, 1.73f},   {{-50, 0, 0}, {50, 0, 0}, 100.00f},
        {{0, 0, 0}, {49, 7, 7}, 49.99f}, {{0, 0, 0}, {10, 1, 0}, 10.05f},
    };
    for (const Case& c : cases) {
        placeAt(attacker, c.from[0], c.from[1], c.from[2]);
        placeAt(target, c.to[0], c.to[1], c.to[2]);
        EXPECT_FLOAT_EQ(roundedDistance(attacker, target), c.distance);
    }
}

TEST_F(DamageResolutionTest, LasersDoubleInsideTheirFocusAndMissilesReachOnlyInsideTheirRange) {
    WeaponData& laser = arm(attacker, kLaserKind, 10, 20);
    laser.minOptimum = 5;
    laser.maxOptimum = 10;
    arm(attacker, kMissileKind, 10, 20).maxRange = 50;
    struct Case {
        const char* what;
        std::string type;
        int at[3];
        int roll;
        float damage;
    };
    // The roll is added to the minimum. At distance 10, still inside the focus, both bounds double
    // from 10..20 to 20..40, so a raw 20 gives 40; at 10.05 they stay, and a raw 10 gives 20. A
    // missile needs a distance below its range: at 50 it deals nothing, at 49.99 it hits.
    const Case cases[] = {
        {"laser at the focus's far end, lowest roll", "laser", {10, 0, 0}, 0, 20},
        {"laser at the focus's far end, highest roll", "laser", {10, 0, 0}, 20, 40},
        {"laser just past the focus, lowest roll", "laser", {10, 1, 0}, 0, 10},
        {"laser just past the focus, highest roll", "laser", {10, 1, 0}, 10, 20},
        {"laser far beyond its focus still hits", "laser", {100, 100, 100}, 10, 20},
        {"missile at exactly its range", "missile", {50, 0, 0}, 0, 0},
        {"missile just inside its range", "missile", {49, 7, 7}, 10, 20},
    };
    for (const Case& c : cases) {
        placeAt(target, c.at[0], c.at[1], c.at[2]);
        // Hardpoint numbers count within the list of the named type, so 0 is valid for the laser
        // and for the missile alike.
        fireAll({{0, c.type}});
        platform::scriptRolls({c.roll});
        shipAttacksShip(attacker, target);
        EXPECT_FLOAT_EQ(fireState().totalDamage, c.damage) << c.what;
        // This holds for the missile at exactly its range too: it deals nothing but still uses its
        // roll.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(DamageResolutionTest, DamageRunsThroughShieldArmorAndHullWithOnePause) {
    struct Case {
        int damage;
        float shield, armor, hull;
        float shieldAfter, armorAfter, hullAfter;
        std::string messages;
    };
    // Each message gives the damage arriving at its layer: 30 meets 10 shield points, 20 meets 15
    // armor points and 5 reaches the hull. Damage equal to a layer empties it without spilling
    // over. On the hull, 25 against 25 leaves 0 points but no message of destruction; that takes
    // 26. Layers already at zero are not mentioned.
    const Case cases[] = {
        {30, 10, 15, 100, 0, 0, 95,
         "Vask has done 30.00 damage to Zed's shields.  20.00 damage has spilled over onto Zed's armor.\n\n"
         "Vask has done 20.00 damage to Zed's armor.  5.00 damage has spilled over onto Zed's hull.\n\n"
         "Vask has done 5.00 damage to Zed's hull.\n\n"},
        {10, 10, 15, 100, 0, 15, 100, "Vask has done 10.00 damage to Zed's shields.\n\n"},
        {25, 10, 15, 100, 0, 0, 100,
         "Vask has done 25.00 damage to Zed's shields.  15.00 damage has spilled over onto Zed's armor.\n\n"
         "Vask has done 15.00 damage to Zed's armor.\n\n"},
        {25, 0, 0, 25, 0, 0, 0, "Vask has done 25.00 damage to Zed's hull.\n\n"},
        {26, 0, 0, 25, 0, 0, 0,
         "Vask has done 26.00 damage to Zed's hull.\n\nVask has destroyed Zed's ship! \n\n"},
    };
    for (const Case& c : cases) {
        // A new shooter for each case keeps hardpoint 0 the rail armed just below, and its equal
        // bounds fix the damage without a scripted roll.
        Enemy shooter = makeShip("Vask", 0, 0, 0);
        arm(shooter, kRailKind, c.damage, c.damage);
        shooter.fireList = {{0, "rail"}};
        shooter.currentSpread = kFireListSpread;
        setFireMode(true, false, false, false);
        target = makeShip("Zed", c.shield, c.armor, c.hull);
        takeConsole();
        shipAttacksShip(shooter, target);
        EXPECT_FLOAT_EQ(target.SPoints, c.shieldAfter) << c.damage;
        EXPECT_FLOAT_EQ(target.APoints, c.armorAfter) << c.damage;
        EXPECT_FLOAT_EQ(target.HPoints, c.hullAfter) << c.damage;
        EXPECT_EQ(console(), c.messages + kPause) << c.damage;
        EXPECT_FALSE(fireState().targetDestroyed) << "cleared when the attack is over";
    }
}

TEST_F(DamageResolutionTest, AnEmptyVolleyStillReportsNoDamageAndPauses) {
    fireAll({});
    shipAttacksShip(attacker, target);
    // With no entries the total is 0, but the layers are still run, so zero damage is reported
    // against the shields.
    EXPECT_EQ(console(), "Vask has done 0.00 damage to Zed's shields.\n\n" + kPause);
    EXPECT_FLOAT_EQ(target.SPoints, 1000);
}

TEST_F(DamageResolutionTest, EntriesThatNameNothingToFireAddNothingAndLeaveNoRangeBehind) {
    arm(attacker, kMissileKind, 5, 9).maxRange = 10;
    arm(attacker, kLaserKind, 3, 3, "null", "mining laser");
    arm(attacker, kBombKind, 50, 50);
    placeAt(target, 100, 0, 0);  // out of the missile's reach: it rolls 0..0
    struct Case {
        const char* what;
        std::vector<SpreadEntry> volley;
        float damage;
        std::size_t rollsUsed;
    };
    // In the first case a range left over from the missile would show: the mining laser must deal
    // its own 3, neither the missile's 5 to 9 nor its 0 out of reach. It is found under number 0
    // of the laser list. The bomb exists and is numbered correctly, yet adds nothing. Both 1 and
    // -1 lie outside a list of one laser and are passed over before a roll is drawn.
    const Case cases[] = {
        {"a mining laser after a missile fires as a laser, with its own range",
         {{0, "missile"}, {0, "mining laser"}},
         3,
         2},
        {"a bomb does not fire at a ship", {{0, "bomb"}}, 0, 0},
        {"a hardpoint past the end of the list", {{1, "laser"}}, 0, 0},
        {"a negative hardpoint number", {{-1, "laser"}}, 0, 0},
        {"a type the ship has no list for", {{0, "torpedo"}}, 0, 0},
    };
    for (const Case& c : cases) {
        fireAll(c.volley);
        // One roll more than the longest case needs, so the number left shows how many were drawn:
        // 3 - 2 = 1 for the first case and 3 for the others.
        platform::scriptRolls({0, 0, 0});
        shipAttacksShip(attacker, target);
        EXPECT_FLOAT_EQ(fireState().totalDamage, c.damage) << c.what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 3u - c.rollsUsed) << c.what;
        // Unused rolls must not reach the next case's count.
        platform::resetDice();
    }
    // The skipped entry's range and damage type are not the laser's of the attack before.
    EXPECT_EQ(fireState().minDamage, 0);
    EXPECT_EQ(fireState().maxDamage, 0);
    EXPECT_EQ(fireState().damageType, "");
}

TEST_F(DamageResolutionTest, ARangeWhoseMaximumIsBelowItsMinimumDealsTheMinimumWithoutARoll) {
    arm(attacker, kLaserKind, 15, 10).minOptimum = 5;  // not doubled at point-blank range
    fireAll({{0, "laser"}});
    // The span 10 - 15 is negative and leaves nothing to roll, so the 7 must stay in the script
    // and must not be added to the 15.
    platform::scriptRolls({7});
    shipAttacksShip(attacker, target);
    EXPECT_FLOAT_EQ(fireState().totalDamage, 15);
    EXPECT_EQ(platform::scriptedRollsLeft(), 1u);
}

TEST_F(DamageResolutionTest, PlanetaryShieldsCollapseWhenTheDamageReachesTheirPoints) {
    Planet planet;
    planet.Name = "Kessra";
    planet.shields.resize(1);
    PlanetShield& shield = planet.shields[0];
    shield.name = "Aegis Dome";
    // A laser at point-blank range is not doubled against a planet.
    WeaponData& laser = arm(attacker, kLaserKind, 40, 40);
    // Against a ship at distance 0, this focus would turn 40 into 80.
    laser.maxOptimum = 1000;
    fireAll({{0, "laser"}});

    shield.strengthPoints = shield.maxStrength = 41;
    shipAttacksPlanetShield(attacker, shield, planet);
    EXPECT_FLOAT_EQ(shield.strengthPoints, 1);
    EXPECT_FALSE(shield.collapsed);
    EXPECT_EQ(takeConsole(),
              "Vask has done 40.00 damage to Kessra's Aegis Dome planetary shield system.\n\n" + kPause);

    // Reaching the strength exactly is enough for a collapse, unlike a ship's hull, where equal
    // damage brings no message of destruction. With 41 points above, 1 was left and the shield
    // stood.
    shield.strengthPoints = 40;
    shipAttacksPlanetShield(attacker, shield, planet);
    EXPECT_FLOAT_EQ(shield.strengthPoints, 0);
    EXPECT_TRUE(shield.collapsed);
    EXPECT_TRUE(shield.collapsedNotice);
    EXPECT_EQ(shield.downTurns, 2);
    EXPECT_EQ(takeConsole(),
              "Vask has done 40.00 damage to Kessra's Aegis Dome planetary shield system.\n\n"
              "Kessra's Aegis Dome planetary shield system has collapsed and will not regenerate for 2 "
              "turn(s).\n\n" +
                  kPause);
    // The planet belongs to the caller, here a local of the test, so a pointer kept after the
    // attack would soon dangle.
    EXPECT_EQ(fireState().targetPlanet, nullptr);
}

TEST_F(DamageResolutionTest, DefensesAreDestroyedWhenTheDamageReachesTheirIntegrity) {
    Planet planet;
    planet.Name = "Kessra";
    planet.defenses.resize(1);
    PlanetDefense& defense = planet.defenses[0];
    defense.name = "Ion Battery";
    arm(attacker, kMissileKind, 40, 40);  // no range limit against a planet
    fireAll({{0, "missile"}});

    defense.integrity = defense.maxIntegrity = 50;
    shipAttacksDefense(attacker, defense, planet);
    EXPECT_FLOAT_EQ(defense.integrity, 10);
    EXPECT_FLOAT_EQ(defense.maxIntegrity, 50);
    EXPECT_EQ(takeConsole(),
              "Vask has done 40.00 damage to Kessra's Ion Battery planetary defense system.\n\n" + kPause);

    // Damage equal to the integrity destroys the defense and zeroes its maximum as well; the hit
    // before, 50 - 40 = 10, left the maximum at 50.
    defense.integrity = 40;
    shipAttacksDefense(attacker, defense, planet);
    EXPECT_FLOAT_EQ(defense.integrity, 0);
    EXPECT_FLOAT_EQ(defense.maxIntegrity, 0);
    EXPECT_EQ(takeConsole(),
              "Vask has done 40.00 damage to Kessra's Ion Battery planetary defense system.\n\n"
              "Vask has destroyed Kessra's Ion Battery planetary defense system!\n\n" +
                  kPause);
}

TEST_F(DamageResolutionTest, BombsAddTheirWeightedTollToThePopulationDamage) {
    Planet planet;
    planet.Name = "Kessra";
    arm(attacker, kBombKind, 10, 10);
    // The weight sits on the hardpoint, not on the weapon data that arm returns. With weight 2 and
    // a raw roll of 0 the toll is 7850, and the bomb's own 10 makes 7860.
    attacker.bombHardpoints[0].weight = 2;
    arm(attacker, kLaserKind, 5, 5);
    struct Case {
        const char* what;
        std::vector<SpreadEntry> volley;
        int tollRoll;
        std::int64_t population;
        std::int64_t populationAfter;
        std::string messages;
    };
    // The toll roll is added as it stands: 8600 raises 7860 to 16460. The laser adds just its 5,
    // giving 7865. A population equal to the damage is wiped out, and the number killed is printed
    // before that message.
    const Case cases[] = {
        {"the smallest toll",
         {{0, "bomb"}},
         0,
         100000,
         100000 - 7860,
         "Vask has killed 7860.00 of Kessra's population.\n\n"},
        {"the largest toll",
         {{0, "bomb"}},
         8600,
         100000,
         100000 - 16460,
         "Vask has killed 16460.00 of Kessra's population.\n\n"},
        {"a laser after the bomb adds no toll of its own",
         {{0, "bomb"}, {0, "laser"}},
         0,
         100000,
         100000 - 7865,
         "Vask has killed 7865.00 of Kessra's population.\n\n"},
        {"damage equal to the population wipes it",
         {{0, "bomb"}},
         0,
         7860,
         0,
         "Vask has killed 7860.00 of Kessra's population.\n\nVask has wiped Kessra of inhabitants.\n\n"},
    };
    for (const Case& c : cases) {
        planet.Current_Pop = c.population;
        fireAll(c.volley);
        // The two zeros serve the fixed damage rolls of the bomb and the laser. A lone bomb needs
        // fewer, hence the reset at the end of the loop.
        platform::scriptRolls({c.tollRoll, 0, 0});
        takeConsole();
        shipBombsPlanet(attacker, planet);
        EXPECT_EQ(planet.Current_Pop, c.populationAfter) << c.what;
        EXPECT_EQ(console(), c.messages + kPause) << c.what;
        platform::resetDice();
    }
}

TEST_F(DamageResolutionTest, ADefenseFiresItsOwnRangeUnlessItsTypeIsCapitalNull) {
    PlanetDefense defense;
    defense.name = "Ion Battery";
    defense.minDamage = 3;
    defense.maxDamage = 7;
    target = makeShip("Zed", 0, 0, 100);
    struct Case {
        std::string typeText;
        float hullAfter;
        std::string message;
    };
    // The comparison is case-sensitive: null and piercing1 both deal the plain 3 + 4 = 7, with no
    // piercing bonus, while Null deals 0. Zero damage is reported against the shields even though
    // this ship has none, as with an empty volley.
    const Case cases[] = {
        {"null", 93, "Ion Battery has done 7.00 damage to Zed's hull."},
        {"piercing1", 93, "Ion Battery has done 7.00 damage to Zed's hull."},
        {"Null", 100, "Ion Battery has done 0.00 damage to Zed's shields."},
    };
    for (const Case& c : cases) {
        defense.typeText = c.typeText;
        target.HPoints = 100;
        platform::scriptRolls({4});
        takeConsole();
        defenseFiresAtShip(defense, target);
        EXPECT_FLOAT_EQ(target.HPoints, c.hullAfter) << c.typeText;
        EXPECT_EQ(console(), c.message + "\n\n" + kPause) << c.typeText;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << "the roll is made either way";
    }
}

}  // namespace
