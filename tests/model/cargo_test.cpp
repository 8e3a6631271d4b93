// The cargo hold: the capacity rule, partial stores and their messages, storing by item type,
// quantity changes and the ships a hold carries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ship.h"
#include "ship_fixture.h"

namespace {

// Fills a ship's cargo hold and checks three things after each step: the returned result, the
// console text and the list of entries. The cases share one small set of data rows and a capacity
// of 100, so the space taken can be worked out by hand as quantity times unit size. Tests that
// loop over cases empty the hold and drain the console first, since both carry over from one case
// to the next. Filler entries and ships loaded with their own stats go in beside items stored
// through the normal path, to show how each counts against the capacity.
constexpr int kIronOre = 32;
constexpr int kStarDust = 33;  // unit size 0.1, which a float holds only approximately

// A hold of capacity 100 with Iron Ore (unit size 1) in the data and `used` units of another
// item already aboard.
class CargoTest : public ShipDataTest {
  protected:
    // The base fixture must be set up before rows are added. The unit sizes are picked for easy
    // sums against the capacity of 100: two Hornets take 60, ten rubies take 5.
    void SetUp() override {
        ShipDataTest::SetUp();
        addResourceRow(kIronOre, "Iron Ore", 1.0f);
        addResourceRow(2, "Rubies", 0.5f);
        addResourceRow(kStarDust, "Star Dust", 0.1f);
        addShipRow(4, "Hornet", "Destroyer", 1, 1, 0, 0, 0, /*SG2=*/30.0f);
        addEquipmentRow(50, "Sensor Module", 3.0f);
        WeaponRowValues laser;
        laser.id = kIronOre;  // the same id as the ore, in another table
        laser.name = "Pulse Laser";
        laser.unitSize = 4.0f;
        addWeaponRow(laser);
        ship.MCSpace = 100.0f;
    }

    // Pushes the entry straight into the hold, so there is no capacity test and no message. With
    // unit size 1, the quantity is also the space taken. A quantity of 0 still leaves an entry.
    void fillWith(int used) {
        ship.cargoHold.push_back(StoredItem::initWithType(1, used, "Item", 1.0f, false));
    }

    // id, type and quantity of every entry.
    std::string hold() const {
        // Entries are written in hold order, so a comparison also catches a wrong position, an
        // extra entry or a missed stack.
        std::string text;
        for (const StoredItem& item : ship.cargoHold) {
            text += std::to_string(item.IID) + " " + item.IType + " x" + std::to_string(item.IAmount) + "; ";
        }
        return text;
    }

