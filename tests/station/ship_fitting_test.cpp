// Ship fitting and the storage listing: a stored mining laser installed where the ship's class and
// a free laser bank allow it, the chooser that takes only the stored weapons it lists, the actions
// the station does not offer, and what the listing shows of each kind of entry.

#include <gtest/gtest.h>

#include <string>

#include "model/game_world.h"
#include "model/globals.h"
#include "station/ship_fitting.h"
#include "station_fixture.h"

namespace {

constexpr int kLaser = 1;           // a frigate laser
constexpr int kDestroyerLaser = 6;  // a laser for destroyers
constexpr int kMiningLaser = 901;   // a mining laser for frigates
constexpr int kHullId = 1;          // a frigate with two laser banks

class ShipFittingTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        addKnownStation("Vega Alpha");
        g_player.initFromShipData(kHullId);
    }

    static Station& station() { return g_world.stations[0]; }

    void fitting(const std::string& typed) {
        setInput(typed);
        g_world.runFittingSystem(station());
    }

    static std::string nothingMore() { return catalogueMessage(2001); }
};

const std::string kFittingMenu = "Welcome to the ship fitting system mark VII.";
const std::string kInstallFromStation = "2\n";

TEST_F(ShipFittingTest, AStoredMiningLaserIsInstalledWhileALaserBankIsFree) {
    station().storage = {item(kMiningLaser, 3, "Weapon", 10.0f)};
    fitting(kInstallFromStation + "0\n" + kInstallFromStation + "0\n" + kInstallFromStation + "0\n4\n");
    EXPECT_EQ(g_player.ULB, 2);
    ASSERT_EQ(g_player.laserHardpoints.size(), 2u);
    for (const LaserHardpoint& bank : g_player.laserHardpoints) {
        EXPECT_EQ(bank.weapon.weaponId, kMiningLaser);
        EXPECT_EQ(bank.type, "mining laser");
    }
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{1})) << "the third found no free bank";
    const std::string printed = takeConsole();
    const std::string installed =
        "Installing your selected weapon onto your ship...\n" + nothingMore() + kFittingMenu;
    EXPECT_NE(printed.find(">\n\n" + installed), std::string::npos) << printed;
    EXPECT_NE(printed.find(installed, printed.find(installed) + 1), std::string::npos) << printed;
    EXPECT_NE(
        printed.find(">\n\nYour ship does not have enough open laser hardpoints to install this weapon.  "
                     "Please uninstall a weapon and try again.\n" +
                     nothingMore() + kFittingMenu),
        std::string::npos)
        << printed;

    // The last unit installed takes the entry away.
    g_player.laserHardpoints[1] = LaserHardpoint(1, "laser");
    g_player.setULB(1);
    fitting(kInstallFromStation + "0\n4\n");
    EXPECT_TRUE(station().storage.empty());
    EXPECT_EQ(g_player.ULB, 2);
}

TEST_F(ShipFittingTest, TheChooserTakesOnlyTheStoredWeaponsItListsForTheShipsClass) {
    StoredItem ship = item(kHullId, 1, "Ship", 300.0f);
    ship.isShip = true;
    // An ore that bears a mining laser's id, a stored ship, a laser for another class and one to fit.
    station().storage = {item(kMiningLaser, 5, "Ore", 1.0f), ship, item(kDestroyerLaser, 1, "Weapon", 12.0f),
                         item(kMiningLaser, 1, "Weapon", 10.0f)};
    const std::string list =
        "Please choose from the following weapons location on this station or use '-1' to exit:\n"
        "3) Basic Mining Laser\n>\n\n";
    const std::string unsupported =
        "You have chosen to install a weapon that your ship cannot support.  Exiting this menu.\n";
    struct Case {
        std::string typed;
        int chosen;
        std::string after;
    };
    for (const Case& c :
         {Case{"3", 3, ""}, Case{"2", -1, unsupported}, Case{"0", -1, message(5)}, Case{"1", -1, message(5)},
          Case{"4", -1, message(5)}, Case{"-1", -1, message(5)}, Case{"x", -1, message(5)}}) {
        setInput(c.typed + "\n");
        EXPECT_EQ(chooseStationWeaponToInstall(station(), "Frigate"), c.chosen) << c.typed;
        EXPECT_EQ(takeConsole(), list + c.after) << c.typed;
    }

    // Refused in the fitting system, nothing is installed or taken.
    fitting(kInstallFromStation + "2\n" + kInstallFromStation + "0\n4\n");
    EXPECT_EQ(g_player.ULB, 0);
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{5, 1, 1, 1}));
    EXPECT_NE(takeConsole().find(unsupported + nothingMore() + kFittingMenu), std::string::npos);
}

TEST_F(ShipFittingTest, OtherWeaponsAndActionsAreAnsweredWithTheNothingMoreText) {
    station().storage = {item(kLaser, 1, "Weapon", 6.0f)};
    struct Case {
        std::string typed;
        std::string answer;
    };
    const std::string leaving = "Invalid options has been chosen, exiting the fitting system...\n";
    for (const Case& c : {Case{"1\n", message(2001)}, Case{"3\n", nothingMore()},
                          // An ordinary laser: the text for the weapon, then the one after every install.
                          Case{kInstallFromStation + "0\n", nothingMore() + nothingMore()},
                          Case{kInstallFromStation + "-1\n", message(5) + nothingMore()}}) {
        fitting(c.typed + "4\n");
        const std::string printed = takeConsole();
        EXPECT_NE(printed.find(">\n\n" + c.answer + kFittingMenu), std::string::npos) << c.typed << printed;
    }
    EXPECT_EQ(g_player.ULB, 0);
    EXPECT_EQ(amountsOf(station().storage), (std::vector<int>{1}));

    for (const std::string typed : {"7\n", "x\n", "0\n"}) {
        fitting(typed);
        EXPECT_TRUE(takeConsole().ends_with("4) Leave\n>\n\n" + leaving)) << typed;
    }
}

TEST_F(ShipFittingTest, TheListingShowsKeptShipsByTheirHullAndItemsWithTheirCount) {
    setInput("");
    showStorageContents(station());
    EXPECT_EQ(takeConsole(), "You do not have any items stored on this station\n" + kPause);

    StoredItem ship = item(kHullId, 1, "Ship", 300.0f);
    ship.isShip = true;
    ship.setSID(kHullId);
    ship.setName("Wanderer");
    ship.stats.HPoints = 12.0f;
    station().storage = {item(31, 3, "Ore", 1.0f), ship, item(201, 1, "Equipment", 25.0f),
                         item(1, 2, "PShield", 5.0f), item(kLaser, 2, "Weapon", 6.0f)};
    showStorageContents(station());
    EXPECT_EQ(takeConsole(),
              "Contents of Cargohold: \n"
              "Ferrite Rock\nNumber of items stored: 3\n"
              "Arcon\nMax Shield: 80.00\nMax Armor: 70.00\nMax Hull: 110.00\n"
              "Basic Clone\nNumber of items stored: 1\n"
              "Low-Tech Phaser Array\nNumber of items stored: 2\n" +
                  kPause);
}

}  // namespace
