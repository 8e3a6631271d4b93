// The ship exchange: a bought ship flown (the old ship, its weapons and its cargo kept at the
// station, the new hull clean of anything that named the old one) or kept; a declined space
// purchase that leaves everything as it was; ships moved between the storage and the cargo hold
// with their own statistics; and the ship choosers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_world.h"
#include "model/globals.h"
#include "station/ship_exchange.h"
#include "station_fixture.h"

namespace {

constexpr int kOldHull = 1;
constexpr int kNewHull = 2;

class ShipExchangeTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        putShip(kOldHull, "Old Hull", {100, 0, 0, 0, 0, 0}, 50.0f);
        putShip(kNewHull, "New Hull", {1000, 0, 0, 0, 0, 10}, 60.0f);
        putWeapon(1, "Test Laser", {10, 0, 0, 0, 0, 0, 0, 0}, 6.0f);
        putWeapon(31, "Test Missile", {10, 0, 0, 0, 0, 0, 0, 0}, 4.0f);
        addKnownStation("Vega Alpha");
        addKnownStation("Vega Beta");
        g_world.currentStationIndex = 1;
        setEveryResource(5000);

        // The old ship: a damaged hull with a laser and a missile (one laser bank and the bomb
        // hold empty), two spreads and a spread being composed, 5 ore in the hold.
        g_player.Name = "Zed";
        g_player.initFromShipData(kOldHull);
        g_player.Ship::setName("Wanderer");
        g_player.HPoints = 55.0f;
        g_player.installWeapon(1, "laser");
        g_player.installWeapon(31, "missile");
        g_player.setMaxWeaponSpreads(2);
        g_player.appendToSpread(1, "laser", 0);
        g_player.appendToSpread(2, "missile", 0);
        g_player.appendToSpread(9, "laser", 0);
        g_player.spreadInProgress.emplace_back(1, "missile");
        g_player.cargoHold = {item(31, 5, "Ore", 2.0f)};
    }

    static Station& station() { return g_world.stations[1]; }

    // Buys the new hull at the second station as the card's "1) Yes" would, with these answers.
    void buyNewHull(const std::string& typed) {
        setInput(typed);
        g_world.itemCategory = "Ship";
        g_world.itemSubCategory.clear();
        g_world.selectedItemId = kNewHull;
        g_world.completePurchase(station());
    }

    // The storage menu at the second station.
    void storageMenu(const std::string& typed) {
        setInput(typed);
        g_world.storeItem(station(), false);
    }

    // A stored-ship entry as keeping a bought old hull makes it.
    static StoredItem keptOldHull() {
        Station spare;
        spare.exchangeShip(g_player, 0, kOldHull, true, false);
        return spare.storage.back();
    }

    static std::vector<int> idsOf(const std::vector<StoredItem>& entries) {
        std::vector<int> ids;
        for (const StoredItem& entry : entries) {
            ids.push_back(entry.IID);
        }
        return ids;
    }
};

