// Damage types and effects over time: each piercing type through the layers at its edges, the
// napalm burn from armor to hull over four attacks, the nanite swarm, the electromagnetic pulse,
// and where in an attack the effects run.

#include <gtest/gtest.h>

#include <string>

#include "combat/damage_resolution.h"
#include "combat/damage_types.h"
#include "combat/ship_battle.h"
#include "combat/volley.h"
#include "combat/weapon_picking.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

class DamageTypesTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        attacker = makeShip("Zed", 0, 0, 0);
    }

    // A roll of `damage` of type `type` has just been added to the volley's total of `total`.
    void hit(const std::string& type, float damage, float total) {
        // The effects read and change the shared FireState, so it is filled as it would be in the
        // middle of a volley. Roll and total are separate because a piercing hit takes its roll
        // out of the total and spends it on the layers itself.
        FireState& fire = fireState();
        fire.damageType = type;
        fire.weaponDamage = damage;
        fire.totalDamage = total;
        applyDamageTypeEffects(shipSide(attacker), shipSide(target));
    }

    void runEffects() { runShipDamageEffects(shipSide(target)); }

    // One attack with a single rail of this damage and type.
    void attackWithRail(int damage, const std::string& type) {
        // Old rails go first, so the ship carries just the new one. The selection must follow arm,
        // because it can list only what the ship already has.
        attacker.railHardpoints.clear();
        attacker.URM = 0;
        arm(attacker, kRailKind, damage, damage, type);
        selectAllWeapons(attacker, false);
        setFireMode(true, false, false, false);
        platform::scriptRolls({2, 0});
        shipAttacksShip(attacker, target);
    }

    Enemy attacker;
    Enemy target;
};

// A roll of 20 against 5 shield points leaves 15. A quarter more makes that 18.75 at the armor,
// and 18.75 - 10 = 8.75 is printed as spilling over, while the hull loses the plain 15 - 10 = 5.
TEST_F(DamageTypesTest, Piercing1SpendsTheRollOnTheLayersWithAQuarterMoreForTheArmor) {
    target = makeShip("Vask", 5, 10, 100);
    hit("piercing1", 20, 20);
    EXPECT_FLOAT_EQ(fireState().totalDamage, 0) << "the roll no longer counts in the volley";
    EXPECT_FLOAT_EQ(target.SPoints, 0);
    EXPECT_FLOAT_EQ(target.APoints, 0);
    EXPECT_FLOAT_EQ(target.HPoints, 95);
    EXPECT_EQ(
        console(),
        "Zed has done 20.00 damage to Vask's shields.  15.00 damage has spilled over onto Vask's armor.\n\n"
        "ALERT: Damage from Zed has increased from 15.00 to 18.75 due to damage bonuses associated with "
        "piercing1 type damage.\n\n"
        "Vask has suffered 18.75 damage to their armor caused by piercing1.  8.75 damage has spilled over "
        "onto their hull.\n\n"
        "Vask has suffered 5.00 damage to their hull caused by piercing1.\n\n" +
            kPause);
}

