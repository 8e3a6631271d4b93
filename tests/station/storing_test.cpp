// The storage menu: moving units of an item between the cargo hold and the station's storage,
// the choosers' refusals, space bought on the way, and the hold's own capacity rule.

#include <gtest/gtest.h>

#include <string>

#include "model/game_world.h"
#include "model/globals.h"
#include "station/storing.h"
#include "station_fixture.h"

namespace {

class StoringTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        addKnownStation("Vega Alpha");
        g_player.adjustMCSpace(100.0f, "set");
        g_player.Xarn = 1000;
    }

    static Station& station() { return g_world.stations[0]; }
    static std::vector<StoredItem>& hold() { return g_player.cargoHold; }

    // The storage menu, as the station menu's "8) Store an item" opens it.
    void storageMenu(const std::string& typed) {
        setInput(typed);
        g_world.storeItem(station(), false);
    }
};

const std::string kStoreFromHold = "2\n2\n";  // a non-ship item, in the cargo hold
const std::string kTakeToHold = "2\n1\n";     // a non-ship item, on the station
const std::string kNothingMoved = "Either no items found or operation was canceled.\n";

TEST_F(StoringTest, UnitsOfAHoldItemMoveIntoTheStorageOntoAnEntryOfTheSameItem) {
    hold() = {item(1, 1, "Weapon", 6.0f), item(31, 5, "Ore", 2.0f)};
    station().storage = {item(31, 4, "Ore", 2.0f), item(31, 1, "Resource", 1.0f)};
    storageMenu(kStoreFromHold + "2\n3\n");
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{1, 2}));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{7, 1}));

    // All that is left, and a single unit without the stack question: the hold entries go.
    storageMenu(kStoreFromHold + "2\n2\n");
    takeConsole();
    storageMenu(kStoreFromHold + "1\n");
    EXPECT_EQ(takeConsole().find("Detected stacked item"), std::string::npos);
    EXPECT_TRUE(hold().empty());
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{9, 1, 1}));
    EXPECT_EQ(station().storage[2].IID, 1);
    EXPECT_EQ(station().storage[2].ISG2, 6.0f);
}

TEST_F(StoringTest, TheChooserTakesOnlyTheItemsItLists) {
    StoredItem ship = item(1, 1, "Ship", 300.0f);
    ship.isShip = true;
    hold() = {item(1, 2, "Weapon", 6.0f), ship, item(201, 1, "Equipment", 25.0f)};
    const std::vector<StoredItem> before = hold();
    struct Case {
        std::string typed;
        std::string ending;
    };
    for (const Case& c : {
             Case{"0\n", kNothingMoved},
             Case{"4\n", message(5) + kNothingMoved},
             Case{"-1\n", message(5) + kNothingMoved},
             Case{"3\n", message(5) + kNothingMoved},  // a clone is kept as equipment, which no list names
             Case{"x\n", message(5) + kNothingMoved},
             Case{"2\n0\n",
                  "You have chosen a stored ship.  Please choose a non-ship item.\n>\n\n" + kNothingMoved},
         }) {
        storageMenu(kStoreFromHold + c.typed);
        const std::string printed = takeConsole();
        EXPECT_TRUE(printed.ends_with(">\n\n" + c.ending)) << c.typed << printed;
        EXPECT_EQ(hold().size(), before.size());
        EXPECT_TRUE(station().storage.empty());
    }
    storageMenu(kStoreFromHold + "0\n");
    EXPECT_NE(takeConsole().find("1) Low-Tech Phaser Array\n>"), std::string::npos)
        << "only the weapon is listed";
}

TEST_F(StoringTest, TheFirstQuestionsCancelTheStorage) {
    for (const auto& [typed, ending] :
         {std::pair{std::string("0\n"), std::string("Ending storage processing...\n")},
          std::pair{std::string("4\n"), message(5) + "Ending storage processing...\n"},
          std::pair{std::string("2\n0\n"), std::string("Ending storage proceedures.\n")},
          std::pair{std::string("2\n3\n"), message(5) + "Ending storage proceedures.\n"},
          // A plain cancel of a ship's move is told as a failure.
          std::pair{std::string("1\n0\n"), std::string("Storage process failed...\n")},
          std::pair{std::string("1\n3\n"), message(5) + "Storage process failed...\n"}}) {
        storageMenu(typed);
        EXPECT_TRUE(takeConsole().ends_with(">\n\n" + ending)) << typed;
    }
}

TEST_F(StoringTest, ItemsThatDoNotFitNeedSpaceBoughtAndTheCountIsAskedAgain) {
    hold() = {item(31, 10, "Ore", 20.0f)};
    station().storage = {item(32, 45, "Ore", 20.0f)};  // 900 of 1000 in use
    // 8 units need 160: one unit of space is bought, then only 6 of them are stored.
    storageMenu(kStoreFromHold + "1\n8\n1\n6\n");
    EXPECT_EQ(station().Max_Player_Storage_Space, 1500.0f);
    EXPECT_EQ(g_player.Xarn, 900);
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{45, 6}));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{4}));

    // Declining the space leaves both sides as they were.
    station().storage[0].IAmount = 75;  // 1500 of 1500 in use
    storageMenu(kStoreFromHold + "1\n4\n0\n2\n");
    EXPECT_TRUE(takeConsole().ends_with(
        "Since you do not have enough room to store these items, canceling the storage operation...\n"));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{4}));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{75, 6}));
    EXPECT_EQ(g_player.Xarn, 900);
}

TEST_F(StoringTest, StoredUnitsMoveIntoTheHoldWhenTheyFitIt) {
    station().storage = {item(31, 5, "Ore", 2.0f), item(1, 4, "Weapon", 6.0f)};
    hold() = {item(31, 1, "Ore", 2.0f)};
    storageMenu(kTakeToHold + "1\n2\n");
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{3, 4}));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{3}));

    // All four weapons: the entry goes and fills the hold to 6 + 24 of 100; then one ore too many.
    storageMenu(kTakeToHold + "2\n4\n");
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{3}));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{3, 4}));
    g_player.adjustMCSpace(35.0f, "set");  // 30 in use, 5 free
    takeConsole();
    storageMenu(kTakeToHold + "1\n3\n");
    EXPECT_TRUE(takeConsole().ends_with(
        "You do not have enough room in your ship cargohold to store that many items\nCanceling storage "
        "operation...\n"));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{3}));
    storageMenu(kTakeToHold + "1\n2\n");  // exactly full
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{1}));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{5, 4}));
}

TEST_F(StoringTest, UnitsTheHoldRefusesStayInTheStorage) {
    // A stored entry whose unit size reads 0 passes the first test; the hold's own entry of the
    // same ore, at its true size, does not take them.
    station().storage = {item(31, 5, "Ore", 0.0f)};
    hold() = {item(31, 46, "Ore", 2.0f)};  // 92 of 100 in use
    storageMenu(kTakeToHold + "1\n5\n");
    EXPECT_NE(takeConsole().find("Items could not be stored."), std::string::npos);
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{5}));
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{46}));
}

}  // namespace
