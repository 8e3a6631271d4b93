// Weapon spreads 1 to 8, the fire list as spread 9, and the entries the fire code reads.

#include <gtest/gtest.h>

#include <vector>

#include "model/ship.h"

namespace {

// Sizes of spreads 1 to 9.
std::vector<int> sizes(const Ship& ship) {
    std::vector<int> result;
    for (int n = 1; n <= 9; ++n) {
        // Element n - 1 of the result belongs to spread n, so the last number in each expected
        // list is the fire list.
        result.push_back(ship.getSpreadSize(n));
    }
    return result;
}

// A ship whose spread n holds n entries.
Ship shipWithFilledSpreads() {
    Ship ship;
    for (int n = 1; n <= 9; ++n) {
        for (int i = 0; i < n; ++i) {
            // Spread n gets hardpoints 0 to n - 1, so the nine sizes all differ and a change that
            // lands in the wrong spread shows up in sizes().
            ship.appendToSpread(n, "laser", i);
        }
    }
    return ship;
}

TEST(WeaponSpreads, EntriesKeepTheirOrderAndMayRepeat) {
    Ship ship;
    ship.appendToSpread(3, "laser", 2);
    ship.appendToSpread(3, "missile", 0);
    // Type and hardpoint both equal the first entry's, so the size of 3 checked below rules out
    // dropping duplicates.
    ship.appendToSpread(3, "laser", 2);
    const std::vector<SpreadEntry> spread = ship.copySpread(3);
    ASSERT_EQ(spread.size(), 3u);
    EXPECT_EQ(spread[0].hardpointNumber, 2);
    EXPECT_EQ(spread[0].getType(), "laser");
    EXPECT_EQ(spread[1].hardpointNumber, 0);
    EXPECT_EQ(spread[1].getType(), "missile");
    EXPECT_EQ(spread[2].getType(), "laser");
    EXPECT_EQ(sizes(ship), (std::vector<int>{0, 0, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(ship.spreadInProgress.empty()) << "the spread in progress has no number";
}

TEST(WeaponSpreads, NumbersOutsideOneToNineChangeAndReadNothing) {
    const std::vector<int> filled = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // 0 and 10 are the nearest numbers outside the range. Each number gets its own ship, so damage
    // done by one cannot spill into the next round.
    for (int n : {0, 10, -1, 100}) {
        Ship ship = shipWithFilledSpreads();
        ship.appendToSpread(n, "rail", 1);
        ship.clearSpread(n);
        // One comparison covers both calls: if 10 were taken for 9, the append would make ten
        // entries and the clear would leave 0, never the expected 9.
        EXPECT_EQ(sizes(ship), filled) << "spread " << n;
        EXPECT_EQ(ship.getSpreadSize(n), 0);
        EXPECT_TRUE(ship.copySpread(n).empty());
    }
}

TEST(WeaponSpreads, ClearingEmptiesOnlyThatSpread) {
    Ship ship = shipWithFilledSpreads();
    ship.clearSpread(9);
    EXPECT_EQ(sizes(ship), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // Clearing by number 9 must empty fireList itself, since the ninth spread has no storage of
    // its own.
    EXPECT_TRUE(ship.fireList.empty());
    ship.clearSpread(1);
    EXPECT_EQ(sizes(ship), (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 0}));
}

TEST(WeaponSpreads, EntriesAreHandedOutThroughTheScratchEntry) {
    Ship ship;
    ship.appendToSpread(2, "laser", 4);
    ship.appendToSpread(2, "heavy", 1);
    ship.appendToSpread(9, "bomb", 3);
    ship.currentSpread = 2;

    // The index counts from 0 within the spread that currentSpread names, so 1 is the "heavy"
    // entry, which happens to sit on hardpoint 1.
    const SpreadEntry entry = ship.getSpreadEntry(1);
    EXPECT_EQ(entry.hardpointNumber, 1);
    EXPECT_EQ(entry.getType(), "heavy");
    EXPECT_EQ(ship.scratchEntry.hardpointNumber, 1);
    EXPECT_EQ(ship.scratchEntry.getType(), "heavy");

    // currentSpread is still 2 here, so getting "bomb" shows that this call reads the fire list
    // whatever spread is selected.
    const SpreadEntry first = ship.getFirstFireEntry();
    EXPECT_EQ(first.getType(), "bomb");
    EXPECT_EQ(ship.scratchEntry.getType(), "bomb");
    EXPECT_EQ(ship.scratchEntry.hardpointNumber, 3);
}

TEST(WeaponSpreads, ReadsPastTheEndGiveAnEmptyEntry) {
    Ship ship;
    ship.appendToSpread(2, "laser", 4);
    // A marker no spread contains: if a failed read wrote to the scratch entry, "rail" would be
    // gone.
    ship.scratchEntry = SpreadEntry(7, "rail");
    struct Case {
        int spread;
        int index;
    };
    // Spread 2 holds one entry, so index 1 is just past its end and -1 just before its start.
    // Spread 3 is valid but empty, while 0 and 10 name no spread.
    for (const Case& c : std::vector<Case>{{2, 1}, {2, -1}, {3, 0}, {0, 0}, {10, 0}}) {
        ship.currentSpread = c.spread;
        const SpreadEntry entry = ship.getSpreadEntry(c.index);
        EXPECT_EQ(entry.hardpointNumber, 0) << c.spread << "/" << c.index;
        EXPECT_EQ(entry.getType(), "") << c.spread << "/" << c.index;
        EXPECT_EQ(ship.scratchEntry.getType(), "rail") << "the last entry handed out stays";
    }
    const SpreadEntry none = ship.getFirstFireEntry();
    EXPECT_EQ(none.getType(), "");
    EXPECT_EQ(ship.scratchEntry.getType(), "rail");
}

}  // namespace
