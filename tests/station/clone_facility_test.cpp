// The clone facility: which numbers its list takes, and a clone bought from the station menu at
// the card's price with the quarter tax, kept in the station's storage.

#include <gtest/gtest.h>

#include <string>

#include "model/globals.h"
#include "station/clone_facility.h"
#include "station_fixture.h"

namespace {

class CloneFacilityTest : public StationTest {};

TEST_F(CloneFacilityTest, TheListTakesTheThreeGradesAndReturnsQuietlyOn204) {
    struct Case {
        std::string typed;
        int chosen;
        bool invalid;
    };
    for (const Case& c :
         {Case{"201", 201, false}, Case{"203", 203, false}, Case{"204", 0, false}, Case{"200", 0, true},
          Case{"205", 0, true}, Case{"0", 0, true}, Case{"x", 0, true}}) {
        setInput(c.typed + "\n");
        EXPECT_EQ(chooseCloneToBuy(), c.chosen) << c.typed;
        const std::string printed = takeConsole();
        EXPECT_TRUE(printed.ends_with("204) Return to station menu\n> \n\n" + (c.invalid ? message(5) : "")))
            << c.typed << printed;
    }
}

TEST_F(CloneFacilityTest, TheListNamesEachGradeFromItsDataRowAndSkipsAGradeWithoutOne) {
    runOnDataDatabase("DELETE FROM Equipment_Data WHERE ID = 202;");
    setInput("204\n");
    chooseCloneToBuy();
    const std::string printed = takeConsole();
    EXPECT_TRUE(printed.starts_with("Welcome to the Clone procurement facility on this station."));
    EXPECT_NE(printed.find("\n\n\n" + message(1) + "201) Basic Clone\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("202) "), std::string::npos)
        << "the missing row is reported to the log, not listed";
    EXPECT_NE(printed.find("\n203) Elite Clone\n204) "), std::string::npos) << printed;
}

TEST_F(CloneFacilityTest, AClonePickedFromTheStationMenuIsBoughtWithTheTaxAndStored) {
    putEquipment(202, "Test Clone", {1000, 0, 0, 0, 0, 0, 0, 0}, 25.0f);
    Station& station = addKnownStation("Vega Alpha");
    setEveryResource(2000);

    // Declined at the card, then cancelled at the list: nothing is charged or stored.
    setInput("6\n202\n2\n6\n204\n12\n");
    g_world.visitStation(station);
    EXPECT_EQ(g_player.Xarn, 2000);
    EXPECT_TRUE(station.storage.empty());
    const std::string declined = takeConsole();
    EXPECT_NE(declined.find("Xarn:\t\t\t1250\n"), std::string::npos) << declined;
    // The cancel records 0: the next menu has no empty line before it.
    EXPECT_NE(declined.find("204) Return to station menu\n> \n\nWelcome to Vega Alpha Station."),
              std::string::npos)
        << declined;

    setInput("6\n202\n1\n12\n");
    g_world.visitStation(station);
    EXPECT_EQ(g_player.Xarn, 2000 - 1250);
    ASSERT_EQ(station.storage.size(), 1u);
    EXPECT_EQ(station.storage[0].IID, 202);
    EXPECT_EQ(station.storage[0].IType, "Equipment");
    EXPECT_NE(takeConsole().find(message(2007) + "Your item has been successfully stored.\n"),
              std::string::npos);
}

}  // namespace
