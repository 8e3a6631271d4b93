// Weapons in hardpoints: what each kind's loader copies, installing into free and full slots,
// rebuilding saved hardpoints, the electromagnetic pulse and the mining-laser figures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/hardpoint.h"
#include "model/ship.h"
#include "ship_fixture.h"

namespace {

using HardpointTest = ShipDataTest;

// A Weapon_Data row whose every column holds its own position (reals with .9 to show truncation).
WeaponRowValues positionalWeapon(int id, int typeCode) {
    // With a different value in each column, a loader that reads the wrong one gives a visibly
    // wrong number or text. The type code is left to the caller.
    WeaponRowValues row;
    row.id = id;
    row.name = "col1";
    // Truncation gives 3, 4 and 5 for these three, where rounding would give 4, 5 and 6.
    row.minDamage = 3.9f;
    row.maxDamage = 4.9f;
    row.bombWeight = 5.9f;
    row.minRange = 6;
    row.minOptimum = 7;
    row.maxOptimum = 8;
    row.maxRange = 9;
    row.techLevel = 10;
    row.requiredClass = "col11";
    row.unitSize = 12.5f;
    row.miningCycle = 13;
    row.orePerCycle = 14.5f;
    row.typeCode = typeCode;
    row.damageType = "col24";
    return row;
}

// Gathers the columns shared by all weapon kinds, so that one comparison covers them. Figures that
// belong to one kind, such as miningCycle or weight, are checked apart.
struct LoadedFields {
    int weaponId, minDamage, maxDamage, minRange, minOptimum, maxOptimum, maxRange, techLevel;
    std::string name, requiredClass, damageType;
    float unitSize;

    // The defaulted comparison goes member by member, so a field added to the struct is compared
    // without a change here. The float must match exactly, which 12.5 can.
    bool operator==(const LoadedFields&) const = default;
};

// The values fill LoadedFields by position, so their order must be that of its declarations: the
// eight ints, the three strings, then unitSize. Two swapped ints would still compile.
LoadedFields fieldsOf(const WeaponData& w) {
    return {w.weaponId, w.minDamage, w.maxDamage, w.minRange,   w.minOptimum,      w.maxOptimum,
            w.maxRange, w.techLevel, w.getName(), w.getClass(), w.getDamageType(), w.unitSize};
}

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// LoadedFields. Without it a failed comparison would print raw bytes instead of the named figures.
void PrintTo(const LoadedFields& f, std::ostream* out) {
    *out << "{id " << f.weaponId << ", damage " << f.minDamage << "-" << f.maxDamage << ", range "
         << f.minRange << "/" << f.minOptimum << "/" << f.maxOptimum << "/" << f.maxRange << ", tech "
         << f.techLevel << ", " << f.name << ", " << f.requiredClass << ", " << f.damageType << ", size "
         << f.unitSize << "}";
}

// The same row is installed as all six kinds, so differences between the results come from the
// loaders and not from the data. Its type code is 1 throughout: the kind is chosen by the text
// passed to installWeapon.
TEST_F(HardpointTest, EachKindsLoaderCopiesItsOwnColumns) {
    addWeaponRow(positionalWeapon(40, 1));
    const LoadedFields everything{40, 3, 4, 6, 7, 8, 9, 10, "col1", "col11", "col24", 12.5f};
    // A missile takes the maximum range, 9, but leaves the minimum and both optimum distances at
    // 0.
    const LoadedFields noShortDistances{40, 3, 4, 0, 0, 0, 9, 10, "col1", "col11", "col24", 12.5f};
    // A bomb leaves all four distances at 0, the maximum range included.
    const LoadedFields noDistances{40, 3, 4, 0, 0, 0, 0, 10, "col1", "col11", "col24", 12.5f};

    Ship ship;
    // The counts must be set before createEmptyHardpoints, which makes the slots from them. Two
    // laser slots are needed because a laser and a mining laser share one list.
    ship.LB = 2;
    ship.MT = ship.BH = ship.RM = ship.HWB = 1;
    ship.createEmptyHardpoints();
    // Installing takes the first empty slot, so this order puts the laser at index 0 and the
    // mining laser at index 1, where the table below looks for them.
    ASSERT_TRUE(ship.installWeapon(40, "laser"));
    ASSERT_TRUE(ship.installWeapon(40, "mining laser"));
    ASSERT_TRUE(ship.installWeapon(40, "missile"));
    ASSERT_TRUE(ship.installWeapon(40, "bomb"));
    ASSERT_TRUE(ship.installWeapon(40, "rail"));
    ASSERT_TRUE(ship.installWeapon(40, "heavy"));

    struct Case {
        const char* kind;
        // This refers to the weapon inside the ship, so the hardpoint lists must not grow or be
        // replaced while the table is in use.
        const WeaponData& weapon;
        LoadedFields expected;
    };
    const std::vector<Case> cases = {
        {"laser", ship.laserHardpoints[0].weapon, everything},
        {"mining laser", ship.laserHardpoints[1].weapon, everything},
        {"missile", ship.missileHardpoints[0].weapon, noShortDistances},
        {"bomb", ship.bombHardpoints[0].weapon, noDistances},
        {"rail", ship.railHardpoints[0].weapon, everything},
        {"heavy", ship.heavyHardpoints[0].weapon, everything},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldsOf(c.weapon), c.expected) << c.kind;
        EXPECT_FALSE(c.weapon.disabled) << c.kind;
        EXPECT_EQ(c.weapon.disabledTurns, 0) << c.kind;
    }
    // The slot checked here holds the plain laser: the mining columns are copied for it too, and
    // leaving them out of the mining figures is the job of getMiningLaserStats.
    EXPECT_EQ(ship.laserHardpoints[0].miningCycle, 13);
    EXPECT_EQ(ship.laserHardpoints[0].orePerCycle, 14.5f);
    EXPECT_EQ(ship.bombHardpoints[0].weight, 5);
}

