// Docking: the station menu at friendly and hostile stations, the visit loop, the departure and
// what it writes back into the known stations.

#include <gtest/gtest.h>

#include <string>

#include "model/globals.h"
#include "platform/console.h"
#include "station/station_visit.h"
#include "station_fixture.h"

namespace {

class StationVisitTest : public StationTest {};

const std::string kMenuUpToFour = "1) Repair Docks\n2) Station Emporium\n3) Bar\n4) Bounty Office\n";
const std::string kMenuFromSix =
    "6) E-Med Facility\n7) Casino\n8) Store an item\n9) Get an item from storage\n10) Ship Fitting\n"
    "11) Check Station Storage\n12) Depart\n\n>\n\n";

TEST_F(StationVisitTest, TheMenuListsTheFieldOfficeOnlyWhereTheEarthAllianceIsWelcome) {
    struct Case {
        std::string affiliation;
        bool listsFieldOffice;
    };
    for (const Case& c :
         {Case{"Earth Alliance", true}, Case{"Visar Collectorate", true}, Case{"Sluikan Imperium", false},
          Case{"Juslorth Empire", false}, Case{"juslorth empire", true}}) {
        const Station& station = addKnownStation("Vega Alpha", c.affiliation);
        setInput("3\n");
        EXPECT_EQ(showStationMenu(station), 3);
        const std::string fieldOffice = c.listsFieldOffice ? "5) Earth Alliance Field Office\n" : "";
        EXPECT_EQ(takeConsole(), "Welcome to Vega Alpha Station.\n" + message(1) + kMenuUpToFour +
                                     fieldOffice + kMenuFromSix + kPause)
            << c.affiliation;
    }
}

TEST_F(StationVisitTest, ChoicesTheMenuDoesNotTakeLeadToTheRepairDocks) {
    struct Case {
        std::string affiliation;
        std::string typed;
        std::string notice;
    };
    const std::string refusal =
        "This station is currently enemies with the Earth Alliance.  Defaulting to the first menu "
        "option...\n";
    for (const Case& c :
         {Case{"Earth Alliance", "0", message(5) + "\n"}, Case{"Earth Alliance", "13", message(5) + "\n"},
          Case{"Earth Alliance", "x", message(5) + "\n"}, Case{"Sluikan Imperium", "5", refusal},
          Case{"Earth Alliance", "5", ""}}) {
        const Station& station = addKnownStation("Vega Alpha", c.affiliation);
        setInput(c.typed + "\n");
        const int choice = showStationMenu(station);
        EXPECT_EQ(choice, c.notice.empty() ? 5 : 1) << c.typed;
        const std::string printed = takeConsole();
        EXPECT_EQ(printed.substr(printed.find(">\n\n") + 3), c.notice + kPause) << c.affiliation << c.typed;
    }
}

TEST_F(StationVisitTest, TheVisitLoopsUntilTheDepartureAndStartsTheNextVisitAfresh) {
    Station& station = addKnownStation("Vega Alpha");
    setInput("7\n3\n12\n");
    g_world.visitStation(station);
    const std::string printed = takeConsole();
    const std::string menu = "Welcome to Vega Alpha Station.\n";
    // The casino and the bar print only their text; each later menu starts after an empty line.
    EXPECT_NE(printed.find(kPause + message(2001) + "\n" + menu), std::string::npos) << printed;
    EXPECT_TRUE(printed.ends_with(kPause + catalogueMessage(14) + "Vega Alpha.  " + message(15))) << printed;
    EXPECT_TRUE(printed.starts_with(menu));
    EXPECT_FALSE(g_world.departed);

    // The next visit opens with the empty line the departure's choice leaves.
    setInput("12\n");
    g_world.visitStation(station);
    EXPECT_TRUE(takeConsole().starts_with("\n" + menu));

    // Backing out of the emporium's first question leaves the choice 0: no empty line then.
    setInput("2\n0\n12\n");
    g_world.visitStation(station);
    EXPECT_NE(takeConsole().find("1) Buy\n2) Sell\n>\n\n" + kPause + menu), std::string::npos);
}

TEST_F(StationVisitTest, TheDepartureKeepsTheStationsChangesInItsKnownEntry) {
    addKnownStation("Vega Alpha");
    Station& second = addKnownStation("Vega Beta");
    second.storage.push_back(item(1, 2, "Weapon", 6.0f));

    // Visited in place: the entry keeps its storage (the write-back must not copy it over itself).
    setInput("12\n");
    g_world.visitStation(second);
    EXPECT_EQ(g_world.currentStationIndex, 1);
    ASSERT_EQ(g_world.stations[1].storage.size(), 1u);
    EXPECT_EQ(g_world.stations[1].storage[0].IAmount, 2);

    // A copy is written back over the entry its ID names.
    Station copy = g_world.stations[1];
    copy.storage.push_back(item(31, 1, "Weapon", 4.0f));
    setInput("12\n");
    g_world.visitStation(copy);
    EXPECT_EQ(g_world.stations[1].storage.size(), 2u);
    EXPECT_EQ(g_world.stations[0].storage.size(), 0u);
}

TEST_F(StationVisitTest, AStationWhoseIdIsNotItsPositionIsWrittenBackToItsOwnEntry) {
    // A loaded game need not keep IDs and positions in step.
    addKnownStation("Vega Alpha");
    addKnownStation("Vega Beta").ID = 0;
    Station& first = g_world.stations[0];
    first.ID = 7;
    first.storage.push_back(item(1, 1, "Weapon", 6.0f));
    setInput("12\n");
    g_world.visitStation(first);
    EXPECT_EQ(g_world.currentStationIndex, 0);
    EXPECT_EQ(g_world.stations[0].storage.size(), 1u);
    EXPECT_EQ(g_world.stations[1].Name, "Vega Beta");

    // A copy without an entry of its own: ID 0 records position 0, and one past the list is not written.
    Station stray;
    stray.Name = "Nowhere";
    setInput("12\n");
    g_world.visitStation(stray);
    EXPECT_EQ(g_world.currentStationIndex, 0);
    EXPECT_EQ(g_world.stations[0].Name, "Nowhere");
    stray.ID = 9;
    setInput("12\n");
    g_world.visitStation(stray);
    EXPECT_EQ(g_world.stations.size(), 2u);
}

TEST_F(StationVisitTest, TheFittingSystemAndTheStorageListingOpenFromTheMenu) {
    Station& station = addKnownStation("Vega Alpha");
    station.storage.push_back(item(1, 2, "Weapon", 6.0f));
    setInput("10\n4\n11\n12\n");
    g_world.visitStation(station);
    const std::string printed = takeConsole();
    const std::string menu = "\nWelcome to Vega Alpha Station.\n";
    EXPECT_NE(printed.find(kPause + "Welcome to the ship fitting system mark VII."), std::string::npos);
    EXPECT_NE(printed.find("4) Leave\n>\n\n" + menu), std::string::npos) << printed;
    EXPECT_NE(
        printed.find(kPause + "Contents of Cargohold: \nLow-Tech Phaser Array\nNumber of items stored: 2\n" +
                     kPause + menu),
        std::string::npos)
        << printed;
}

TEST_F(StationVisitTest, TheEndOfInputEndsTheVisitInsteadOfLoopingThroughTheMenu) {
    Station& station = addKnownStation("Vega Alpha");
    setInput("3\n");
    EXPECT_THROW(g_world.visitStation(station), platform::InputEnded);
}

}  // namespace
