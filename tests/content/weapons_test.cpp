// Weapon_Data: every laser, missile, bomb and mining laser of the catalogues, the new game and
// enemy generation, and the row that names an empty hardpoint.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "content/table_suite.h"

namespace {

using namespace weapon_col;

// This row sits in the same table as the real weapons, so every loop over the table meets it.
// Checks that only suit a fitted weapon skip it by id through isRealWeapon, because its type code,
// 1, is also that of the lasers.
constexpr int kEmptyHardpointId = 999999;

// The id bands of the catalogues: enemy generation and the emporium take the weapon kind from
// the id, fitting takes it from the type code, so both must agree.
struct WeaponBand {
    // Both bounds belong to the band: {901, 901} holds exactly one id, and {1, 5} ends right
    // before {6, 12} begins.
    int first;
    int last;
    // 1 is a laser, 2 a missile, 3 a bomb and 6 a mining laser. No band uses 4 or 5.
    int typeCode;
    std::string shipClass;
};

// The bands ascend without overlapping, so an id has at most one. Ids 126 to 900 and 904 to 999998
// belong to none; a row added there, or past the end of a band, needs this list changed with it.
const std::vector<WeaponBand> kWeaponBands = {
    {1, 5, 1, "Frigate"},
    {6, 12, 1, "Destroyer"},
    {13, 18, 1, "Cruiser"},
    {19, 21, 1, "Battle Cruiser"},
    {22, 25, 1, "Battleship"},
    {26, 27, 1, "Mothership"},
    {28, 30, 1, "Titan"},
    {31, 37, 2, "Frigate"},
    {38, 44, 2, "Destroyer"},
    {45, 50, 2, "Cruiser"},
    {51, 55, 2, "Battle Cruiser"},
    {56, 65, 2, "Battleship"},
    {66, 87, 2, "Mothership"},
    {88, 101, 2, "Titan"},
    {102, 105, 3, "Frigate"},
    {106, 110, 3, "Destroyer"},
    {111, 113, 3, "Cruiser"},
    {114, 117, 3, "Battle Cruiser"},
    {118, 121, 3, "Battleship"},
    {122, 125, 3, "Titan"},
    {901, 901, 6, "Frigate"},
    {902, 903, 6, "Mining Barge"},
    {kEmptyHardpointId, kEmptyHardpointId, 1, "None"},
};

// Handing the class itself to TableSuite lets the base reach kTable at compile time, without a
// virtual call.
class WeaponRows : public TableSuite<WeaponRows> {
  public:
    static constexpr const char* kTable = "Weapon_Data";

