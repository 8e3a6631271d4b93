// Ship_Data: every hull the catalogues list, the new game offers and enemy generation draws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "content/table_suite.h"

namespace {

using namespace ship_col;

// The class bands of the ship catalogue; enemy generation draws ids 1-43 by rank.
struct ShipBand {
    // Both ends belong to the band. bandHolding and expectBandsCoverTheRows are templates that
    // read members called first and last, so these names must stay.
    int first;
    int last;
    std::string shipClass;
};

// The bands do not overlap, so an id has at most one class. Ids 44 to 200 belong to none, and a
// row stored there fails the band test.
const std::vector<ShipBand> kShipBands = {
    {1, 5, "Frigate"},      {6, 10, "Destroyer"},   {11, 16, "Cruiser"}, {17, 21, "Battle Cruiser"},
    {22, 26, "Battleship"}, {27, 35, "Mothership"}, {36, 43, "Titan"},   {201, 203, "Mining Barge"},
};

class ShipRows : public TableSuite<ShipRows> {
  public:
    static constexpr const char* kTable = "Ship_Data";

  protected:
    static const std::map<int, StoredRow>& ships() { return rows(); }
};

TEST_F(ShipRows, EveryBandIdExistsAndNoRowLiesOutsideTheBands) {
    // Checks both directions: a missing id 8 fails as a hole in the Destroyer band, and a stored
    // id 44 fails as lying in no band.
    expectBandsCoverTheRows(kShipBands);
    // An empty map has no first element to read, so the test must stop here before begin() is
    // dereferenced.
    ASSERT_FALSE(ships().empty());
    EXPECT_EQ(ships().begin()->first, 1) << "Ship_Data: the lowest id must be 1 (loot reads the first row)";
}

TEST_F(ShipRows, ClassMatchesTheBandOfItsId) {
    for (const auto& [id, row] : ships()) {
        // Rewards, kill counts and fitting compare these exact spellings ("Battle Cruiser" with its blank).
        EXPECT_TRUE(contains(kShipClasses, textAt(row, kClass)))
            << "Ship_Data " << id << ": \"" << textAt(row, kClass) << "\" is not a ship class";
        // The check above accepts any known class, this one only the class of the band: id 17 must
        // be "Battle Cruiser", and "Cruiser" fails. A row outside all bands gets nullptr and is
        // passed over, as the band test already reports it.
        const ShipBand* band = bandHolding(kShipBands, id);
        if (band != nullptr) {
            EXPECT_EQ(textAt(row, kClass), band->shipClass) << "Ship_Data " << id << ": class of its band";
        }
    }
}

TEST_F(ShipRows, NamesAndDescriptionsAreFilledAndNamesDistinct) {
    std::set<std::string> names;
    for (const auto& [id, row] : ships()) {
        EXPECT_FALSE(textAt(row, kName).empty()) << "Ship_Data " << id << ": empty name";
        EXPECT_FALSE(textAt(row, kDescription).empty()) << "Ship_Data " << id << ": empty description";
        // Rows come in ascending id order, so the higher id of two equal names is reported.
        EXPECT_TRUE(names.insert(textAt(row, kName)).second)
            << "Ship_Data " << id << ": name \"" << textAt(row, kName) << "\" is used twice";
    }
}

TEST_F(ShipRows, PointsAreAboveZeroBecauseScreensDivideByThem) {
    for (const auto& [id, row] : ships()) {
        EXPECT_GT(realAt(row, kShield), 0.0) << "Ship_Data " << id << ": maximum shield";
        EXPECT_GT(realAt(row, kArmor), 0.0) << "Ship_Data " << id << ": maximum armor";
        EXPECT_GT(realAt(row, kHull), 0.0) << "Ship_Data " << id << ": maximum hull";
    }
}

TEST_F(ShipRows, HardpointCountsAddUpAndNoHullOffersUnstockedMounts) {
    for (const auto& [id, row] : ships()) {
        // Relies on the hardpoint columns lying side by side from kLB to kBH. Testing each count
        // matters because a negative one could otherwise cancel out in the sum below.
        for (int column = kLB; column <= kBH; ++column) {
            EXPECT_GE(intAt(row, column), 0)
                << "Ship_Data " << id << " column " << column << ": negative count";
        }
        // A hull with two LB, one MT and one BH must store 4. RM and HWB are part of the sum
        // although both must be 0, so it stays right if those limits are ever lifted.
        EXPECT_EQ(intAt(row, kWHP),
                  intAt(row, kLB) + intAt(row, kMT) + intAt(row, kRM) + intAt(row, kHWB) + intAt(row, kBH))
            << "Ship_Data " << id << ": WHP must be the sum of the hardpoint counts";
        EXPECT_EQ(intAt(row, kRM), 0) << "Ship_Data " << id << ": no railgun is ever stocked";
        EXPECT_EQ(intAt(row, kHWB), 0) << "Ship_Data " << id << ": no heavy weapon is ever stocked";
    }
}

TEST_F(ShipRows, MovementSizesCargoAndTechLevelAreUsable) {
    for (const auto& [id, row] : ships()) {
        EXPECT_GE(intAt(row, kMInit), 1)
            << "Ship_Data " << id << ": MInit 0 never finds ships and never moves";
        EXPECT_GT(realAt(row, kSG2), 0.0) << "Ship_Data " << id << ": SG2";
        EXPECT_GE(realAt(row, kMCSpace), 100.0) << "Ship_Data " << id << ": cargo hold below 100";
        EXPECT_GE(intAt(row, kTLevel), 1) << "Ship_Data " << id << ": technology level";
        // True for the Frigate and Destroyer bands and for the barges. Ids 11 to 43 have no upper
        // limit on SG2 here, only the lower one above.
        bool storableAtFirst = id <= 10 || id >= 201;
        if (storableAtFirst) {
            EXPECT_LE(realAt(row, kSG2), 1000.0)
                << "Ship_Data " << id << ": must fit a fresh station storage of 1000";
        }
    }
}

TEST_F(ShipRows, PricesAreNeverNegative) {
    for (const auto& [id, row] : ships()) {
        // Both end columns are included, and a price of 0 is allowed.
        for (int column = kFirstPrice; column <= kLastPrice; ++column) {
            EXPECT_GE(intAt(row, column), 0) << "Ship_Data " << id << " price column " << column;
        }
    }
}

TEST_F(ShipRows, StartingShipsCarryTheirPickListNamesAndRoomForTheirWeapons) {
    // The order is that of ids 1 to 5, read as labels[id - 1], so id 3 must be "Rifter".
    // Reordering the list or renaming a row breaks the match.
    const std::vector<std::string> labels = {"Arcon", "Osprey", "Rifter", "Incurses", "Morgul"};
    for (int id = 1; id <= 5; ++id) {
        // Ends the test before at(id) can throw on a missing ship.
        ASSERT_TRUE(ships().count(id)) << "Ship_Data " << id;
        const StoredRow& row = ships().at(id);
        EXPECT_EQ(textAt(row, kName), labels[id - 1]) << "Ship_Data " << id << ": the new game's label";
        // One bank for the starting laser and one free for a mining laser, which can never be removed.
        EXPECT_GE(intAt(row, kLB), 2) << "Ship_Data " << id << ": needs two laser banks";
        EXPECT_GE(intAt(row, kMT), 1) << "Ship_Data " << id << ": needs a tube for the starting missile";
        EXPECT_GE(intAt(row, kBH), 1) << "Ship_Data " << id << ": needs a hold for the starting bomb";
    }
}

TEST_F(ShipRows, EnemyHullsCanCarrySomethingTheComputerFires) {
    // The range is the one enemy generation draws from, so the barges from 201 on are left out.
    for (int id = 1; id <= 43; ++id) {
        // A missing id is skipped because the band test reports it, and at() would throw on it.
        if (ships().count(id)) {
            const StoredRow& row = ships().at(id);
            // The sum lets either kind of mount do: no banks and one tube passes. BH mounts do not
            // count, so a hull with nothing but those fails.
            EXPECT_GE(intAt(row, kLB) + intAt(row, kMT), 1)
                << "Ship_Data " << id << ": an enemy without banks or tubes can never attack";
        }
    }
}

TEST_F(ShipRows, MiningBargesHaveLaserBanksForMiningLasers) {
    for (int id = 201; id <= 203; ++id) {
        // As with the enemy hulls, a missing barge is left to the band test. One bank is enough
        // here, where the starting ships need two.
        if (ships().count(id)) {
            EXPECT_GE(intAt(ships().at(id), kLB), 1) << "Ship_Data " << id << ": a barge needs a laser bank";
        }
    }
}

}  // namespace