TEST_F(ShipExchangeTest, FlyingABoughtShipKeepsTheOldShipItsWeaponsAndItsCargoAtTheStation) {
    StoredItem heldShip = keptOldHull();
    heldShip.setSTID(-1);
    g_player.cargoHold.push_back(heldShip);
    buyNewHull("1\n");
    const std::string printed = takeConsole();
    EXPECT_EQ(printed.find("You currently have"), std::string::npos) << "it all fits: no space question";
    EXPECT_TRUE(
        printed.ends_with("your purchase will be refunded\n\nYour ship has been successfully docked.\n"))
        << printed;
    // The hull's own size, the two weapons, the ore and the ship in the hold.
    EXPECT_EQ(station().exchangeNeededSpace, 50.0f + 6.0f + 4.0f + 10.0f + 50.0f);
    EXPECT_EQ(g_player.Xarn, 4000);

    // Lasers first (the laser, then the empty bank), the missile, the empty bomb hold stacked on
    // the empty bank; then the hold as it was, and the old hull last.
    const std::vector<StoredItem>& storage = station().storage;
    EXPECT_EQ(idsOf(storage), (std::vector<int>{1, 999999, 31, 31, kOldHull, kOldHull}));
    EXPECT_EQ(amountsOf(storage), (std::vector<int>{1, 2, 1, 5, 1, 1}));
    EXPECT_EQ(storage[1].IType, "Weapon");
    EXPECT_EQ(storage[1].ISG2, 0.0f);
    EXPECT_EQ(storage[3].IType, "Ore");
    EXPECT_EQ(storage[4].stats.STID, 1) << "the ship from the hold is kept here now";
    EXPECT_EQ(storage[4].stats.Location, "Vega Beta");

    const StoredItem& old = storage[5];
    EXPECT_TRUE(old.isShip);
    EXPECT_EQ(old.IType, "Ship");
    EXPECT_EQ(old.ISG2, 50.0f);
    EXPECT_EQ(old.stats.SID, kOldHull);
    EXPECT_EQ(old.stats.Name, "Wanderer");
    EXPECT_EQ(old.stats.HPoints, 55.0f);
    EXPECT_EQ(old.stats.MHPoints, 110.0f);
    EXPECT_EQ(old.stats.LB, 2);
    EXPECT_EQ(old.stats.ULB, 0) << "its weapons are stored apart";
    EXPECT_EQ(old.stats.STID, 1);
    EXPECT_EQ(old.stats.SSID, 2);
    EXPECT_EQ(old.stats.Location, "Vega Beta");
    EXPECT_EQ(station().storageInUse, 6.0f + 4.0f + 10.0f + 50.0f + 50.0f);

    // The player flies the new hull, with nothing that names the old one.
    EXPECT_EQ(g_player.SID, kNewHull);
    EXPECT_EQ(g_player.Ship::getName(), "New Hull");
    EXPECT_EQ(g_player.getName(), "Zed");
    EXPECT_EQ(g_player.HPoints, 110.0f);
    EXPECT_EQ(g_player.SG2, 60.0f);
    for (int inUse : {g_player.ULB, g_player.UMT, g_player.UBH, g_player.URM, g_player.UHWB}) {
        EXPECT_EQ(inUse, 0);
    }
    ASSERT_EQ(g_player.laserHardpoints.size(), 2u);
    EXPECT_FALSE(g_player.laserHardpoints[0].hasWeapon());
    EXPECT_EQ(g_player.missileHardpoints.size(), 1u);
    EXPECT_EQ(g_player.bombHardpoints.size(), 1u);
    for (int spread = 1; spread <= 9; ++spread) {
        EXPECT_EQ(g_player.getSpreadSize(spread), 0) << spread;
    }
    EXPECT_TRUE(g_player.spreadInProgress.empty());
    EXPECT_EQ(g_player.Max_Weapon_Spreads, 8);
    EXPECT_TRUE(g_player.cargoHold.empty());
    EXPECT_EQ(g_player.usedCargoSpace, 0.0f);
    EXPECT_EQ(g_player.MCSpace, 120.0f);
    EXPECT_EQ(g_player.STID, -1);
    EXPECT_EQ(g_player.Location, "none");
}

TEST_F(ShipExchangeTest, EachExchangeCountsOnlyWhatItStores) {
    buyNewHull("1\n");
    buyNewHull("1\n");
    // The second old ship is the first new hull: its size and four empty hardpoints.
    EXPECT_EQ(station().exchangeNeededSpace, 60.0f);
    EXPECT_EQ(idsOf(station().storage), (std::vector<int>{1, 999999, 31, 31, kOldHull, kNewHull}));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{1, 6, 1, 5, 1, 1}));
    EXPECT_EQ(station().storage.back().stats.Name, "New Hull");
}

TEST_F(ShipExchangeTest, DecliningTheSpaceAFlightNeedsRefundsThePurchaseAndChangesNothing) {
    station().storage = {item(32, 11, "Ore", 85.0f)};  // 935 of 1000: room for the hull bought, not more
    const Player before = g_player;
    buyNewHull("1\n0\n2\n");
    const std::string printed = takeConsole();
    EXPECT_TRUE(printed.ends_with("'store item' menu.\n" + message(2008))) << printed;
    for (const ResourceInfo& info : kResources) {
        EXPECT_EQ(heldAmount(g_player, info.resource), heldAmount(before, info.resource)) << info.name;
    }
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{11}));
    EXPECT_EQ(g_player.SID, kOldHull);
    EXPECT_EQ(g_player.Ship::getName(), "Wanderer");
    EXPECT_EQ(g_player.ULB, 1);
    EXPECT_EQ(g_player.getSpreadSize(1), 1);
    EXPECT_EQ(amountsOf(g_player.cargoHold), (std::vector<int>{5}));
}

TEST_F(ShipExchangeTest, ABoughtShipIsKeptUnlessThePlayerChoosesToFlyIt) {
    for (const std::string typed : {"2\n", "3\n"}) {
        station().storage.clear();
        buyNewHull(typed);
        ASSERT_EQ(station().storage.size(), 1u) << typed;
        EXPECT_EQ(station().storage[0].stats.Name, "New Hull");
        EXPECT_EQ(station().storage[0].stats.HPoints, 110.0f);
        EXPECT_EQ(g_player.SID, kOldHull);
        const std::string printed = takeConsole();
        EXPECT_EQ(printed.find(catalogueMessage(5)) != std::string::npos, typed == "3\n") << printed;
    }
}