  protected:
    // The map is keyed by id, so the loops below run in ascending id order and see one row per id.
    static const std::map<int, StoredRow>& weapons() { return rows(); }
    static int typeOf(const StoredRow& row) { return static_cast<int>(intAt(row, kTypeCode)); }
    static bool isRealWeapon(int id) { return id != kEmptyHardpointId; }
};

TEST_F(WeaponRows, EveryBandIdExistsAndNoRowLiesOutsideTheBands) {
    expectBandsCoverTheRows(kWeaponBands);
}

TEST_F(WeaponRows, TypeCodeAndClassMatchTheBandOfTheId) {
    for (const auto& [id, row] : weapons()) {
        // Codes outside laser (1) to mining laser (6) leave the weapon's kind undefined.
        EXPECT_TRUE(typeOf(row) >= 1 && typeOf(row) <= 6)
            << "Weapon_Data " << id << ": type code " << typeOf(row) << " is no weapon kind";
        // The band check is stricter than the range check above: a row 40 with code 3 passes the
        // range but fails here, since 38 to 44 are missiles with code 2.
        const WeaponBand* band = bandHolding(kWeaponBands, id);
        // An id outside the bands has nothing to be compared with. It is passed over here, which
        // also keeps the null pointer from being read, and is left to the test of the bands
        // themselves.
        if (band == nullptr) {
            continue;
        }
        EXPECT_EQ(typeOf(row), band->typeCode) << "Weapon_Data " << id << ": type code of its band";
        EXPECT_EQ(textAt(row, kClass), band->shipClass) << "Weapon_Data " << id << ": class of its band";
    }
}

TEST_F(WeaponRows, NamesAreFilledDistinctAndOnlyTheEmptyHardpointIsNamedAsOne) {
    std::set<std::string> names;
    for (const auto& [id, row] : weapons()) {
        const std::string& name = textAt(row, kName);
        EXPECT_FALSE(name.empty()) << "Weapon_Data " << id << ": empty name";
        EXPECT_FALSE(textAt(row, kDescription).empty()) << "Weapon_Data " << id << ": empty description";
        // The insert reports false when the name is already in the set. As ids ascend, the message
        // names the later row: if rows 3 and 8 shared a name, 8 would be reported.
        EXPECT_TRUE(names.insert(name).second)
            << "Weapon_Data " << id << ": name \"" << name << "\" used twice";
        // The name alone can mark a slot as empty, so a real weapon with this name would be taken
        // for no weapon at all.
        if (isRealWeapon(id)) {
            EXPECT_NE(name, "No Weapon Installed")
                << "Weapon_Data " << id << ": would count as an empty slot";
        }
    }
}

TEST_F(WeaponRows, DamageRangesRollWithoutAnEmptyRange) {
    for (const auto& [id, row] : weapons()) {
        double low = realAt(row, kMinDamage);
        double high = realAt(row, kMaxDamage);
        EXPECT_GE(low, 0.0) << "Weapon_Data " << id << ": negative minimum damage";
        // Only the whole parts count here, so 5.9 to 5.1 would pass this line and fail at the two
        // below. Equal bounds are allowed; a weapon may have a fixed damage, and the empty
        // hardpoint has 0 to 0.
        EXPECT_GE(std::trunc(high), std::trunc(low)) << "Weapon_Data " << id << ": maximum below minimum";
        EXPECT_EQ(low, std::trunc(low)) << "Weapon_Data " << id << ": the loader drops fractions of damage";
        EXPECT_EQ(high, std::trunc(high)) << "Weapon_Data " << id << ": the loader drops fractions of damage";
    }
}

TEST_F(WeaponRows, DistancesSuitTheKindOfWeapon) {
    for (const auto& [id, row] : weapons()) {
        if (!isRealWeapon(id)) {
            continue;
        }
        std::int64_t minTarget = intAt(row, kMinTarget), minOptimum = intAt(row, kMinOptimum),
                     maxOptimum = intAt(row, kMaxOptimum), maxTarget = intAt(row, kMaxTarget);
        // The meaning of the four distance columns depends on the weapon kind, so each kind has
        // its own rule.
        switch (typeOf(row)) {
            case 1:
            case 6:
                // Neighbours may be equal: 0, 0, 10, 10 passes, while 0, 12, 10, 20 fails because
                // the optimum range would end before it starts.
                EXPECT_TRUE(0 <= minTarget && minTarget <= minOptimum && minOptimum <= maxOptimum &&
                            maxOptimum <= maxTarget)
                    << "Weapon_Data " << id << ": distances out of order " << minTarget << " " << minOptimum
                    << " " << maxOptimum << " " << maxTarget;
                break;
            case 2:
                // A missile deals nothing unless the target is closer than its maximum targeting distance.
                EXPECT_GT(maxTarget, 0) << "Weapon_Data " << id << ": a missile without range never hits";
                EXPECT_EQ(minTarget + minOptimum + maxOptimum, 0)
                    << "Weapon_Data " << id << ": unused distances";
                break;
            case 3:
                EXPECT_EQ(minTarget + minOptimum + maxOptimum + maxTarget, 0)
                    << "Weapon_Data " << id << ": a bomb has no distances";
                break;
            // Other codes have no distance rule; the test of type codes already rejects them,
            // since no band carries them.
            default:
                break;
        }
    }
}

TEST_F(WeaponRows, OnlyBombsHaveWeightAndEveryBombFitsThePopulationRoll) {
    for (const auto& [id, row] : weapons()) {
        double weight = realAt(row, kWeight);
        if (typeOf(row) == 3 && isRealWeapon(id)) {
            // Only the whole part of a weight counts, so 0.9 fails as 0. At the upper end 130546
            // passes, as 16450 times it is 2147481700, and 130547 fails with 2147498150. The
            // product is formed in double so that the check itself cannot overflow.
            EXPECT_GE(std::trunc(weight), 1.0) << "Weapon_Data " << id << ": a bomb without weight";
            // One bomb's extra toll is a roll of up to 16450 times the whole weight, in 32-bit integers.
            EXPECT_LE(16450.0 * std::trunc(weight), static_cast<double>(INT32_MAX))
                << "Weapon_Data " << id << ": the weight overflows the population roll";
        } else {
            EXPECT_EQ(weight, 0.0) << "Weapon_Data " << id << ": weight on a weapon that is not a bomb";
        }
    }
}

TEST_F(WeaponRows, TechLevelsUnitSizesAndPricesAreUsable) {
    for (const auto& [id, row] : weapons()) {
        // The prices come before the skip on purpose of scope: a negative price is rejected on the
        // empty hardpoint too, while the level and size rules below would fail on its zeros.
        for (int column = kFirstPrice; column <= kLastPrice; ++column) {
            EXPECT_GE(intAt(row, column), 0) << "Weapon_Data " << id << " price column " << column;
        }
        if (!isRealWeapon(id)) {
            continue;
        }
        EXPECT_GE(intAt(row, kTLevel), 1) << "Weapon_Data " << id << ": technology level";
        EXPECT_GT(realAt(row, kUnitSize), 0.0) << "Weapon_Data " << id << ": unit size";
        // A size of exactly 100 still passes; a size of 0 is already refused by the line above.
        EXPECT_LE(realAt(row, kUnitSize), 100.0) << "Weapon_Data " << id << ": too big for a fresh storage";
    }
}

TEST_F(WeaponRows, OnlyMiningLasersMineAndTheyMineAtLeastOneUnit) {
    for (const auto& [id, row] : weapons()) {
        std::int64_t cycle = intAt(row, kCycle);
        double ore = realAt(row, kOrePerCycle);
        if (typeOf(row) == 6) {
            // A cycle of 0 cannot mine; a long one would outgrow the "cycle complete" line it overwrites.
            EXPECT_TRUE(cycle >= 2 && cycle <= 10) << "Weapon_Data " << id << ": mining cycle " << cycle;
            EXPECT_GE(ore, 1.0) << "Weapon_Data " << id << ": below one unit a cycle stores nothing";
            EXPECT_GE(intAt(row, kMaxTarget), 20) << "Weapon_Data " << id << ": mining reach";
            EXPECT_EQ(textAt(row, kDamageType), "null")
                << "Weapon_Data " << id << ": mining lasers deal plain damage";
        } else {
            // The empty hardpoint comes through this branch as well, and its zero cycle and yield
            // satisfy it.
            EXPECT_EQ(cycle, 0) << "Weapon_Data " << id << ": mining cycle on a weapon that does not mine";
            EXPECT_EQ(ore, 0.0) << "Weapon_Data " << id << ": ore yield on a weapon that does not mine";
        }
    }
}

TEST_F(WeaponRows, DamageTypesAreOnesTheDamageCodeKnows) {
    for (const auto& [id, row] : weapons()) {
        EXPECT_TRUE(contains(kDamageTypes, textAt(row, kDamageType)))
            << "Weapon_Data " << id << ": unknown damage type \"" << textAt(row, kDamageType) << "\"";
    }
}

// An effect no weapon carries can never occur in a battle.
TEST_F(WeaponRows, EveryDamageTypeIsCarriedBySomeWeapon) {
    // The empty hardpoint's type is collected too. The test above rejects types outside
    // kDamageTypes and this one rejects listed types that no row has, so together they keep the
    // list and the table equal.
    std::set<std::string> carried;
    for (const auto& [id, row] : weapons()) {
        carried.insert(textAt(row, kDamageType));
    }
    for (const std::string& type : kDamageTypes) {
        EXPECT_TRUE(carried.count(type)) << "Weapon_Data: no weapon deals \"" << type << "\" damage";
    }
}

TEST_F(WeaponRows, NewGameLabelsAreTheRowNames) {
    struct Label {
        int id;
        std::string name;
    };
    // Names are compared character by character, so renaming one of these rows in the table means
    // changing its label as well.
    const std::vector<Label> labels = {
        {1, "Low-Tech Phaser Array"},
        {2, "Ion-Particle Blaster"},
        {3, "50mm Suspended Coil Laser Cannon"},
        {4, "50mm Omega Cannon Prototype"},
        {5, "50mm High-Output Ion Blaster"},
        {6, "Lightron Blaster"},
        {31, "Calamity Lite Standard"},
        {32, "Ravager Lite"},
        {33, "Cruise Missile"},
        {34, "Warhawk Advanced Lite"},
        {35, "Bloodhawk Lite"},
        {36, "Serpent Lite"},
        {102, "Destructor"},
        {103, "Neopryte"},
        {104, "Lite Gettysburg"},
        {105, "Nako Advanced"},
        {901, "Basic Mining Laser"},
    };
    for (const Label& label : labels) {
        // The assertion has to stop the test, because at() throws for an id that is not in the
        // map. Labels after a missing one are then not checked.
        ASSERT_TRUE(weapons().count(label.id)) << "Weapon_Data " << label.id;
        EXPECT_EQ(textAt(weapons().at(label.id), kName), label.name)
            << "Weapon_Data " << label.id << ": the fixed label of its list";
    }
}

TEST_F(WeaponRows, TheEmptyHardpointIsWorthNothingAndFitsNoShip) {
    ASSERT_TRUE(weapons().count(kEmptyHardpointId));
    const StoredRow& row = weapons().at(kEmptyHardpointId);
    EXPECT_EQ(textAt(row, kName), "No Weapon Installed");
    EXPECT_EQ(textAt(row, kDescription), "An empty hardpoint.");
    // The loop relies on the column constants being consecutive from kMinDamage to kTLevel. A
    // column inserted between them falls under the zero rule without a change here.
    for (int column = kMinDamage; column <= kTLevel; ++column) {
        EXPECT_EQ(realAt(row, column), 0.0) << "Weapon_Data 999999 column " << column;
    }
    EXPECT_EQ(textAt(row, kClass), "None");
    EXPECT_EQ(realAt(row, kUnitSize), 0.0) << "an exchange counts empty hardpoints as no space";
    EXPECT_EQ(intAt(row, kCycle), 0);
    EXPECT_EQ(realAt(row, kOrePerCycle), 0.0);
    for (int column = kFirstPrice; column <= kLastPrice; ++column) {
        EXPECT_EQ(intAt(row, column), 0) << "Weapon_Data 999999 price column " << column;
    }
    EXPECT_EQ(typeOf(row), 1);
    EXPECT_EQ(textAt(row, kDamageType), "null");
}

// Each class's missiles reach at least as far as the class below, so a bigger ship never trades
// reach for its bigger warheads.
TEST_F(WeaponRows, MissileReachGrowsWithClass) {
    // Keeps the smallest reach per class: missiles of 300, 200 and 400 leave 200.
    std::map<std::string, std::int64_t> shortestReach;
    for (const auto& [id, row] : weapons()) {
        if (typeOf(row) == 2) {
            const std::string& shipClass = textAt(row, kClass);
            std::int64_t reach = intAt(row, kMaxTarget);
            // The count comes first because operator[] would create a missing class with 0, and no
            // positive reach could ever be lower than that.
            if (!shortestReach.count(shipClass) || reach < shortestReach[shipClass]) {
                shortestReach[shipClass] = reach;
            }
        }
    }
    // The last entry of kShipClasses is never compared; with four entries rank takes 1 and 2.
    // Adding to rank instead of subtracting from size() avoids an unsigned wrap on an empty list.
    for (std::size_t rank = 1; rank + 1 < kShipClasses.size(); ++rank) {
        const std::string& lower = kShipClasses[rank - 1];
        const std::string& upper = kShipClasses[rank];
        // A pair is compared only when both classes have missiles. Without the check operator[]
        // would supply a reach of 0 for the absent class.
        if (shortestReach.count(lower) && shortestReach.count(upper)) {
            EXPECT_GE(shortestReach[upper], shortestReach[lower])
                << upper << " missiles reach less than " << lower;
        }
    }
}

}  // namespace