TEST_F(DamageTypesTest, PiercingAtItsEdges) {
    struct Case {
        const char* what;
        const char* type;
        float damage;
        float shield, armor, hull;
        float shieldAfter, armorAfter, hullAfter;
        int pauses;
        bool destroyed;
        // Kept apart from the pauses because the piercing1 cases equal to armor or hull print text
        // without pausing, while damage equal to the shield prints nothing.
        bool printed;
    };
    // Each bonus applies to the plain damage left when a layer is reached. For piercing2 through
    // the armor, 10 - 4 = 6 grows by 40 % to 8.4 and leaves 41.6. For piercing3, 20 - 5 = 15 grows
    // by 58 % at the armor, but the hull starts from 15 - 10 = 5, which grows by 45 % to 7.25 and
    // leaves 92.75. With 10 against 15 armor, 15.8 empties the armor and nothing remains for the
    // hull.
    const Case cases[] = {
        {"1: the roll equal to the shield does nothing", "piercing1", 10, 10, 10, 10, 10, 10, 10, 0, false,
         false},
        {"1: below the shield, the shield only", "piercing1", 4, 10, 10, 10, 6, 10, 10, 1, false, true},
        {"1: equal to the armor with its bonus does nothing more", "piercing1", 8, 0, 10, 10, 0, 10, 10, 0,
         false, true},
        {"1: equal to the hull after the armor does nothing more", "piercing1", 8, 0, 0, 8, 0, 0, 8, 0, false,
         true},
        {"1: more than the hull destroys the ship", "piercing1", 20, 0, 0, 5, 0, 0, 0, 1, true, true},
        {"2: through nothing to the hull with 40 % more", "piercing2", 10, 0, 0, 50, 0, 0, 36, 1, false,
         true},
        {"2: through the armor first", "piercing2", 10, 0, 4, 50, 0, 0, 41.6f, 1, false, true},
        {"2: below the armor, the armor only", "piercing2", 10, 0, 20, 50, 0, 10, 50, 1, false, true},
        {"2: equal to the shield does nothing", "piercing2", 10, 10, 0, 50, 10, 0, 50, 0, false, false},
        {"3: 58 % on the armor, 45 % on the hull", "piercing3", 20, 5, 10, 100, 0, 0, 92.75f, 2, false, true},
        {"3: nothing left for the hull", "piercing3", 10, 0, 15, 100, 0, 0, 100, 1, false, true},
        {"3: a hull already gone is not struck", "piercing3", 10, 0, 0, 0, 0, 0, 0, 1, false, true},
        {"3: more than the hull destroys the ship", "piercing3", 20, 0, 0, 10, 0, 0, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        target = makeShip("Vask", c.shield, c.armor, c.hull);
        // The helper hit calls one step and not a whole attack, so nothing clears this flag after
        // a ship is destroyed, and the cases that follow would see it still set.
        fireState().targetDestroyed = false;
        takeConsole();
        hit(c.type, c.damage, c.damage);
        EXPECT_NEAR(target.SPoints, c.shieldAfter, 1e-4) << c.what;
        EXPECT_NEAR(target.APoints, c.armorAfter, 1e-4) << c.what;
        EXPECT_NEAR(target.HPoints, c.hullAfter, 1e-4) << c.what;
        // The roll leaves the volley even where no layer changed.
        EXPECT_FLOAT_EQ(fireState().totalDamage, 0) << c.what;
        const std::string text = console();
        EXPECT_EQ(pauses(text), c.pauses) << c.what;
        EXPECT_EQ(fireState().targetDestroyed, c.destroyed) << c.what;
        EXPECT_EQ(!text.empty(), c.printed) << c.what;
    }
}

TEST_F(DamageTypesTest, NapalmBurnsTheArmorThenTheHullUntilItsTurnsRunOut) {
    target = makeShip("Vask", 0, 30, 100);
    // The hit itself burns nothing. It records 14 a turn, 28 % of the roll of 50, for 4 turns; the
    // armor falls from 30 to 16 only in the first run below.
    hit("napalm2", 50, 50);
    EXPECT_FLOAT_EQ(fireState().totalDamage, 50) << "napalm keeps its roll in the volley";
    ASSERT_EQ(target.damageEffects.size(), 1u);
    EXPECT_FLOAT_EQ(target.damageEffects[0].amount, 14);
    EXPECT_EQ(target.damageEffects[0].turnsLeft, 4);
    EXPECT_EQ(target.damageEffects[0].kind, "Napalm");
    EXPECT_EQ(target.damageEffects[0].layer, "Armor");
    EXPECT_EQ(takeConsole(),
              "Zed  has inflicted Vask with napalm2 damage for the next 4turn(s).\n\n" + kPause);

    struct Run {
        float armor, hull;
        std::string text;
    };
    // The stored amount does not shrink when part of it spills over: the fourth run burns the full
    // 14 again, from 76 to 62.
    const Run runs[] = {
        {16, 100, "Vask has suffered 14.00 damage to their armor caused by Napalm.\n\n" + kPause},
        {2, 100, "Vask has suffered 14.00 damage to their armor caused by Napalm.\n\n" + kPause},
        // The 12 that spill over burn the hull at once, and the hull step burns 12 more.
        {0, 76,
         "Vask has suffered 14.00 damage to their armor caused by Napalm.  12.00 damage has spilled over "
         "onto "
         "their hull.\n\nVask has suffered 12.00 damage to their hull caused by Napalm.\n\n" +
             kPause},
        {0, 62, "Vask has suffered 14.00 damage to their hull caused by Napalm.\n\n" + kPause},
    };
    for (const Run& run : runs) {
        runEffects();
        EXPECT_FLOAT_EQ(target.APoints, run.armor);
        EXPECT_FLOAT_EQ(target.HPoints, run.hull);
        EXPECT_EQ(takeConsole(), run.text);
    }
    EXPECT_TRUE(target.damageEffects.empty()) << "removed after its fourth run";
    runEffects();
    EXPECT_FLOAT_EQ(target.HPoints, 62);
}

TEST_F(DamageTypesTest, NapalmOnAShipWithoutArmorBurnsItsHullTwiceAndCanDestroyIt) {
    target = makeShip("Vask", 0, 0, 20);
    // The arguments are turns, kind and amount. Without armor the whole 8 spills over to the hull,
    // and the hull step of the same run takes 8 more: 20 - 16 = 4. The effect has then moved to
    // the hull, so the second run burns once, and 8 is more than the 4 left.
    target.addDamageEffect(2, "Napalm", 8);
    target.damageEffects.back().setLayer("Armor");
    runEffects();
    EXPECT_FLOAT_EQ(target.HPoints, 4);
    EXPECT_EQ(target.damageEffects[0].layer, "Hull");
    EXPECT_EQ(pauses(takeConsole()), 2);
    runEffects();
    EXPECT_FLOAT_EQ(target.HPoints, 0);
    EXPECT_TRUE(fireState().targetDestroyed);
}

TEST_F(DamageTypesTest, ANaniteSwarmEatsMostOfEveryLayerBeforeTheVolleyLands) {
    target = makeShip("Vask", 100, 40, 10);
    // The hit inflicts the swarm, the swarm runs, and then the volley's 1 lands on the shield.
    // Each layer loses 95 % of what it holds, and a standing shield protects nothing beneath it:
    // 100 falls to 5, 40 to 2 and 10 to 0.5.
    attackWithRail(1, "nanite1");
    EXPECT_NEAR(target.SPoints, 4, 1e-4) << "95 eaten, then the volley's 1";
    EXPECT_NEAR(target.APoints, 2, 1e-4);
    EXPECT_NEAR(target.HPoints, 0.5, 1e-4);
    EXPECT_EQ(console(), "Zed  has inflicted Vask with nanite1 damage for the next 2turn(s).\n\n" + kPause +
                             "Vask has suffered 95.00 damage to their shields caused by Nanite.\n\n" +
                             kPause + "Vask has suffered 38.00 damage to their armor caused by Nanite.\n\n" +
                             kPause + "Vask has suffered 9.50 damage to their hull caused by Nanite.\n\n" +
                             kPause + "Zed has done 1.00 damage to Vask's shields.\n\n" + kPause);
    ASSERT_EQ(target.damageEffects.size(), 1u);
    // Two turns were inflicted, and one was used up within the same attack.
    EXPECT_EQ(target.damageEffects[0].turnsLeft, 1);
}

TEST_F(DamageTypesTest, APiercingHitLeavesNothingForTheVolleyToApply) {
    target = makeShip("Vask", 5, 10, 100);
    // One pause belongs to the piercing hit and one to the volley, which reports zero because the
    // roll was taken out of its total.
    attackWithRail(20, "piercing1");
    EXPECT_FLOAT_EQ(target.HPoints, 95);
    const std::string text = console();
    EXPECT_NE(text.find("Zed has done 0.00 damage to Vask's shields.\n\n"), std::string::npos);
    EXPECT_EQ(pauses(text), 2);
}

TEST_F(DamageTypesTest, AnEmPulseDisablesOnlyAShipWithoutShieldAndThePulseAfterEnablesTheGuns) {
    struct Case {
        float shield;
        bool alreadyDisabled;
        bool disabledAfter;
        int turnsAfter;
    };
    // Even 0.01 shield points stop the pulse. Without a shield emp2 disables the ship for 3 turns,
    // while a ship already disabled keeps its 5 turns, neither extended nor reset.
    const Case cases[] = {{0.01f, false, false, 0}, {0, false, true, 3}, {0, true, true, 5}};
    for (const Case& c : cases) {
        target = makeShip("Vask", c.shield, 10, 10);
        target.SPoints = c.shield;
        arm(target, kLaserKind, 1, 1);
        target.empDisabled = c.alreadyDisabled;
        target.empTurns = c.alreadyDisabled ? 5 : 0;
        takeConsole();
        hit("emp2", 4, 4);
        EXPECT_EQ(target.empDisabled, c.disabledAfter) << c.shield;
        EXPECT_EQ(target.empTurns, c.turnsAfter) << c.shield;
        const bool pulsed = c.disabledAfter && !c.alreadyDisabled;
        // A pulse that does not take hold leaves the weapons alone, so the laser of the ship
        // already disabled stays enabled.
        EXPECT_EQ(target.laserHardpoints[0].weapon.disabled, pulsed);
        EXPECT_EQ(console(),
                  pulsed ? "An EM pulse has disabled Vask's ship for 3 turn(s).\n\n" + kPause : "");
    }
    // A pulse puts the ship and its laser out for a turn; the countdown brings the ship back, and
    // the next pulse puts the ship out again and brings the laser back.
    target = makeShip("Vask", 0, 10, 10);
    arm(target, kLaserKind, 1, 1);
    hit("emp1", 4, 4);
    EXPECT_TRUE(target.empDisabled);
    EXPECT_TRUE(target.laserHardpoints[0].weapon.disabled);
    countDownDisabled(target);
    EXPECT_FALSE(target.empDisabled);
    hit("emp1", 4, 4);
    EXPECT_TRUE(target.empDisabled);
    EXPECT_FALSE(target.laserHardpoints[0].weapon.disabled);
}

TEST_F(DamageTypesTest, AnAttackedDefenseOnlyLosesItsExpiredEffects) {
    Planet planet;
    // The reference points into the vector and holds as long as no further defense is added.
    PlanetDefense& defense = planet.defenses.emplace_back();
    defense.name = "Gun";
    defense.integrity = defense.maxIntegrity = 100;
    // The first effect has no turns left and is dropped; the second must stay at 2. The empty fire
    // list below deals no damage, so an integrity of 100 shows that the napalm did not burn
    // either.
    defense.damageEffects = {DamageEffect(0, "Napalm", 5), DamageEffect(2, "Napalm", 5)};
    setFireMode(true, false, false, false);
    attacker.fireList.clear();
    attacker.currentSpread = kFireListSpread;
    shipAttacksDefense(attacker, defense, planet);
    ASSERT_EQ(defense.damageEffects.size(), 1u);
    EXPECT_EQ(defense.damageEffects[0].turnsLeft, 2) << "a defense's effects do not run";
    EXPECT_FLOAT_EQ(defense.integrity, 100);
}

TEST_F(DamageTypesTest, OtherTypesAndTargetsThatAreNoShipGainNothing) {
    target = makeShip("Vask", 0, 10, 10);
    // Types must match exactly, in case and number, or the total stays at 5. The target has no
    // shield, so a pulse that was recognised would disable it and print.
    for (const char* type : {"Null", "Piercing1", "emp4", "napalm", ""}) {
        hit(type, 5, 5);
        EXPECT_FLOAT_EQ(fireState().totalDamage, 5) << type;
    }
    Planet planet;
    // A planet's side has no ship to burn, so this type adds no effect and prints nothing.
    fireState().damageType = "napalm1";
    applyDamageTypeEffects(shipSide(attacker), planetSide(planet));
    EXPECT_TRUE(target.damageEffects.empty());
    EXPECT_EQ(console(), "");
}

}  // namespace
