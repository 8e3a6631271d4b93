// The station's clone facility, ship exchange, fitting, the docks' spread system and the storage
// listing in the real binary: a well-off commander buys a clone, flies a new hull and fits a mining
// laser on it, looks in at the spread system, saves; the game continued and saved again is the same
// game, with the old ship kept at the station where it was.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_database.h"
#include "support/game_folder.h"
#include "support/game_process.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

const std::vector<std::string> kDockingLines = {
    "2", "2", "1", "y",  // continue the saved game; travel to the first station of the list, and dock
};
const std::vector<std::string> kServiceLines = {
    "6",  "201", "1",                              // the clone facility: a basic clone, bought
    "2",  "1",   "2", "1", "1", "1",   "1", "10",  // the emporium: the Arcon bought and flown; back
    "2",  "1",   "1", "1", "1", "901", "1",        // the Basic Mining Laser bought for frigates
    "6",  "4",                                     // back to the market menu, back to the station menu
    "10", "2",   "6", "4",                         // fit the mining laser, stored seventh, and leave
    "1",  "4",   "0", "4",                         // the docks' spread system: no new spread; done
    "11",                                          // the storage listing
    "12", "6",   "8",                              // depart, save, quit
};

// A new commander, saved at once in `folder` and then given the means to buy a ship.
void saveAWellOffCommander(const std::filesystem::path& folder) {
    playToItsEnd("1\nZed\n2\n3\n33\n104\n6\n8\n", folder);
    runOnDatabase((folder / "hbSave.sqlite").string(),
                  "UPDATE Player_Data SET Xarn = 20000, Rubies = 5000, Diamonds = 5000, Draconic = 5000, "
                  "Lithium = 5000, Uranium = 500, Plutonium = 500;");
}

class ShipExchangeRun : public GameFolder {
  protected:
    GameRun play(const std::string& script) { return playToItsEnd(script, folder); }
    std::string save() const { return (folder / "hbSave.sqlite").string(); }
};

std::string lines(const std::vector<std::string>& script) {
    return scriptUpTo(script, script.size());
}

TEST_F(ShipExchangeRun, AFlownShipLeavesTheOldOneAtTheStationAndTheSaveKeepsItThere) {
    saveAWellOffCommander(folder);

    const GameRun run = play(lines(kDockingLines) + lines(kServiceLines));
    const std::vector<std::string> expectedInOrder = {
        "Xarn:\t\t\t500\n",  // the clone's card, with the quarter tax
        catalogueMessage(2007) + "\n",
        "1) Use bought ship\n2) Store bought ship\n>\n\nBeginning exchange process.",
        "Your ship has been successfully docked.\n",
        "Installing your selected weapon onto your ship...\n",
        "4) Access weapon spread system\n",
        "4) Done \n>\n\n\nWelcome to ",  // from the spread system back to the station menu
        "Contents of Cargohold: \nBasic Clone\nNumber of items stored: 1\n",
        "No Weapon Installed\nNumber of items stored: 2\n",
        "Osprey\nMax Shield: 70.00\nMax Armor: 60.00\nMax Hull: 100.00\n",
        "Player data saved successfully!",
    };
    ASSERT_TRUE(appearInOrder(run.output, expectedInOrder));
    EXPECT_EQ(run.output.find(catalogueMessage(5)), std::string::npos)
        << "no answer of the script is invalid";

    // The player flies the Arcon with the mining laser and 8 spreads; the Osprey is kept at the
    // first known station.
    EXPECT_EQ(
        queryRows(save(), "SELECT Name, SID, ULB, Max_Weapon_Spreads, STID FROM PShip_Data WHERE ID = 1"),
        (Rows{{"Arcon", "1", "1", "8", "-1"}}));
    EXPECT_EQ(queryRows(save(), "SELECT Name, SID, ULB, STID FROM PShip_Data WHERE ID = 2"),
              (Rows{{"Osprey", "2", "0", "0"}}));
    EXPECT_EQ(queryRows(save(), "SELECT Type, Number_Of_Items FROM Player_Station_Inv"),
              (Rows{{"Equipment", "1"},
                    {"Weapon", "1"},
                    {"Weapon", "2"},
                    {"Weapon", "1"},
                    {"Weapon", "1"},
                    {"Ship", "1"}}));
    const Rows saved = dumpTables(save());

    // Continued: the ship in use and the assets are those saved, and saving again changes nothing.
    const GameRun continued = play("2\n4\n2\n8\n9\n6\n8\n");
    EXPECT_NE(continued.output.find("Name:\t\t\t\tArcon\n"), std::string::npos) << continued.output;
    EXPECT_NE(continued.output.find("Item Name:\t\t\t\tOsprey\nNumber of Items:\t\t\t1\n"), std::string::npos)
        << continued.output;
    EXPECT_EQ(dumpTables(save()), saved);
}

using ShipExchangeCutShort = ScriptCutShort;

TEST_P(ShipExchangeCutShort, EndsTheGamePromptlyAndCleanly) {
    saveAWellOffCommander(folder);
    expectAPromptCleanEnd(kServiceLines, lines(kDockingLines));
}

INSTANTIATE_TEST_SUITE_P(AfterEveryLine, ShipExchangeCutShort,
                         ::testing::Range<std::size_t>(0, kServiceLines.size()));

}  // namespace
