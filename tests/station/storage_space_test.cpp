// The storage space dialog: how many units cover a shortfall, what they cost, the questions when
// too few or too dear, and counts that would once have wrapped round into free Xarn and space.

#include <gtest/gtest.h>

#include <string>

#include "model/globals.h"
#include "station/storage_space.h"
#include "station_fixture.h"

namespace {

class StorageSpaceTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        g_player.Xarn = 1000;
    }
};

const std::string kNotEnough = "We are sorry, you have not selected enough space.";
const std::string kTooDear = "We are sorry, you do not have the required ";

TEST_F(StorageSpaceTest, TheDialogShowsTheSpaceAndSellsTheUnitsThatCoverTheShortfall) {
    setInput("1\n");
    EXPECT_EQ(offerStorageSpace(g_player, 900.0f, 1000.0f, 300.0f), 500.0f);
    EXPECT_EQ(g_player.Xarn, 900);
    EXPECT_EQ(
        takeConsole(),
        "You currently have 900.00sg\xC2\xB2 of 1000.00sg\xC2\xB2 cargohold space used.  You require at "
        "least "
        "200.00 sg\xC2\xB2 more cargo space to store your current purchase.\n"
        "Cargohold space is sold in 500 sg\xC2\xB2 increments at 100 Xarn per increment.  Rent for cargohold "
        "space, however, is calculated by 1000 sg\xC2\xB2 increments at 250 Xarn per 1000 sg\xC2\xB2 of "
        "cargohold space used (rounded to highest thousand) up to a max of 1,000,000 sg\xC2\xB2 per "
        "customer.\n"
        "To learn more about the terms of use of our cargo services please enter '3' into the menu prompt "
        "below.\n"
        "\n"
        "The total cost for the required space will be 100 Xarn.  How many units of 500 sg\xC2\xB2 cargohold "
        "space do you want to buy?\n"
        ">\n"
        "Thank you for your purchase.  Have a nice day.\n\n");
}

TEST_F(StorageSpaceTest, TooFewUnitsAskWhetherToBuyMore) {
    struct Case {
        float needed;  // on a full storage of 1000, so the shortfall is the need itself
        std::string typed;
        float bought;
        int xarnLeft;
    };
    for (const Case& c : {
             Case{500.0f, "1\n", 500.0f, 900},          // exactly 500 is met by one unit
             Case{500.01f, "1\n1\n1\n", 1000.0f, 800},  // a little more needs a second
             Case{200.0f, "0\n1\n1\n", 500.0f, 900},    // no units at all are never enough
             Case{200.0f, "-4\n1\n5\n", 500.0f, 900},   // nor are fewer than none: they count in the sum
             Case{200.0f, "0\n3\n2\n", 0.0f, 1000},     // 3 is no answer; then the player declines
             Case{200.0f, "0\nno\n2\n", 0.0f, 1000},
         }) {
        g_player.Xarn = 1000;
        setInput(c.typed);
        EXPECT_EQ(offerStorageSpace(g_player, 1000.0f, 1000.0f, c.needed), c.bought) << c.typed;
        EXPECT_EQ(g_player.Xarn, c.xarnLeft) << c.typed;
        const std::string printed = takeConsole();
        EXPECT_EQ(printed.find(kNotEnough) != std::string::npos, c.typed != "1\n") << c.typed;
        if (c.typed.find("\n3\n") != std::string::npos || c.typed.find("no") != std::string::npos) {
            EXPECT_NE(printed.find("2) No\n>\n\n" + message(12)), std::string::npos) << printed;
        }
        if (c.bought == 0.0f) {
            EXPECT_TRUE(
                printed.ends_with("You do not have enough space to store the item.  Returning you to the "
                                  "'store item' menu.\n"));
        }
    }
}

TEST_F(StorageSpaceTest, UnitsThePlayerCannotPayForAreAskedForAgain) {
    g_player.Xarn = 150;
    // 2 units cost 200; 1 unit then covers a shortfall of 200.
    setInput("2\n1\n");
    EXPECT_EQ(offerStorageSpace(g_player, 1000.0f, 1000.0f, 200.0f), 500.0f);
    EXPECT_EQ(g_player.Xarn, 50);
    EXPECT_NE(
        takeConsole().find(kTooDear +
                           "200 Xarn required to complete your purchase.  Please enter in a lower number of "
                           "units to purchase.\n\n>\nThank you"),
        std::string::npos);

    // For a shortfall above 500 the lower count is not enough space, so the question comes.
    g_player.Xarn = 150;
    setInput("2\n1\n2\n");
    EXPECT_EQ(offerStorageSpace(g_player, 1000.0f, 1000.0f, 700.0f), 0.0f);
    EXPECT_EQ(g_player.Xarn, 150);
    const std::string printed = takeConsole();
    EXPECT_LT(printed.find(kTooDear), printed.find(kNotEnough));
}

TEST_F(StorageSpaceTest, HugeCountsNeitherWrapIntoXarnNorIntoSpace) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    for (const Case& c : {
             // 30,000,000 units cost 3,000,000,000 Xarn, which in 32 bits wrapped below the player's Xarn.
             Case{"30000000\n0\n2\n", kTooDear + "3000000000 Xarn"},
             // The lowest count and one less wrapped round to the highest count, priced at a loss.
             Case{"-2147483648\n1\n-1\n2\n", kNotEnough},
         }) {
        g_player.Xarn = 1000;
        setInput(c.typed);
        EXPECT_EQ(offerStorageSpace(g_player, 1000.0f, 1000.0f, 200.0f), 0.0f) << c.typed;
        EXPECT_EQ(g_player.Xarn, 1000) << c.typed;
        const std::string printed = takeConsole();
        EXPECT_NE(printed.find(c.shown), std::string::npos) << printed;
        EXPECT_EQ(printed.find("Thank you"), std::string::npos) << printed;
    }
}

TEST_F(StorageSpaceTest, BoughtSpaceRaisesTheStationsCapacityAndADeclineLeavesIt) {
    Station& station = addKnownStation("Vega Alpha");
    station.storage.push_back(item(1, 100, "Weapon", 10.0f));  // 1000 of 1000 in use
    setInput("2\n");
    EXPECT_TRUE(station.buyStorageSpace(g_player, 600.0f));
    EXPECT_EQ(station.spaceBought, 1000.0f);
    EXPECT_EQ(station.Max_Player_Storage_Space, 2000.0f);
    EXPECT_EQ(g_player.Xarn, 800);

    setInput("0\n2\n");
    EXPECT_FALSE(station.buyStorageSpace(g_player, 1600.0f));
    EXPECT_EQ(station.spaceBought, 0.0f);
    EXPECT_EQ(station.Max_Player_Storage_Space, 2000.0f);
    EXPECT_EQ(g_player.Xarn, 800);
    EXPECT_NE(takeConsole().find("You currently have 1000.00sg\xC2\xB2 of 2000.00sg\xC2\xB2"),
              std::string::npos)
        << "the use is counted afresh";
}

}  // namespace
