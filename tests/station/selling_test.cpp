// Selling at the emporium: what a sale pays, what leaves the hold or the storage, the lists'
// refusals, and sales that must change nothing.

#include <gtest/gtest.h>

#include <string>

#include "model/game_world.h"
#include "model/globals.h"
#include "station/selling.h"
#include "station_fixture.h"

namespace {

// Sales run through the real menu on typed answers, against prices that SetUp writes into the data
// tables. The expected payments below are worked out from those prices, so changing one there
// means recalculating the tests that use it.
class SellingTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        addKnownStation("Vega Alpha", "Earth Alliance", 3.0f);  // the multiplier plays no part
        // Starting from nothing, the player's balances after a first sale are exactly what that
        // sale paid.
        setEveryResource(0);
        g_player.adjustMCSpace(1000.0f, "set");
        // The eight prices are per unit. The last, 40, is the nuclear waste, which a sale does not
        // pay out.
        putWeapon(1, "Test Phaser", {50, 8, 0, 0, 4, 0, 0, 40}, 6.0f);
        // A quarter of 1000 is whole but a quarter of 10 is 2.5, so this hull also shows how a
        // fraction is treated.
        putShip(1, "Test Hull", {1000, 0, 0, 0, 0, 10}, 300.0f);
        // A quarter of 10 is 2.50, which lets the ore test tell the printed figure from the whole
        // Xarn paid.
        runOnDataDatabase("UPDATE Resource_Data SET Cost_Per_Item = 10 WHERE ID = 31;");
    }

    static Station& station() { return g_world.stations[0]; }
    static std::vector<StoredItem>& hold() { return g_player.cargoHold; }

    // The sell menu with the player's answers, ending with the kind menu's 0.
    std::string sell(const std::string& typed) {
        // The kind menu comes back after a sale or a refusal, so the run needs this last 0 to
        // leave it.
        setInput(typed + "0\n");
        g_world.runSellMenu(station());
        return takeConsole();
    }

    // The name goes into the statistics because the station's ship list prints it from there. The
    // sale's price comes from the hull id instead.
    static StoredItem storedShip(int shipId, const std::string& name) {
        StoredItem ship = StoredItem::initWithType(shipId, 1, "Ship", 300.0f, true);
        ship.stats.Name = name;
        return ship;
    }
};

// The first answer picks the kind, 1 for items and 2 for ships; the second picks the place, 1 for
// the hold and 2 for the station.
const std::string kItemsFromHold = "1\n1\n";
const std::string kItemsFromStation = "1\n2\n";
const std::string kShipsFromHold = "2\n1\n";
const std::string kShipsFromStation = "2\n2\n";

TEST_F(SellingTest, AStackSellsForAQuarterOfTheBasePriceOfTheUnitsSold) {
    hold() = {item(1, 10, "Weapon", 6.0f)};
    const std::string printed = sell(kItemsFromHold + "1\n3\ny\n");
    // The quarter is taken of the whole stack and then cut to a whole number: 3 x 50 / 4 = 37.5
    // gives 37 Xarn, where rounding each unit first would give 3 x 12 = 36. Rubies come to 3 x 8 /
    // 4 = 6 and lithium to 3 x 4 / 4 = 3.
    EXPECT_NE(printed.find(catalogueMessage(2040) + "3" + catalogueMessage(2041) + "Test Phaser" +
                           catalogueMessage(2042) +
                           "\n\nYou will get:\nXarn: 37\nRubies: 6\nDiamonds: 0\nDraconic: 0\nLithium: 3\n"
                           "Uranium: 0\nPlutonium: 0\n\n(Y/y)es|(N/n)o\n>\n\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(message(2044) + "Sale of 3 units of Test Phaser completed.\n"), std::string::npos);
    EXPECT_EQ(g_player.Xarn, 37);
    EXPECT_EQ(g_player.Rubies, 6);
    EXPECT_EQ(g_player.Lithium, 3);
    // A quarter of 3 x 40 would be 30, yet the waste is neither listed in the offer nor paid.
    EXPECT_EQ(g_player.Nuclear_Waste, 0);
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{7}));
}

TEST_F(SellingTest, AResourceOrOreSellsForXarnAndItsLineShowsTheExactFigure) {
    station().storage = {item(31, 1, "Ore", 1.0f), item(1, 2, "Weapon", 6.0f)};
    // Just the entry and the confirmation are typed; a count here would be read as the answer to
    // the confirmation.
    const std::string printed = sell(kItemsFromStation + "1\ny\n");
    EXPECT_NE(printed.find("You will get:\nXarn: 2\n\n"), std::string::npos) << printed;
    // This line keeps the fraction, 10 / 4 = 2.50, while the offer above and the balance below
    // hold the whole 2.
    EXPECT_NE(printed.find("Sale of 1 units of Ferrite Rock for 2.50 Xarn completed.\n"), std::string::npos);
    EXPECT_EQ(printed.find("Detected stacked item"), std::string::npos) << "a single unit needs no count";
    EXPECT_EQ(g_player.Xarn, 2);
    // The whole entry is gone and the weapons moved up into its place.
    ASSERT_EQ(amountsOf(station().storage), (std::vector<int>{2}));
    EXPECT_EQ(station().storage[0].IID, 1);
}