    // The test framework builds a new fixture for each test, so the hold starts empty there, but
    // it persists between the steps of one test.
    Ship ship;
};

TEST_F(CargoTest, CapacityRuleAndItsMessages) {
    struct Case {
        int used;
        int units;
        bool allowPartial;
        bool stored;
        std::string message;
        std::string hold;
    };
    // Filling to exactly 100 is allowed: 90 + 10 fits, 90 + 11 doesn't. A partial store of 15 onto
    // 90 keeps 10, loses 5 and still returns true; with no room at all it returns false. Storing 0
    // units succeeds even in a full hold and adds an entry of quantity 0.
    const std::vector<Case> cases = {
        {90, 10, false, true, "10 units of Iron Ore have been stored on your ship.\n",
         "1 Item x90; 32 Ore x10; "},
        {90, 11, false, false, "Items could not be stored.  Not enough space in cargo hold\n",
         "1 Item x90; "},
        {90, 10, true, true, "10 units of Iron Ore have been stored on your ship.\n",
         "1 Item x90; 32 Ore x10; "},
        {90, 15, true, true, "Only 10 units of Iron Ore could be stored.  5 units were destroyed.\n",
         "1 Item x90; 32 Ore x10; "},
        {100, 4, true, false, "All units of Iron Ore (4) were destroyed.  Reason: Full cargo hold\n",
         "1 Item x100; "},
        {100, 0, false, true, "0 units of Iron Ore have been stored on your ship.\n",
         "1 Item x100; 32 Ore x0; "},
        {0, 100, false, true, "100 units of Iron Ore have been stored on your ship.\n",
         "1 Item x0; 32 Ore x100; "},
    };
    for (const Case& c : cases) {
        ship.cargoHold.clear();
        fillWith(c.used);
        takeConsole();
        EXPECT_EQ(ship.storeInCargo(kIronOre, c.units, c.allowPartial, "Ore"), c.stored)
            << c.units << " onto " << c.used;
        EXPECT_EQ(takeConsole(), c.message) << c.units << " onto " << c.used;
        EXPECT_EQ(hold(), c.hold) << c.units << " onto " << c.used;
    }
}

TEST_F(CargoTest, TheCapacityIsTestedInSinglePrecision) {
    // Ten units of 0.1 make exactly 1 in float arithmetic but a little more than 1 in double, so
    // a hold with one unit of room takes them all.
    struct Case {
        int units;
        bool allowPartial;
        std::string message;
        std::string hold;
    };
    // With 99 taken, one unit of space is left. Ten units of 0.1 fill it, 15 are cut to 10, and 11
    // need 1.1 and are refused whole.
    const std::vector<Case> cases = {
        {10, false, "10 units of Star Dust have been stored on your ship.\n", "1 Item x99; 33 Ore x10; "},
        {15, true, "Only 10 units of Star Dust could be stored.  5 units were destroyed.\n",
         "1 Item x99; 33 Ore x10; "},
        {11, false, "Items could not be stored.  Not enough space in cargo hold\n", "1 Item x99; "},
    };
    for (const Case& c : cases) {
        ship.cargoHold.clear();
        fillWith(99);
        takeConsole();
        ship.storeInCargo(kStarDust, c.units, c.allowPartial, "Ore");
        EXPECT_EQ(takeConsole(), c.message) << c.units;
        EXPECT_EQ(hold(), c.hold) << c.units;
    }
}

TEST_F(CargoTest, EachPartialStoreCountsItsOwnLosses) {
    // 80 filler plus 5 for the rubies leaves 15 free, so a partial store of 20 keeps 15 and loses
    // 5.
    fillWith(80);
    ASSERT_TRUE(ship.storeInCargo(2, 10, false, "Resource"));  // 10 rubies of size 0.5 take 5
    takeConsole();

    EXPECT_TRUE(ship.storeInCargo(kIronOre, 20, true, "Ore"));
    EXPECT_EQ(takeConsole(), "Only 15 units of Iron Ore could be stored.  5 units were destroyed.\n");

    // Index 2 is the ore, after the filler and the rubies. Taking 3 away frees 3, so of the next 7
    // units 3 fit and 4 are lost; a loss count carried over from the first store would report 9.
    ASSERT_TRUE(ship.adjustCargoAmount(2, 3, false, "sub", "Iron Ore"));
    EXPECT_TRUE(ship.storeInCargo(kIronOre, 7, true, "Ore"));
    EXPECT_EQ(takeConsole(), "Only 3 units of Iron Ore could be stored.  4 units were destroyed.\n");
    EXPECT_EQ(hold(), "1 Item x80; 2 Resource x10; 32 Ore x15; ");
    // The used space is a stored figure, so it is recounted before being read: 80 + 5 + 15 = 100.
    ship.recountUsedCargo();
    EXPECT_EQ(ship.usedCargoSpace, 100.0f);

    EXPECT_FALSE(ship.storeInCargo(kIronOre, 2, true, "Ore"));
    EXPECT_EQ(takeConsole(), "All units of Iron Ore (2) were destroyed.  Reason: Full cargo hold\n");
    EXPECT_FALSE(ship.storeInCargo(kIronOre, 1, false, "Ore"));
    EXPECT_EQ(takeConsole(), "Items could not be stored.  Not enough space in cargo hold\n");
}

// Entries stack only when both id and type match. "Ore" and "Resource" read the same row here, yet
// keep separate entries.
TEST_F(CargoTest, SameIdAndTypeStackWhileOtherTypesGetTheirOwnEntry) {
    ASSERT_TRUE(ship.storeInCargo(kIronOre, 5, false, "Ore"));
    takeConsole();
    EXPECT_TRUE(ship.storeInCargo(kIronOre, 6, false, "Ore"));
    EXPECT_EQ(takeConsole(), "") << "adding to an entry that fits prints nothing";
    EXPECT_TRUE(ship.storeInCargo(kIronOre, 1, false, "Weapon"));
    EXPECT_EQ(takeConsole(), "1 units of Pulse Laser have been stored on your ship.\n");
    EXPECT_TRUE(ship.storeInCargo(kIronOre, 2, false, "Resource"));
    EXPECT_EQ(takeConsole(), "2 units of Iron Ore have been stored on your ship.\n");
    EXPECT_EQ(hold(), "32 Ore x11; 32 Weapon x1; 32 Resource x2; ");
    EXPECT_EQ(ship.cargoHold[1].ISG2, 4.0f);
}

TEST_F(CargoTest, EveryItemTypeReadsItsOwnTable) {
    struct Case {
        int id;
        std::string type;
        std::string name;
        float unitSize;
    };
    // Row 50 serves four equipment types. The Hornet stored by type is not flagged as a ship,
    // unlike one added with its own stats, and two of them take 60 of the 100.
    const std::vector<Case> cases = {
        {kIronOre, "Ore", "Iron Ore", 1.0f},       {2, "Resource", "Rubies", 0.5f},
        {kIronOre, "Weapon", "Pulse Laser", 4.0f}, {50, "Item", "Sensor Module", 3.0f},
        {50, "PShield", "Sensor Module", 3.0f},    {50, "PDefense", "Sensor Module", 3.0f},
        {50, "Module", "Sensor Module", 3.0f},     {4, "Ship", "Hornet", 30.0f},
    };
    for (const Case& c : cases) {
        ship.cargoHold.clear();
        takeConsole();
        ASSERT_TRUE(ship.storeInCargo(c.id, 2, false, c.type)) << c.type;
        EXPECT_EQ(takeConsole(), "2 units of " + c.name + " have been stored on your ship.\n");
        ASSERT_EQ(ship.cargoHold.size(), 1u);
        EXPECT_EQ(ship.cargoHold[0].IID, c.id);
        EXPECT_EQ(ship.cargoHold[0].IType, c.type);
        EXPECT_EQ(ship.cargoHold[0].ISG2, c.unitSize) << c.type;
        EXPECT_FALSE(ship.cargoHold[0].isShip) << c.type;
    }
}

TEST_F(CargoTest, ShipsNeverStack) {
    ASSERT_TRUE(ship.storeInCargo(4, 1, false, "Ship"));
    ASSERT_TRUE(ship.storeInCargo(4, 1, false, "Ship"));
    EXPECT_EQ(hold(), "4 Ship x1; 4 Ship x1; ");
    // The two entries already take 60, so 60 more would make 120.
    EXPECT_FALSE(ship.storeInCargo(4, 2, false, "Ship")) << "60 units would pass the capacity";
}

TEST_F(CargoTest, TypesTheHoldDoesNotStoreAndMissingRowsStoreNothing) {
    fillWith(10);
    struct Case {
        int id;
        std::string type;
    };
    // Room and partial storing are both granted, so a refusal comes from the type or the row. The
    // first five have an unaccepted type, even where the id exists; the rest name an accepted type
    // with no row.
    const std::vector<Case> cases = {
        {201, "Clone"}, {50, "Equipment"}, {kIronOre, "ore"}, {kIronOre, "none"}, {kIronOre, ""},
        {99, "Ore"},    {99, "Weapon"},    {99, "Ship"},      {99, "Module"},     {-1, "Ore"},
    };
    for (const Case& c : cases) {
        takeConsole();
        EXPECT_FALSE(ship.storeInCargo(c.id, 3, true, c.type)) << c.id << " " << c.type;
        // Only the store messages are ruled out, so other console text doesn't fail the case.
        EXPECT_EQ(takeConsole().find("units"), std::string::npos) << c.id << " " << c.type;
        EXPECT_EQ(hold(), "1 Item x10; ") << c.id << " " << c.type;
    }
}

TEST_F(CargoTest, QuantityChangesByMode) {
    struct Case {
        int amount;
        std::string mode;
        bool result;
        std::string hold;
    };
    // Each case starts from 5 ore beside 90 filler. Taking away 5 or more erases the entry and
    // still succeeds, so it never goes negative. Adding 5 reaches exactly 100; adding 6 would make
    // 101 and changes nothing.
    const std::vector<Case> cases = {
        {3, "sub", true, "1 Item x90; 32 Ore x2; "},
        {5, "sub", true, "1 Item x90; "},
        {7, "sub", true, "1 Item x90; "},
        {50, "set", true, "1 Item x90; 32 Ore x50; "},  // "set" skips the capacity test
        {5, "add", true, "1 Item x90; 32 Ore x10; "},
        {6, "add", false, "1 Item x90; 32 Ore x5; "},
        {1, "Add", false, "1 Item x90; 32 Ore x5; "},
        {1, "", false, "1 Item x90; 32 Ore x5; "},
    };
    for (const Case& c : cases) {
        ship.cargoHold.clear();
        fillWith(90);
        ship.cargoHold.push_back(StoredItem::initWithType(kIronOre, 5, "Ore", 1.0f, false));
        EXPECT_EQ(ship.adjustCargoAmount(1, c.amount, false, c.mode, "Iron Ore"), c.result)
            << c.mode << c.amount;
        EXPECT_EQ(hold(), c.hold) << c.mode << " " << c.amount;
    }
}

TEST_F(CargoTest, IndicesOutsideTheHoldChangeNothing) {
    fillWith(10);
    // With one entry only index 0 is valid; 1 equals the size and checks the upper edge.
    for (int index : {-1, 1, 5}) {
        EXPECT_FALSE(ship.adjustCargoAmount(index, 1, false, "sub", "x"));
        ship.eraseCargoItem(index);
        EXPECT_EQ(hold(), "1 Item x10; ");
    }
    ship.eraseCargoItem(0);
    EXPECT_EQ(hold(), "");
}

// The entry takes its name and size from the given stats, not from the Hornet row with the same
// id. Its space is SG2, 30 each, and the ship's own MCSpace of 500 doesn't count.
TEST_F(CargoTest, LoadedShipsTakeTheirSizeInTheHold) {
    StoredShipStats stats;
    stats.Name = "Anvil";
    stats.SID = 4;
    stats.SG2 = 30.0f;
    stats.MCSpace = 500.0f;
    ship.addLoadedCargoShip("Ship", stats);
    ship.addLoadedCargoShip("Ship", stats);

    ASSERT_EQ(ship.cargoHold.size(), 2u);
    const StoredItem& entry = ship.cargoHold[0];
    EXPECT_TRUE(entry.isShip);
    EXPECT_EQ(entry.IID, 4);
    EXPECT_EQ(entry.IAmount, 1);
    EXPECT_EQ(entry.IType, "Ship");
    EXPECT_EQ(entry.getName(), "Anvil");
    EXPECT_EQ(entry.ISG2, 30.0f);

    ship.recountUsedCargo();
    EXPECT_EQ(ship.usedCargoSpace, 60.0f);
    // 60 + 41 passes the capacity by one, while 60 + 40 fills it exactly.
    EXPECT_FALSE(ship.storeInCargo(kIronOre, 41, false, "Ore")) << "the ships aboard take 60 of 100";
    EXPECT_TRUE(ship.storeInCargo(kIronOre, 40, false, "Ore"));
}

}  // namespace
