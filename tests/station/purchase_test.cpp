// Purchases: what a confirmed purchase charges, where the bought item goes, and the refund when
// the player declines the space it needs; and whole trips through the buy menu.

#include <gtest/gtest.h>

#include <string>

#include "model/game_world.h"
#include "model/globals.h"
#include "station_fixture.h"

namespace {

class PurchaseTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        // 5000 of each resource covers any price in these tests, so a purchase never fails for
        // want of funds and the checks can subtract from a known start.
        setEveryResource(5000);
        // The cost lists start with Xarn, and their other positions depend on the kind of item:
        // the fifth figure of a weapon is Lithium, and the sixth of a ship is Plutonium. The
        // number at the end is the size in storage, which the stored item later carries as ISG2.
        putWeapon(1, "Test Phaser", {200, 0, 0, 0, 5, 0, 0, 0}, 40.0f);
        putShip(1, "Test Hull", {1000, 0, 0, 0, 0, 10}, 300.0f);
        putEquipment(201, "Test Clone", {301, 0, 0, 0, 0, 0, 0, 0}, 25.0f);
    }

    // Buys the item as the card's "1) Yes" would, at the world's first station.
    void buy(const std::string& category, const std::string& subCategory, int id) {
        // The purchase takes its item from these fields of the world rather than from arguments,
        // so all three must be set before the call. A station must have been added first as well,
        // since stations[0] does not exist otherwise.
        g_world.itemCategory = category;
        g_world.itemSubCategory = subCategory;
        g_world.selectedItemId = id;
        g_world.completePurchase(g_world.stations[0]);
    }

    static int held(Resource resource) { return heldAmount(g_player, resource); }
};

// The weapon costs 200 Xarn and 5 Lithium, so 4800 and 4995 remain. Rubies, which the row prices
// at 0, stay at 5000.
TEST_F(PurchaseTest, ABoughtWeaponIsPaidInEachResourceItsRowPricesAndStoredAtTheStation) {
    addKnownStation("Vega Alpha");
    buy("Weapon", "laser", 1);
    EXPECT_EQ(held(Resource::Xarn), 4800);
    EXPECT_EQ(held(Resource::Lithium), 4995);
    EXPECT_EQ(held(Resource::Rubies), 5000);
    EXPECT_EQ(takeConsole(), message(2007) + "Your item has been successfully stored.\n");
    const Station& station = g_world.stations[0];
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_EQ(station.storage[0].IID, 1);
    EXPECT_EQ(station.storage[0].IType, "Weapon");
    EXPECT_EQ(station.storage[0].ISG2, 40.0f);

    // A second one stacks onto it; the same id kept as equipment is another item.
    g_world.stations[0].storage.insert(g_world.stations[0].storage.begin(), item(1, 1, "Equipment", 25.0f));
    buy("Weapon", "laser", 1);
    ASSERT_EQ(station.storage.size(), 2u);
    EXPECT_EQ(station.storage[0].IAmount, 1);
    EXPECT_EQ(station.storage[1].IAmount, 2);
}

TEST_F(PurchaseTest, TheStationsMultiplierSetsWhatIsCharged) {
    addKnownStation("Vega Alpha", "Earth Alliance", 1.5f);
    // Replaces the prices of laser 1 with figures that leave a fraction at 1.5: 151.5 Xarn is
    // charged as 151 and 4.5 Lithium as 4. The multiplier works on each resource separately.
    putWeapon(1, "Test Phaser", {101, 0, 0, 0, 3, 0, 0, 0}, 40.0f);
    buy("Weapon", "laser", 1);
    EXPECT_EQ(held(Resource::Xarn), 5000 - 151);
    EXPECT_EQ(held(Resource::Lithium), 5000 - 4);
}