// A ship with two laser banks (the first holding a laser), one missile tube and no bomb hold.
class InstallWeaponTest : public HardpointTest {
  protected:
    void SetUp() override {
        HardpointTest::SetUp();
        WeaponRowValues laser;
        laser.id = 1;
        laser.name = "Pulse Laser";
        addWeaponRow(laser);
        // The copy keeps all other columns equal, so the rows differ by id, name and type code
        // alone.
        WeaponRowValues miner = laser;
        miner.id = 7;
        miner.name = "Mining Laser";
        miner.typeCode = 6;
        addWeaponRow(miner);
        WeaponRowValues missile = laser;
        missile.id = 31;
        missile.name = "Dart Missile";
        missile.typeCode = 2;
        addWeaponRow(missile);

        ship.LB = 2;
        ship.MT = 1;
        ship.createEmptyHardpoints();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // the first bank being filled.
        ASSERT_TRUE(ship.installWeapon(1, "laser"));
    }

    // Type and weapon name of every laser and missile slot, and the in-use counts.
    std::string state() const {
        // The state is one string, so a single comparison shows both a wrong slot and a wrong
        // count, and a refused install can be checked by comparing with the text taken before it.
        // Bomb, rail and heavy slots aren't listed; for bombs the UBH count stands in.
        std::string text;
        for (const LaserHardpoint& h : ship.laserHardpoints) {
            text += h.type + ":" + h.weapon.name + "; ";
        }
        for (const MissileHardpoint& h : ship.missileHardpoints) {
            text += h.type + ":" + h.weapon.name + "; ";
        }
        return text + "ULB " + std::to_string(ship.ULB) + " UMT " + std::to_string(ship.UMT) + " UBH " +
               std::to_string(ship.UBH);
    }

    Ship ship;
};