TEST_F(SellingTest, ShipsSellForAQuarterOfTheirHullsSixPrices) {
    StoredItem cargoShip = item(1, 1, "Ship", 300.0f);
    cargoShip.isShip = true;
    hold() = {item(1, 1, "Weapon", 6.0f), cargoShip};
    // Ships are numbered by their place among all the entries, so the ship behind the weapon is 2
    // although it is the only ship.
    EXPECT_NE(sell(kShipsFromHold + "2\ny\n").find("\nSale of Test Hull completed.\n"), std::string::npos);
    EXPECT_EQ(g_player.Xarn, 250);
    // 10 / 4 = 2.5 is cut to 2, as with the weapons.
    EXPECT_EQ(g_player.Plutonium, 2);
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{1}));

    // A stored ship is priced by its own hull, not by the statistics' data id.
    station().storage = {item(31, 50, "Ore", 1.0f), storedShip(1, "Old Faithful")};
    const std::string printed = sell(kShipsFromStation + "2\nY\n");
    EXPECT_NE(printed.find("2) Old Faithful\n>"), std::string::npos) << printed;
    // The balance carries over from the first sale: 250 + 250 = 500.
    EXPECT_EQ(g_player.Xarn, 500);
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{50}));
}

TEST_F(SellingTest, ListsWithNothingToSellSaySoAndEnd) {
    // A clone is neither a ship nor an item the emporium buys, so this one entry leaves both of
    // the hold's lists without anything to sell. The station's storage is still empty.
    hold() = {item(201, 1, "Equipment", 25.0f)};
    EXPECT_NE(sell(kShipsFromHold).find("There are no ships in your cargohold.  Ending sell proceedures.\n"),
              std::string::npos);
    EXPECT_NE(sell(kShipsFromStation)
                  .find("There are no ships in your station inventory.  Ending sell "
                        "proceedures.\n"),
              std::string::npos);
    EXPECT_NE(sell(kItemsFromHold).find("There is nothing in your cargohold that this emporium buys."),
              std::string::npos);
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{1}));
}

TEST_F(SellingTest, NumbersThatNameNoSaleableEntrySellNothing) {
    StoredItem cargoShip = item(1, 1, "Ship", 300.0f);
    cargoShip.isShip = true;
    // Hold and storage have the same layout: ore at 1, a ship at 2 and a clone at 3. They are not
    // refilled between cases, so each case depends on the earlier ones having sold nothing.
    hold() = {item(31, 50, "Ore", 1.0f), cargoShip, item(201, 1, "Equipment", 25.0f)};
    station().storage = {item(31, 50, "Ore", 1.0f), storedShip(1, "Old Faithful"),
                         item(201, 1, "Equipment", 25.0f)};
    struct Case {
        std::string typed;
        std::string refusal;
    };
    // Only the hold's item list answers a ship with this text; the station's item list gives the
    // general refusal for the same choice.
    const std::string shipAmongItems =
        "You have chosen a ship, please pick a non-ship item or change the item class you are selling.\n";
    for (const Case& c : {
             // Each list is left with 0 after the refusal.
             Case{kShipsFromStation + "1\n0\n", message(5)},  // an ore stack in the ship list
             Case{kShipsFromStation + "4\n0\n", message(5)}, Case{kShipsFromStation + "-1\n0\n", message(5)},
             Case{kShipsFromHold + "1\n0\n", message(2038)}, Case{kShipsFromHold + "9\n0\n", message(5)},
             Case{kItemsFromStation + "2\n0\n", message(5)},  // the stored ship in the item list
             Case{kItemsFromStation + "3\n0\n", message(5)},  // a clone, kept as equipment
             Case{kItemsFromStation + "7\n0\n", message(5)}, Case{kItemsFromHold + "2\n0\n", shipAmongItems},
             Case{kItemsFromHold + "3\n0\n", message(5)}, Case{kItemsFromHold + "0\n", ""},
             Case{kItemsFromHold + "1\n5\nn\n", kPause + message(2043)},  // declined at the confirmation
         }) {
        const std::string printed = sell(c.typed);
        // The prompt in front ties the refusal to the moment right after an answer, so the same
        // words elsewhere do not count. For the case with an empty refusal this finds any prompt,
        // and the checks below carry the weight.
        EXPECT_NE(printed.find(">\n\n" + c.refusal), std::string::npos) << c.typed << printed;
        EXPECT_EQ(g_player.Xarn, 0) << c.typed;
        EXPECT_EQ(amountsOf(hold()), (std::vector<int>{50, 1, 1})) << c.typed;
        EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{50, 1, 1})) << c.typed;
    }
}

TEST_F(SellingTest, ASaleOfAnUnknownItemIsRefusedWithoutAQuestion) {
    // In turn: a clone, a type that is not sold, a weapon the data tables lack and a ship with id
    // 0.
    for (const auto& [id, type] : {std::pair{201, "Equipment"}, std::pair{1, "Item"},
                                   std::pair{777, "Weapon"}, std::pair{0, "Ship"}}) {
        // A yes is waiting, so if the question were asked the sale would be accepted and the check
        // for false would fail.
        setInput("y\n");
        EXPECT_FALSE(confirmSale(1, id, type)) << type;
        EXPECT_EQ(takeConsole().find("You will get:"), std::string::npos) << type;
    }
    // A position past the end sells nothing.
    hold() = {item(1, 1, "Weapon", 6.0f)};
    // Positions count from 0 here, so 1 is just past the hold's single entry, and 0 is already
    // past the end of the empty storage. The calls bypass the menu, which turns such numbers away
    // itself.
    g_world.completeSale(station(), true, false, false, 1);
    g_world.completeSale(station(), false, false, false, 0);
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{1}));
    EXPECT_EQ(g_player.Xarn, 0);
}

}  // namespace
