// The station menu's retrieval: units of a stored item into the cargo hold after a confirmation,
// the hold's free space, and the entries the retrieval refuses.

#include <gtest/gtest.h>

#include <string>

#include "model/game_world.h"
#include "model/globals.h"
#include "station_fixture.h"

namespace {

// Each test sets the storage and the hold directly, runs the retrieval on typed answers, then
// checks the console text and the amounts left on both sides.
class RetrievingTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        addKnownStation("Vega Alpha");
        // With "set" the capacity becomes 100, the figure the overfilling test counts against.
        g_player.adjustMCSpace(100.0f, "set");
    }

    static Station& station() { return g_world.stations[0]; }
    static std::vector<StoredItem>& hold() { return g_player.cargoHold; }

    // The answers are, in order, the menu choice, the entry's number counted from 1, the count and
    // the confirmation. An entry of a single unit skips the count. Taking the console after each
    // run leaves just that run's text to compare.
    std::string retrieve(const std::string& typed) {
        setInput(typed);
        g_world.retrieveStoredItems(station());
        return takeConsole();
    }
};

const std::string kEnds = "Ending the retrieval process...\n";
const std::string kDone = "Your selected item(s) were successfully transfered to your ship.\n";

TEST_F(RetrievingTest, ConfirmedUnitsMoveIntoTheHold) {
    // Ferrite Rock (31) takes 1.00 a unit; the Low-Tech Phaser Array (1) 6.00.
    station().storage = {item(1, 4, "Weapon", 6.0f), item(31, 5, "Ore", 1.0f)};
    hold() = {item(31, 1, "Ore", 1.0f)};
    const std::string printed = retrieve("1\n2\n2\ny\n");
    EXPECT_NE(printed.find("Are you sure you want to store 2 of Ferrite Rock?\n(Y/y)es|(N/n)o\n>\n\n"),
              std::string::npos)
        << printed;
    EXPECT_TRUE(printed.ends_with(kDone));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{4, 3}));
    // The two units join the one already held, 1 + 2 = 3, instead of forming a second entry.
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{3}));

    // All four weapons: the entry goes and the ore moves up.
    retrieve("1\n1\n4\nY\n");
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{3}));
    EXPECT_EQ(station().storage[0].IID, 31);
    // No weapons were held, so the four form a new entry behind the ore. The hold now uses 3 x
    // 1.00 + 4 x 6.00 = 27 of its 100.
    EXPECT_EQ(amountsOf(hold()), (std::vector<int>{3, 4}));
}

TEST_F(RetrievingTest, UnitsThatWouldOverfillTheHoldStayStored) {
    station().storage = {item(31, 50, "Ore", 1.0f)};
    hold() = {item(1, 10, "Weapon", 6.0f)};  // 60 of 100 in use
    // With 40 free, 41 units of 1.00 are one too many. The request is refused whole: the 40 that
    // would fit are not moved.
    EXPECT_TRUE(retrieve("1\n1\n41\ny\n")
                    .ends_with("Not enough space on ship for cargo.  Ending the retrieval process...\n"));
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{50}));
    EXPECT_TRUE(retrieve("1\n1\n40\ny\n").ends_with(kDone)) << "filling the hold exactly is allowed";
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{10}));
}

TEST_F(RetrievingTest, EveryRefusalEndsTheRetrievalAndMovesNothing) {
    StoredItem ship = item(1, 1, "Ship", 300.0f);
    ship.isShip = true;
    // Storage is filled once for the whole loop, so a case that moved something would upset the
    // cases after it as well.
    station().storage = {item(31, 5, "Ore", 1.0f), ship, item(201, 1, "Equipment", 25.0f),
                         item(777, 1, "Weapon", 6.0f)};
    struct Case {
        std::string typed;
        std::string ending;
    };
    for (const Case& c : {
             Case{"0\n", kEnds},
             Case{"2\n", message(2001)},
             Case{"1\n0\n", kEnds},
             Case{"1\n5\n", message(5) + kPause + kEnds},
             Case{"1\n3\n", message(5) + kPause + kEnds},  // a clone, kept as equipment
             Case{"1\n2\n0\n",
                  "You have chosen a stored ship.  Please choose a non-ship item.\n>\n\n" + kPause + kEnds},
             Case{"1\n1\n5\nn\n", kPause + kEnds},
             Case{"1\n1\n5\nN\n", kPause + kEnds},
             Case{"1\n1\n5\nq\n", kPause + kEnds},
             // A weapon the data tables lack cannot go into the hold.
             Case{"1\n4\ny\n", "Item transfer to ship failed.  Ending the retrieval process...\n"},
         }) {
        const std::string printed = retrieve(c.typed);
        EXPECT_TRUE(printed.ends_with(c.ending)) << c.typed << printed;
        EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{5, 1, 1, 1})) << c.typed;
        EXPECT_TRUE(hold().empty()) << c.typed;
    }
    // The amounts alone would not reveal a ship that had lost its flag.
    EXPECT_TRUE(station().storage[1].isShip);

    station().storage.clear();
    // An empty storage ends the retrieval before its first question, so no answers are supplied.
    EXPECT_EQ(retrieve(""), "You do not have anything stored on this station.\n");
}

}  // namespace
