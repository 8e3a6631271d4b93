// Building a ship from its Ship_Data row, refitting, clearing, copying and its effects over time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ship.h"
#include "ship_fixture.h"

namespace {

// Names and types of a hardpoint list, to compare whole lists at once.
template <class Kind>
std::vector<std::string> describe(const std::vector<Kind>& list) {
    // Gives one line per hardpoint, such as "0 laser No Weapon Installed 999999", so a failed
    // comparison prints both lists in full.
    std::vector<std::string> lines;
    for (const Kind& h : list) {
        lines.push_back(std::to_string(h.number) + " " + h.type + " " + h.weapon.name + " " +
                        std::to_string(h.weapon.weaponId));
    }
    return lines;
}

// The expected form of newly created hardpoints: numbers run from 0 within each type, and an empty
// slot carries the weapon id 999999. A count of 0 gives an empty list.
std::vector<std::string> emptySlots(const std::string& type, int count) {
    std::vector<std::string> lines;
    for (int n = 0; n < count; ++n) {
        lines.push_back(std::to_string(n) + " " + type + " No Weapon Installed 999999");
    }
    return lines;
}

using ShipFromDataTest = ShipDataTest;

TEST_F(ShipFromDataTest, EveryColumnLandsInItsField) {
    // Each column holds its own position, so a column read into the wrong field shows.
    runOnDataDatabase(
        "INSERT INTO Ship_Data VALUES (3, 'col1', 'col2', 'col3', 4.5, 5.5, 6.5, 7, 8, 9, 10, 11, 12, 13, "
        "14.5, 15.5, 16, 17, 18, 19, 20, 21, 22)");
    // The ship starts with used slots, a spread and cargo so that the end of the test can tell
    // what loading a hull leaves alone. The used cargo space of 99 is the exception: it goes back
    // to 0 although the cargo item stays.
    Ship ship;
    ship.ULB = 2;
    ship.UMT = 1;
    ship.usedCargoSpace = 99.0f;
    ship.Max_Weapon_Spreads = 8;
    ship.appendToSpread(1, "laser", 0);
    ship.cargoHold.push_back(StoredItem::initWithType(5, 1, "Ore", 1.0f, false));

    ASSERT_TRUE(ship.initFromShipData(3));

    EXPECT_EQ(ship.getName(), "col1");
    EXPECT_EQ(ship.getClass(), "col3");
    EXPECT_EQ(ship.SPoints, 4.5f);
    // The row has one column for each kind of points, which fills both the current value and its
    // maximum, so a loaded ship starts at full strength.
    EXPECT_EQ(ship.MSPoints, 4.5f);
    EXPECT_EQ(ship.APoints, 5.5f);
    EXPECT_EQ(ship.MAPoints, 5.5f);
    EXPECT_EQ(ship.HPoints, 6.5f);
    EXPECT_EQ(ship.MHPoints, 6.5f);
    // Taken from its own column and not added up: the five counts below sum to 50, while the
    // column says 7.
    EXPECT_EQ(ship.WHP, 7);
    EXPECT_EQ(ship.LB, 8);
    EXPECT_EQ(ship.MT, 9);
    EXPECT_EQ(ship.RM, 10);
    EXPECT_EQ(ship.HWB, 11);
    EXPECT_EQ(ship.BH, 12);
    EXPECT_EQ(ship.MInit, 13);
    EXPECT_EQ(ship.SG2, 14.5f);
    EXPECT_EQ(ship.MCSpace, 15.5f);
    EXPECT_EQ(ship.TLevel, 16);

    EXPECT_EQ(ship.SID, 3);
    // These ids and the location are not in the row; the load sets them itself, whatever the ship
    // held before.
    EXPECT_EQ(ship.SSID, -1);
    EXPECT_EQ(ship.STID, -1);
    EXPECT_EQ(ship.Location, "none");
    EXPECT_EQ(ship.usedCargoSpace, 0.0f);

    EXPECT_EQ(describe(ship.laserHardpoints), emptySlots("laser", 8));
    EXPECT_EQ(describe(ship.missileHardpoints), emptySlots("missile", 9));
    EXPECT_EQ(describe(ship.railHardpoints), emptySlots("rail", 10));
    EXPECT_EQ(describe(ship.heavyHardpoints), emptySlots("heavy", 11));
    EXPECT_EQ(describe(ship.bombHardpoints), emptySlots("bomb", 12));

    // What the row does not describe stays as it was.
    EXPECT_EQ(ship.ULB, 2);
    EXPECT_EQ(ship.UMT, 1);
    EXPECT_EQ(ship.Max_Weapon_Spreads, 8);
    EXPECT_EQ(ship.getSpreadSize(1), 1);
    EXPECT_EQ(ship.cargoHold.size(), 1u);
}

TEST_F(ShipFromDataTest, HullCountsGiveNumberedEmptyHardpoints) {
    // A count of 0 must give an empty list and not a placeholder slot, hence the missing MT and
    // the default RM and HWB of 0.
    addShipRow(1, "Wasp", "Frigate", /*LB=*/2, /*MT=*/0, /*BH=*/1);
    Ship ship;
    ASSERT_TRUE(ship.initFromShipData(1));
    EXPECT_EQ(describe(ship.laserHardpoints), emptySlots("laser", 2));
    EXPECT_TRUE(ship.missileHardpoints.empty());
    EXPECT_EQ(describe(ship.bombHardpoints), emptySlots("bomb", 1));
    EXPECT_TRUE(ship.railHardpoints.empty());
    EXPECT_TRUE(ship.heavyHardpoints.empty());
}

TEST_F(ShipFromDataTest, MissingRowLeavesTheShipAsItWas) {
    addShipRow(1, "Wasp", "Frigate", 2, 1, 1);
    // 2 is an id without a row, and -1 is one that no row uses. Both must report failure.
    for (int id : {2, -1}) {
        Ship ship;
        ship.setName("Old Name");
        ship.SPoints = 12.0f;
        ship.SID = 7;
        EXPECT_FALSE(ship.initFromShipData(id)) << "id " << id;
        EXPECT_EQ(ship.getName(), "Old Name");
        EXPECT_EQ(ship.SPoints, 12.0f);
        EXPECT_EQ(ship.SID, 7);
        // A successful load writes "none" here, so the empty text shows that the defaults, too,
        // are written only once the row has been found.
        EXPECT_EQ(ship.Location, "");
        EXPECT_TRUE(ship.laserHardpoints.empty());
    }
}

TEST(ShipRecord, RefitAppendsTheNewHullsEmptyHardpoints) {
    Ship ship;
    // Four laser slots exist before the refit, so the appended ones can be told from the old.
    ship.LB = 4;
    ship.createEmptyHardpoints();
    ship.ULB = 3;
    ship.SID = 5;
    ship.SSID = -1;
    ship.Location = "none";
    ship.appendToSpread(2, "laser", 1);
    ship.cargoHold.push_back(StoredItem::initWithType(9, 2, "Ore", 1.0f, false));

    // Only current points and hardpoint counts are filled in. The offered ship has no hardpoint
    // lists and its maxima are not set, so the refitted ship must take its maxima from the current
    // points and build its slots from LB and MT.
    Ship offered;
    offered.setName("Hornet");
    offered.setClass("Destroyer");
    offered.SPoints = 40.0f;
    offered.APoints = 50.0f;
    offered.HPoints = 60.0f;
    offered.LB = 2;
    offered.MT = 1;
    offered.WHP = 3;
    offered.MInit = 70;
    offered.TLevel = 2;
    offered.SG2 = 25.0f;
    offered.MCSpace = 250.0f;
    offered.SID = 11;

    ship.refitAsNewShip(offered);

    EXPECT_EQ(ship.getName(), "Hornet");
    EXPECT_EQ(ship.getClass(), "Destroyer");
    EXPECT_EQ(ship.SPoints, 40.0f);
    EXPECT_EQ(ship.MSPoints, 40.0f);
    EXPECT_EQ(ship.APoints, 50.0f);
    EXPECT_EQ(ship.MAPoints, 50.0f);
    EXPECT_EQ(ship.HPoints, 60.0f);
    EXPECT_EQ(ship.MHPoints, 60.0f);
    EXPECT_EQ(ship.LB, 2);
    EXPECT_EQ(ship.WHP, 3);
    EXPECT_EQ(ship.MInit, 70);
    EXPECT_EQ(ship.TLevel, 2);
    EXPECT_EQ(ship.SG2, 25.0f);
    EXPECT_EQ(ship.MCSpace, 250.0f);

    // The old slots stay and the new hull's follow, with numbering starting over: 4 + 2 lasers are
    // numbered 0, 1, 2, 3, 0, 1. After a refit a hardpoint's number is therefore neither unique
    // nor its index in the list, and LB is 2 while the list holds 6.
    std::vector<std::string> lasers = emptySlots("laser", 4);
    for (const std::string& line : emptySlots("laser", 2)) {
        lasers.push_back(line);
    }
    EXPECT_EQ(describe(ship.laserHardpoints), lasers);
    EXPECT_EQ(describe(ship.missileHardpoints), emptySlots("missile", 1));

    EXPECT_EQ(ship.SID, 5) << "the refit keeps the hull id of the record";
    EXPECT_EQ(ship.ULB, 3);
    EXPECT_EQ(ship.getSpreadSize(2), 1);
    EXPECT_EQ(ship.cargoHold.size(), 1u);
}

TEST(ShipRecord, ClearedStatsKeepMaximaAndLists) {
    Ship ship;
    ship.setName("Wasp");
    ship.setClass("Frigate");
    ship.SPoints = ship.MSPoints = 10.0f;
    ship.APoints = ship.MAPoints = 20.0f;
    ship.HPoints = ship.MHPoints = 30.0f;
    ship.TLevel = 2;
    ship.MInit = 40;
    ship.WHP = 3;
    ship.LB = ship.ULB = 1;
    ship.MT = ship.BH = ship.RM = ship.HWB = 1;
    ship.createEmptyHardpoints();

    ship.clearShipStats();

    // A cleared name and class are a single space, not empty text, so a check for an empty string
    // does not recognise a cleared ship.
    EXPECT_EQ(ship.getName(), " ");
    EXPECT_EQ(ship.getClass(), " ");
    EXPECT_EQ(ship.SPoints, 0.0f);
    EXPECT_EQ(ship.APoints, 0.0f);
    EXPECT_EQ(ship.HPoints, 0.0f);
    EXPECT_EQ(ship.TLevel, 0);
    EXPECT_EQ(ship.MInit, 0);
    EXPECT_EQ(ship.WHP, 0);
    EXPECT_EQ(ship.LB + ship.MT + ship.BH + ship.RM + ship.HWB, 0);
    EXPECT_EQ(ship.MSPoints, 10.0f);
    EXPECT_EQ(ship.MAPoints, 20.0f);
    EXPECT_EQ(ship.MHPoints, 30.0f);
    EXPECT_EQ(ship.ULB, 1);
    // The hull count LB is now 0 but the laser hardpoint remains, so after clearing, the counts no
    // longer tell how long the lists are.
    EXPECT_EQ(ship.laserHardpoints.size(), 1u);
}

TEST(ShipRecord, ExpiredEffectsAreRemovedInOrder) {
    struct Case {
        std::vector<int> turns;
        std::vector<int> left;
    };
    // As with planetary defenses, only 0 means expired and -1 stays. {5, 0, 4, 0} becomes {5, 4}
    // and returns 2, the number left; a lone {0} returns 0.
    const std::vector<Case> cases = {
        {{}, {}}, {{0, 0, 3}, {3}}, {{0, -1, 0, 2}, {-1, 2}}, {{5, 0, 4, 0}, {5, 4}}, {{0}, {}},
    };
    for (const Case& c : cases) {
        Ship ship;
        for (int turns : c.turns) {
            ship.addDamageEffect(turns, "Napalm", 1.5f);
        }
        EXPECT_EQ(ship.removeExpiredDamageEffects(), static_cast<int>(c.left.size()));
        std::vector<int> left;
        for (const DamageEffect& effect : ship.damageEffects) {
            left.push_back(effect.turnsLeft);
        }
        EXPECT_EQ(left, c.left) << "from " << ::testing::PrintToString(c.turns);
    }
}

TEST(ShipRecord, NewEffectHasNoLayerUntilSet) {
    Ship ship;
    ship.addDamageEffect(3, "Nanite", 2.5f);
    // Only the newest effect gets a layer. The one added afterwards must start with an empty layer
    // and not inherit "Hull".
    ship.damageEffects.back().setLayer("Hull");
    ship.addDamageEffect(2, "Napalm", 1.0f);
    ASSERT_EQ(ship.damageEffects.size(), 2u);
    EXPECT_EQ(ship.damageEffects[0].getKind(), "Nanite");
    EXPECT_EQ(ship.damageEffects[0].getLayer(), "Hull");
    EXPECT_EQ(ship.damageEffects[0].amount, 2.5f);
    EXPECT_EQ(ship.damageEffects[0].turnsLeft, 3);
    EXPECT_EQ(ship.damageEffects[1].getLayer(), "");
}

TEST(ShipRecord, AssignIsADeepCopy) {
    Ship original;
    original.setName("Wasp");
    original.LB = 1;
    original.createEmptyHardpoints();
    original.cargoHold.push_back(StoredItem::initWithType(2, 5, "Ore", 1.0f, false));
    original.appendToSpread(9, "laser", 0);

    Ship copy;
    copy.assign(original);
    // Every kind of content is changed in the copy: a cargo item, a hardpoint's weapon, a spread
    // and the name. If any of them were shared, the original would change with it.
    copy.cargoHold[0].adjustIAmount(1, "set");
    copy.laserHardpoints[0].weapon.name = "Pulse Laser";
    copy.clearSpread(9);
    copy.setName("Copy");

    EXPECT_EQ(original.cargoHold[0].IAmount, 5);
    EXPECT_EQ(original.laserHardpoints[0].weapon.name, "No Weapon Installed");
    EXPECT_EQ(original.getSpreadSize(9), 1);
    EXPECT_EQ(original.getName(), "Wasp");

    // Assigning a ship to itself must keep its contents; an assign that emptied its lists before
    // copying would lose the cargo here.
    original.assign(original);
    EXPECT_EQ(original.cargoHold.size(), 1u);
    EXPECT_EQ(original.getName(), "Wasp");
}

}  // namespace