TEST_F(InstallWeaponTest, FillsTheFirstEmptySlotOfTheKindOrRefuses) {
    const std::string before = state();
    ASSERT_EQ(before,
              "laser:Pulse Laser; laser:No Weapon Installed; missile:No Weapon Installed; ULB 1 UMT 0 UBH 0");
    struct Case {
        int weaponId;
        std::string type;
        bool installed;
        std::string after;
    };
    // A successful install changes one slot and raises the count of its kind by one; mining lasers
    // count in ULB like plain ones. A refusal must leave both slots and counts alone, whether the
    // type text, the room or the data row is at fault.
    const std::vector<Case> cases = {
        {7, "mining laser", true,
         "laser:Pulse Laser; mining laser:Mining Laser; missile:No Weapon Installed; ULB 2 UMT 0 UBH 0"},
        {1, "laser", true,
         "laser:Pulse Laser; laser:Pulse Laser; missile:No Weapon Installed; ULB 2 UMT 0 UBH 0"},
        {31, "missile", true,
         "laser:Pulse Laser; laser:No Weapon Installed; missile:Dart Missile; ULB 1 UMT 1 UBH 0"},
        {1, "Laser", false, before},
        {1, "lasers", false, before},
        {1, "bomb", false, before},    // the hull has no bomb hold
        {99, "laser", false, before},  // Weapon_Data has no such row
        {99, "mining laser", false, before},
        {-3, "laser", false, before},
    };
    for (const Case& c : cases) {
        // The whole ship is copied and put back after the case, so each case starts with one laser
        // bank filled and the order of the table doesn't matter.
        const Ship saved = ship;
        EXPECT_EQ(ship.installWeapon(c.weaponId, c.type), c.installed) << c.weaponId << " as " << c.type;
        EXPECT_EQ(state(), c.after) << c.weaponId << " as " << c.type;
        ship = saved;
    }
}

// The second laser takes the last bank, after which both laser kinds are refused because they draw
// on the same slots. Nothing is overwritten to make room.
TEST_F(InstallWeaponTest, AFullKindRefusesAndStaysAsItWas) {
    ASSERT_TRUE(ship.installWeapon(1, "laser"));
    const std::string full = state();
    EXPECT_FALSE(ship.installWeapon(1, "laser"));
    EXPECT_FALSE(ship.installWeapon(7, "mining laser"));
    EXPECT_EQ(state(), full);
}

TEST_F(HardpointTest, SavedHardpointsAreRebuiltAtTheEndOfTheirList) {
    addWeaponRow(positionalWeapon(40, 6));
    Ship ship;
    // A count that can't result from the calls below, so the last check would notice if appending
    // raised or recomputed it.
    ship.ULB = 5;
    // The result tells whether the slot holds a weapon, not whether a slot was added: ids 999999
    // and 0 return false yet still append an empty laser slot. An unknown type text also returns
    // false, but appends nothing.
    EXPECT_TRUE(ship.appendLoadedHardpoint(3, 40, "mining laser"));
    // An empty slot: the data holds no weapon 999999, and 0 names none rather than the first row.
    EXPECT_FALSE(ship.appendLoadedHardpoint(4, 999999, "laser"));
    EXPECT_FALSE(ship.appendLoadedHardpoint(5, 0, "laser"));
    EXPECT_TRUE(ship.appendLoadedHardpoint(0, 40, "bomb"));
    EXPECT_FALSE(ship.appendLoadedHardpoint(0, 40, "Heavy"));
    EXPECT_FALSE(ship.appendLoadedHardpoint(1, 40, ""));

    // Three laser slots come from ids 40, 999999 and 0, in call order. The saved number is kept as
    // given, so index 0 has number 3 and index 1 has number 4; index and number must not be mixed
    // up.
    ASSERT_EQ(ship.laserHardpoints.size(), 3u);
    EXPECT_FALSE(ship.laserHardpoints[2].hasWeapon());
    EXPECT_EQ(ship.laserHardpoints[0].number, 3);
    EXPECT_EQ(ship.laserHardpoints[0].type, "mining laser");
    EXPECT_EQ(ship.laserHardpoints[0].weapon.name, "col1");
    EXPECT_EQ(ship.laserHardpoints[0].miningCycle, 13);
    EXPECT_EQ(ship.laserHardpoints[1].number, 4);
    EXPECT_EQ(ship.laserHardpoints[1].weapon.name, "No Weapon Installed");
    EXPECT_EQ(ship.laserHardpoints[1].weapon.weaponId, 999999);
    EXPECT_FALSE(ship.laserHardpoints[1].hasWeapon());
    ASSERT_EQ(ship.bombHardpoints.size(), 1u);
    EXPECT_EQ(ship.bombHardpoints[0].weight, 5);
    EXPECT_TRUE(ship.heavyHardpoints.empty()) << "type texts are exact";
    EXPECT_TRUE(ship.missileHardpoints.empty());
    EXPECT_TRUE(ship.railHardpoints.empty());
    EXPECT_EQ(ship.ULB, 5) << "the loader sets the in-use counts itself";
}