// Uses the second station so that an index mixed up with the first would show. The buy helper is
// not used because it goes to stations[0].
TEST_F(PurchaseTest, ABoughtShipKeptAtTheStationIsAStoredShipThatTakesItsOwnSize) {
    addKnownStation("Vega Alpha");
    addKnownStation("Vega Beta");
    g_world.currentStationIndex = 1;
    g_world.itemCategory = "Ship";
    g_world.selectedItemId = 1;
    // Answers the question of what to do with the bought ship: 2 stores it.
    setInput("2\n");
    g_world.completePurchase(g_world.stations[1]);
    EXPECT_EQ(held(Resource::Xarn), 4000);
    EXPECT_EQ(held(Resource::Plutonium), 4990);
    EXPECT_EQ(held(Resource::Lithium), 5000);
    EXPECT_EQ(held(Resource::NuclearWaste), 5000);
    EXPECT_EQ(takeConsole(), message(2007) + message(1) + "1) Use bought ship\n2) Store bought ship\n>\n\n" +
                                 "Storing your purcahse...\nYour ship has been successfully docked.\n");

    const Station& station = g_world.stations[1];
    ASSERT_EQ(station.storage.size(), 1u);
    const StoredItem& ship = station.storage[0];
    EXPECT_TRUE(ship.isShip);
    EXPECT_EQ(ship.IType, "Ship");
    EXPECT_EQ(ship.IID, 1);
    EXPECT_EQ(ship.IAmount, 1);
    // A stored ship takes its own size of 300, which is also what the station counts as in use
    // below.
    EXPECT_EQ(ship.ISG2, 300.0f);
    EXPECT_EQ(ship.stats.SID, 1);
    EXPECT_EQ(ship.stats.Name, "Test Hull");
    EXPECT_EQ(ship.stats.HPoints, 110.0f);
    EXPECT_EQ(ship.stats.MHPoints, 110.0f);
    EXPECT_EQ(ship.stats.MCSpace, 120.0f);
    EXPECT_EQ(ship.stats.STID, 1);
    // The station at index 1 is recorded as 2 and its name goes in as the location, so the stored
    // ship knows where it is docked.
    EXPECT_EQ(ship.stats.SSID, 2);
    EXPECT_EQ(ship.stats.Location, "Vega Beta");
    EXPECT_EQ(g_world.stations[1].storageInUse, 300.0f);
}

// The tax on 301 is 75.25, cut to 75, which makes 376. The world keeps the base, the tax and the
// total as separate figures, and they must add up to what was charged.
TEST_F(PurchaseTest, ACloneCarriesTheQuarterTaxAndIsKeptAsEquipment) {
    addKnownStation("Vega Alpha");
    buy("Equipment", "Clone", 201);
    EXPECT_EQ(held(Resource::Xarn), 5000 - 376);
    EXPECT_EQ(g_world.cloneXarnBase, 301);
    EXPECT_EQ(g_world.cloneXarnTax, 75);
    EXPECT_EQ(g_world.cloneXarnTotal, 376);
    const Station& station = g_world.stations[0];
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_EQ(station.storage[0].IType, "Equipment");
    EXPECT_EQ(station.storage[0].IID, 201);
}

// The same item is bought twice through the card, with 2 for no and then 1 for yes. The first pass
// must leave both the Xarn and the storage as they were, so that the later figures belong to the
// second pass alone.
TEST_F(PurchaseTest, TheCloneFacilityBuysThroughTheCardAndThePurchase) {
    Station& station = addKnownStation("Vega Alpha");
    setInput("2\n");
    g_world.buyClone(station, 201);
    EXPECT_EQ(held(Resource::Xarn), 5000);
    EXPECT_TRUE(station.storage.empty());

    setInput("1\n");
    g_world.buyClone(station, 201);
    EXPECT_EQ(held(Resource::Xarn), 5000 - 376);
    // The console still holds the text of the declined attempt, so only the end of the output is
    // compared.
    EXPECT_TRUE(takeConsole().ends_with(message(2007) + "Your item has been successfully stored.\n"));
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_EQ(station.storage[0].ISG2, 25.0f);
}

// The refusal is the whole output: the purchase message that opens the other purchases does not
// appear, so these two kinds of equipment are turned away before the charge rather than refunded
// after it.
TEST_F(PurchaseTest, ModulesTheStationCannotSupplyAreNeitherChargedNorStored) {
    addKnownStation("Vega Alpha");
    for (const std::string subCategory : {"Item", "PEquip"}) {
        buy("Equipment", subCategory, 201);
        EXPECT_EQ(takeConsole(), "We are sorry, this item cannot be supplied at this station.\n");
    }
    EXPECT_EQ(held(Resource::Xarn), 5000);
    EXPECT_TRUE(g_world.stations[0].storage.empty());
}