TEST_F(ShipExchangeTest, AShipMovedToTheHoldAndBackKeepsItsOwnStatistics) {
    StoredItem damaged = keptOldHull();
    damaged.stats.HPoints = 40.5f;
    damaged.stats.APoints = 10.0f;
    station().storage = {item(1, 1, "Weapon", 6.0f), damaged};
    g_player.adjustMCSpace(60.0f, "set");  // 10 in use: the hull of 50 fills it exactly

    storageMenu("1\n1\n2\n");
    ASSERT_EQ(g_player.cargoHold.size(), 2u);
    EXPECT_EQ(idsOf(station().storage), (std::vector<int>{1}));
    const StoredItem& held = g_player.cargoHold[1];
    EXPECT_TRUE(held.isShip);
    EXPECT_EQ(held.IType, "Ship");
    EXPECT_EQ(held.stats.HPoints, 40.5f);
    EXPECT_EQ(held.stats.APoints, 10.0f);
    EXPECT_EQ(held.stats.STID, -1);
    EXPECT_EQ(held.stats.SSID, -1);
    EXPECT_EQ(held.stats.Location, "none");
    EXPECT_EQ(g_player.usedCargoSpace, 60.0f);

    storageMenu("1\n2\n2\n");
    EXPECT_EQ(amountsOf(g_player.cargoHold), (std::vector<int>{5}));
    ASSERT_EQ(station().storage.size(), 2u);
    const StoredItem& back = station().storage[1];
    EXPECT_EQ(back.stats.HPoints, 40.5f);
    EXPECT_EQ(back.stats.MHPoints, 110.0f);
    EXPECT_EQ(back.stats.Name, "Old Hull");
    EXPECT_EQ(back.stats.STID, 1);
    EXPECT_EQ(back.stats.Location, "Vega Beta");
    EXPECT_EQ(station().storageInUse, 56.0f);
}

TEST_F(ShipExchangeTest, AShipThatDoesNotFitStaysWhereItIs) {
    station().storage = {keptOldHull()};
    g_player.adjustMCSpace(59.0f, "set");
    storageMenu("1\n1\n1\n");
    EXPECT_TRUE(takeConsole().ends_with(
        "Cannot complete the operation.  Reason: Ship cargohold is full\nStorage process failed...\n"));
    EXPECT_EQ(station().storage.size(), 1u);
    EXPECT_EQ(g_player.cargoHold.size(), 1u);

    // Into a full storage, with the space declined.
    g_player.cargoHold.push_back(keptOldHull());
    station().storage.push_back(item(32, 10, "Ore", 95.0f));
    storageMenu("1\n2\n2\n0\n2\n");
    EXPECT_TRUE(takeConsole().ends_with("'store item' menu.\nStorage process failed...\n"));
    EXPECT_EQ(station().storage.size(), 2u);
    EXPECT_EQ(g_player.cargoHold.size(), 2u);
    EXPECT_EQ(station().Max_Player_Storage_Space, 1000.0f);

    // With a unit of space bought, it moves.
    storageMenu("1\n2\n2\n1\n");
    EXPECT_EQ(station().storage.size(), 3u);
    EXPECT_EQ(g_player.cargoHold.size(), 1u);
    EXPECT_EQ(station().Max_Player_Storage_Space, 1500.0f);
}

TEST_F(ShipExchangeTest, TheShipChoosersTakeOnlyShips) {
    station().storage = {item(1, 1, "Weapon", 6.0f), keptOldHull()};
    takeConsole();
    const std::string list =
        "Please choose from the following stored ships: \n" + message(2036) + "\n2) Old Hull\n>\n\n";
    const std::string notAShip =
        "The item you have chosen is not a ship.  Please choose a ship from your station inventory.\n";
    struct Case {
        std::string typed;
        int chosen;
        std::string printed;
    };
    for (const Case& c : {Case{"2\n", 1, list}, Case{"0\n", -1, list},
                          Case{"1\n2\n", 1, list + notAShip + list}, Case{"3\n", -1, list + message(5)},
                          Case{"-1\n", -1, list + message(5)}, Case{"x\n", -1, list + message(5)}}) {
        setInput(c.typed);
        EXPECT_EQ(chooseStoredShip(station()), c.chosen) << c.typed;
        EXPECT_EQ(takeConsole(), c.printed) << c.typed;
    }

    setInput("");
    EXPECT_EQ(chooseDockedShip(g_player.cargoHold), -1);
    EXPECT_EQ(takeConsole(), "Please choose from the following docked ships: \n" + message(2036) +
                                 "\nThere are no ships in your cargo hold.\n");
    storageMenu("1\n1\n1\n0\n");
    EXPECT_TRUE(takeConsole().ends_with(list + notAShip + list +
                                        "No ships available or canceled.\nStorage process failed...\n"))
        << "cancelled at the second showing";
}

}  // namespace