// Here the lookup of 999999 finds a row, so hasWeapon can't depend on the lookup alone. Otherwise
// a data file that lists the empty entry would turn empty slots into armed ones.
TEST_F(HardpointTest, AnEmptySlotStaysEmptyWhenTheDataNamesItsId) {
    WeaponRowValues empty;
    empty.id = 999999;
    empty.name = "No Weapon Installed";
    empty.unitSize = 0.0f;
    addWeaponRow(empty);
    Ship ship;
    ship.appendLoadedHardpoint(0, 999999, "missile");
    ASSERT_EQ(ship.missileHardpoints.size(), 1u);
    EXPECT_FALSE(ship.missileHardpoints[0].hasWeapon());
    EXPECT_EQ(ship.missileHardpoints[0].weapon.weaponId, 999999);
}

// The pulse flips each weapon's disabled flag instead of setting it: the first turns it on, the
// second off. The ship's own empDisabled stays true through both, and empTurns takes the newest
// value, 5 after 3.
TEST(ElectromagneticPulse, TwoPulsesReEnableTheWeapons) {
    Ship ship;
    ship.LB = 2;
    ship.MT = ship.BH = ship.RM = ship.HWB = 1;
    ship.createEmptyHardpoints();
    ship.SPoints = 50.0f;

    ship.applyEmPulse(3);
    EXPECT_EQ(ship.SPoints, 0.0f);
    EXPECT_TRUE(ship.empDisabled);
    EXPECT_EQ(ship.empTurns, 3);
    for (const auto* weapon :
         {&ship.laserHardpoints[0].weapon, &ship.laserHardpoints[1].weapon, &ship.missileHardpoints[0].weapon,
          &ship.bombHardpoints[0].weapon, &ship.railHardpoints[0].weapon, &ship.heavyHardpoints[0].weapon}) {
        EXPECT_TRUE(weapon->disabled);
        EXPECT_EQ(weapon->disabledTurns, 3);
    }

    // SPoints is raised again so that the second pulse has something to bring to zero; left at 0,
    // the check after it would prove nothing.
    ship.SPoints = 20.0f;
    ship.applyEmPulse(5);
    EXPECT_EQ(ship.SPoints, 0.0f);
    EXPECT_TRUE(ship.empDisabled);
    EXPECT_EQ(ship.empTurns, 5);
    for (const auto* weapon : {&ship.laserHardpoints[0].weapon, &ship.missileHardpoints[0].weapon,
                               &ship.bombHardpoints[0].weapon, &ship.heavyHardpoints[0].weapon}) {
        EXPECT_FALSE(weapon->disabled);
    }
}

// The number of slots reached is the smaller of the hull's count and the list's length: of 3 and 1
// one laser, of 1 and 2 one rail, of 2 and 0 no heavy slot. Using the count alone would index past
// the end of a short list.
TEST(ElectromagneticPulse, ReachesTheHullsCountAsFarAsTheListGoes) {
    Ship ship;
    ship.laserHardpoints.emplace_back(0, "laser");  // a saved list shorter than the hull's three banks
    ship.LB = 3;
    ship.railHardpoints.emplace_back(0, "rail");  // a refitted list longer than the hull's one mount
    ship.railHardpoints.emplace_back(1, "rail");
    ship.RM = 1;
    ship.HWB = 2;  // no heavy hardpoint at all

    ship.applyEmPulse(2);

    EXPECT_TRUE(ship.laserHardpoints[0].weapon.disabled);
    EXPECT_TRUE(ship.railHardpoints[0].weapon.disabled);
    EXPECT_FALSE(ship.railHardpoints[1].weapon.disabled);
    EXPECT_TRUE(ship.empDisabled);
}