TEST_F(PurchaseTest, DecliningTheSpaceAnItemNeedsGivesBackEveryResourceAndStoresNothing) {
    struct Case {
        std::string category;
        std::string subCategory;
        int id;
    };
    for (const Case& c : {Case{"Weapon", "laser", 1}, Case{"Ship", "", 1}, Case{"Equipment", "Clone", 201}}) {
        // Starts each case with a single new station, because the purchase goes to stations[0] and
        // would otherwise meet the storage of the case before.
        g_world.stations.clear();
        Station& station = addKnownStation("Vega Alpha");
        station.storage.push_back(item(31, 100, "Ore", 10.0f));  // the storage is full
        // Taken after the station is set up and just before the purchase, so it is the exact state
        // that a refund has to restore. For the clone that means the taxed 376 Xarn, not the
        // listed 301.
        const Player before = g_player;
        // 100 units of size 10 fill the 1000 of space, so not even the clone, at size 25, fits.
        // These answers end with the extra space declined.
        setInput("0\n2\n");
        buy(c.category, c.subCategory, c.id);
        // Goes through the whole table of resources, so a refund that returned only Xarn would
        // fail for the weapon's Lithium and the ship's Plutonium.
        for (const ResourceInfo& info : kResources) {
            EXPECT_EQ(held(info.resource), heldAmount(before, info.resource))
                << c.category << " " << info.name;
        }
        ASSERT_EQ(g_world.stations[0].storage.size(), 1u) << c.category;
        EXPECT_EQ(g_world.stations[0].Max_Player_Storage_Space, 1000.0f);
        const std::string printed = takeConsole();
        // The order of the messages shows that the purchase is charged first and the question of
        // space comes after it, which is why declining needs a refund at all.
        EXPECT_TRUE(printed.starts_with(message(2007) + "You currently have 1000.00")) << printed;
        EXPECT_TRUE(printed.ends_with("'store item' menu.\n" + message(2008))) << printed;
    }
}

TEST_F(PurchaseTest, SpaceBoughtForAnItemTakesItAndStaysWithTheStation) {
    Station& station = addKnownStation("Vega Alpha");
    // The weapon's size of 40 would bring the total to 1030, which is 30 too many, so the offer of
    // more space must appear even though some room is left.
    station.storage.push_back(item(31, 99, "Ore", 10.0f));  // 990 of 1000 in use
    setInput("1\n");
    buy("Weapon", "laser", 1);
    // Two charges: 200 for the weapon and 100 for the space, which raises the limit from 1000 to
    // 1500. The larger limit belongs to the station and remains after the purchase.
    EXPECT_EQ(held(Resource::Xarn), 5000 - 200 - 100);
    EXPECT_EQ(g_world.stations[0].Max_Player_Storage_Space, 1500.0f);
    ASSERT_EQ(g_world.stations[0].storage.size(), 2u);
    EXPECT_TRUE(takeConsole().ends_with("Have a nice day.\n\nYour item has been successfully stored.\n"));
}

// Three trips follow one another on the same station and player, so the later checks build on the
// first: the Xarn stays at 4800 and the storage at one item.
TEST_F(PurchaseTest, TheBuyMenuLeadsFromTheCatalogueThroughTheCardToThePurchase) {
    Station& station = addKnownStation("Vega Alpha");
    g_player.setClass("Frigate");
    // Weapons, Frigate class, lasers, laser 1, yes; back to the market menu; back to the station.
    setInput("1\n1\n1\n1\n1\n6\n4\n");
    g_world.runEmporiumBuyMenu(station);
    EXPECT_EQ(held(Resource::Xarn), 4800);
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_FALSE(g_world.buyMenuOpen);

    // Ships, Frigates, ship 1, no; then the class menu's 10 leaves the buy menu at once.
    setInput("2\n1\n1\n2\n10\n");
    g_world.runEmporiumBuyMenu(station);
    EXPECT_EQ(held(Resource::Xarn), 4800);
    EXPECT_FALSE(g_world.buyMenuOpen);
    // Throws away the text of the first two trips, so the searches below see only what the third
    // one prints.
    takeConsole();

    // Heavy weapons and railguns are not stocked; modules under "missiles" are not either.
    setInput("1\n1\n4\n5\n6\n3\n1\n2\n4\n6\n4\n");
    g_world.runEmporiumBuyMenu(station);
    const std::string printed = takeConsole();
    // Looks for message 1 directly after the refusal, which shows that an empty category goes on
    // to the next prompt and does not end the trip.
    EXPECT_NE(printed.find(">\nWe currently do not have any weapons of this type.\n" + message(1)),
              std::string::npos);
    EXPECT_NE(printed.find(">\nWe currently do not have any items of this type.\n" + message(1)),
              std::string::npos);
    // The one item is the laser from the first trip; nothing was added by choosing a category
    // without stock.
    EXPECT_EQ(station.storage.size(), 1u);
}

}  // namespace
