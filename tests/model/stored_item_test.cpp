// Stored items and the statistics of stored ships.

#include <gtest/gtest.h>

#include "model/ship.h"
#include "model/stored_item.h"

namespace {

StoredShipStats damagedCruiser() {
    // The whole-number fields hold 1 to 16 without repeats, and the fractional ones differ among
    // themselves too. None is zero, so a field that is swapped with another of its kind or left
    // out of a copy cannot pass unnoticed.
    StoredShipStats stats;
    stats.APoints = 11.0f;
    stats.BH = 1;
    stats.UBH = 2;
    stats.HPoints = 12.0f;
    stats.HWB = 3;
    stats.UHWB = 4;
    stats.LB = 5;
    stats.ULB = 6;
    stats.MAPoints = 13.0f;
    stats.MHPoints = 14.0f;
    stats.MInit = 7;
    stats.MSPoints = 15.0f;
    stats.MT = 8;
    stats.UMT = 9;
    stats.RM = 10;
    stats.URM = 11;
    stats.SPoints = 16.0f;
    stats.TLevel = 12;
    stats.WHP = 13;
    stats.SG2 = 17.5f;
    stats.Class = "Cruiser";
    stats.Name = "Anvil";
    stats.SID = 14;
    stats.MCSpace = 18.0f;
    stats.SSID = 15;
    stats.STID = 16;
    stats.Location = "Korr Station";
    return stats;
}

TEST(StoredItemRecord, NewEntryIsEmpty) {
    const StoredItem item;
    // A new entry has the type "none", whereas one built from ship statistics starts with an empty
    // type, so code that looks for entries without a type has two values to deal with.
    EXPECT_EQ(item.getIType(), "none");
    EXPECT_EQ(item.getIAmount(), 0);
    EXPECT_EQ(item.getIID(), 0);
    EXPECT_EQ(item.ISG2, 0.0f);
    EXPECT_FALSE(item.isShip);
}

TEST(StoredItemRecord, ItemEntryTakesItsValuesInOrder) {
    // The order is ID, quantity, type, unit size, ship flag. ID and quantity are both whole
    // numbers, so swapping them would compile; 31 and 4 tell them apart.
    const StoredItem item = StoredItem::initWithType(31, 4, "Weapon", 2.5f, false);
    EXPECT_EQ(item.getIID(), 31);
    EXPECT_EQ(item.getIAmount(), 4);
    EXPECT_EQ(item.getIType(), "Weapon");
    EXPECT_EQ(item.ISG2, 2.5f);
    EXPECT_FALSE(item.isShip);
    EXPECT_EQ(item.getName(), "");
}

TEST(StoredItemRecord, ShipEntryCopiesAllButIdAndCapacity) {
    const StoredShipStats stats = damagedCruiser();
    const StoredItem entry = StoredItem::initFromShipStats(stats, true, 14, 1);

    EXPECT_TRUE(entry.isShip);
    EXPECT_EQ(entry.getIID(), 14);
    EXPECT_EQ(entry.getIAmount(), 1);
    EXPECT_EQ(entry.getIType(), "") << "the caller names the type";
    // ISG2 is filled from the SG2 of the statistics, here 17.5, because the call has no size
    // argument.
    EXPECT_EQ(entry.ISG2, 17.5f) << "a stored ship takes its own size";

    const StoredShipStats& got = entry.stats;
    // The source holds 14 and 18 in these two fields, so the zeros show that they are left out of
    // the copy on purpose and not merely unset.
    EXPECT_EQ(got.SID, 0);
    EXPECT_EQ(got.MCSpace, 0.0f);
    EXPECT_EQ(got.SPoints, 16.0f);
    EXPECT_EQ(got.APoints, 11.0f);
    EXPECT_EQ(got.HPoints, 12.0f);
    EXPECT_EQ(got.MSPoints, 15.0f);
    EXPECT_EQ(got.MAPoints, 13.0f);
    EXPECT_EQ(got.MHPoints, 14.0f);
    // Both lists follow the same field order. 14 is absent from the expected one because it is the
    // SID, which is not copied.
    EXPECT_EQ((std::vector<int>{got.BH, got.UBH, got.HWB, got.UHWB, got.LB, got.ULB, got.MInit, got.MT,
                                got.UMT, got.RM, got.URM, got.TLevel, got.WHP, got.SSID, got.STID}),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}));
    EXPECT_EQ(got.SG2, 17.5f);
    EXPECT_EQ(entry.getClass(), "Cruiser");
    EXPECT_EQ(entry.getName(), "Anvil");
    EXPECT_EQ(entry.getLocation(), "Korr Station");
    EXPECT_EQ(entry.getSTID(), 16);

    // The same statistics without the ship flag leave the size at 0: SG2 is taken over for ships
    // only.
    const StoredItem notAShip = StoredItem::initFromShipStats(stats, false, 14, 1);
    EXPECT_EQ(notAShip.ISG2, 0.0f);
}

TEST(StoredItemRecord, StatsFromASoldShipTakeTheGivenShield) {
    Ship offered;
    offered.setName("Hornet");
    offered.setClass("Destroyer");
    offered.TLevel = 2;
    // Current and maximum shield are both 40, so the 33 expected later can only come from the
    // argument of fillShipStats.
    offered.SPoints = offered.MSPoints = 40.0f;
    offered.APoints = offered.MAPoints = 50.0f;
    offered.HPoints = offered.MHPoints = 60.0f;
    offered.MInit = 70;
    offered.WHP = 6;
    offered.LB = 1;
    offered.MT = 2;
    offered.BH = 3;
    offered.RM = 4;
    offered.HWB = 5;
    offered.SG2 = 25.0f;
    offered.MCSpace = 250.0f;
    // ULB and SID get values on the ship that differ from the entry's, 1 against 9 and 8 against
    // 3, to show which side wins.
    offered.ULB = 1;
    offered.SID = 8;

    StoredItem entry;
    // These are set before the fill because the test is about what it leaves alone: SID, ULB and
    // Location keep the entry's values.
    entry.setSID(3);
    entry.setULB(9);
    entry.setLocation("Dock");
    entry.fillShipStats(offered, 33.0f);

    const StoredShipStats& got = entry.stats;
    EXPECT_EQ(got.Name, "Hornet");
    EXPECT_EQ(got.Class, "Destroyer");
    EXPECT_EQ(got.SPoints, 33.0f);
    EXPECT_EQ(got.MSPoints, 40.0f);
    EXPECT_EQ(got.APoints, 50.0f);
    EXPECT_EQ(got.MAPoints, 50.0f);
    EXPECT_EQ(got.HPoints, 60.0f);
    EXPECT_EQ(got.MHPoints, 60.0f);
    EXPECT_EQ((std::vector<int>{got.TLevel, got.MInit, got.WHP, got.LB, got.MT, got.BH, got.RM, got.HWB}),
              (std::vector<int>{2, 70, 6, 1, 2, 3, 4, 5}));
    EXPECT_EQ(got.SG2, 25.0f);
    // Here the capacity is taken over from the ship, unlike in initFromShipStats, which leaves it
    // at 0.
    EXPECT_EQ(got.MCSpace, 250.0f);
    EXPECT_EQ(got.SID, 3);
    EXPECT_EQ(got.ULB, 9);
    EXPECT_EQ(got.Location, "Dock");
}

}  // namespace