// The cycle and the range may come from different lasers: the longest cycle, 6, is from the second
// miner and the longest range, 300, from the first. The ore is the sum 1.5 + 2.0 = 3.5. The plain
// laser has the largest figure in each column, so counting it would change all three results.
TEST(MiningLaserStats, TakesLongestCycleAndRangeAndSumsTheOre) {
    Ship ship;
    LaserHardpoint first(0, "mining laser");
    first.miningCycle = 4;
    first.weapon.maxRange = 300;
    first.orePerCycle = 1.5f;
    LaserHardpoint plain(1, "laser");
    plain.miningCycle = 9;  // a plain laser never counts, whatever its row says
    plain.weapon.maxRange = 900;
    plain.orePerCycle = 9.0f;
    LaserHardpoint second(2, "mining laser");
    second.miningCycle = 6;
    second.weapon.maxRange = 200;
    second.orePerCycle = 2.0f;
    ship.laserHardpoints = {first, plain, second};

    int cycle = -1;
    int range = -1;
    float ore = -1.0f;
    ASSERT_TRUE(ship.getMiningLaserStats(cycle, range, ore));
    EXPECT_EQ(cycle, 6);
    EXPECT_EQ(range, 300);
    EXPECT_EQ(ore, 3.5f);
}

// A false result leaves the caller's variables untouched, so a caller must test it before using
// them. The -1 values set before each call would show a stray write, even one of 0.
TEST(MiningLaserStats, NoMiningLaserLeavesTheOutputs) {
    Ship withPlainLasers;
    LaserHardpoint plain(0, "laser");
    plain.miningCycle = 5;
    withPlainLasers.laserHardpoints = {plain};
    Ship withoutLasers;
    Ship withIdleMiner;
    // Having the right type isn't enough: with a cycle of 0 the ship is reported as having no
    // mining figures.
    withIdleMiner.laserHardpoints = {LaserHardpoint(0, "mining laser")};  // cycle 0

    for (Ship* ship : {&withPlainLasers, &withoutLasers, &withIdleMiner}) {
        int cycle = -1;
        int range = -1;
        float ore = -1.0f;
        EXPECT_FALSE(ship->getMiningLaserStats(cycle, range, ore));
        EXPECT_EQ(cycle, -1);
        EXPECT_EQ(range, -1);
        EXPECT_EQ(ore, -1.0f);
    }
}

TEST(HardpointCounts, CountListsByKindNumber) {
    // All five counts differ, so a kind number mapped to the wrong list gives a wrong result.
    Ship ship;
    ship.LB = 3;
    ship.MT = 2;
    ship.BH = 1;
    ship.RM = 4;
    ship.HWB = 5;
    ship.createEmptyHardpoints();
    ship.LB = 0;  // the count is the list's length, not the hull's
    // Kinds 1 to 5 are laser, missile, bomb, rail and heavy; numbers on either side, 0 and 6, give
    // 0 rather than fail.
    const std::vector<std::pair<int, int>> expected = {{1, 3}, {2, 2}, {3, 1}, {4, 4},
                                                       {5, 5}, {0, 0}, {6, 0}};
    for (const auto& [kind, count] : expected) {
        EXPECT_EQ(ship.getHardpointCount(kind), count) << "kind " << kind;
    }
}

TEST(HardpointCounts, DamageTypesByIndexWithinTheList) {
    Ship ship;
    ship.LB = 2;
    ship.MT = ship.BH = ship.RM = ship.HWB = 1;
    ship.createEmptyHardpoints();
    // Each slot asked about gets its own text, so a getter that reads another kind's list is
    // noticed. The laser text goes into the second slot to show that the index is used.
    ship.laserHardpoints[1].weapon.damageType = "napalm1";
    ship.missileHardpoints[0].weapon.damageType = "piercing1";
    ship.bombHardpoints[0].weapon.damageType = "nanite1";
    ship.railHardpoints[0].weapon.damageType = "emp1";
    ship.heavyHardpoints[0].weapon.damageType = "piercing2";

    EXPECT_EQ(ship.getLaserDamageType(1), "napalm1");
    EXPECT_EQ(ship.getMissileDamageType(0), "piercing1");
    EXPECT_EQ(ship.getBombDamageType(0), "nanite1");
    EXPECT_EQ(ship.getRailDamageType(0), "emp1");
    EXPECT_EQ(ship.getHeavyDamageType(0), "piercing2");
    // The laser list has two slots, so 2 is the first index past its end and -1 the last before
    // its start. Both give an empty text, as does index 1 on the single heavy slot.
    for (int outside : {-1, 2, 100}) {
        EXPECT_EQ(ship.getLaserDamageType(outside), "") << outside;
    }
    EXPECT_EQ(ship.getHeavyDamageType(1), "");
}

}  // namespace
