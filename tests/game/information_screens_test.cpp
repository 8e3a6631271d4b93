// The information database: its menu and the eight read-only screens.

#include <gtest/gtest.h>

#include <string>

#include "game/information_screens.h"
#include "model/globals.h"
#include "play_fixture.h"

namespace {

// Feeds scripted input to the information database and compares the text it prints with expected
// strings. SetUp gives the global player a fixed identity and hull; a case then changes g_player
// or g_world and opens a screen, usually through showScreen. That helper types the screen number
// and then 9, checks that the menu stands before and after the screen, and returns what lies
// between. Console text and input are shared state, so showScreen discards older output before it
// queues its own keys. Expected texts are mostly whole screens, so a changed tab, blank line or
// pause fails a case.
const std::string kMenu =
    "Select one of the following options:\n"
    "1) Basic Player Information\n"
    "2) Basic Player Ship Information\n"
    "3) Detailed Player Information\n"
    "4) Detailed Ship Information\n"
    "5) Relationships\n"
    "6) Active Missions\n"
    "7) Inactive Missions\n"
    "8) Player Assets\n"
    "9) Leave Information Database\n"
    ">";
// The values are those SetUp gives the player, except the rank, which SetUp leaves alone; change
// the two together. The text has no pause at its end because the detailed player screen continues
// straight after it.
const std::string kPlayerStatus =
    "Player Status Information:\n"
    "Name:\t\t\t\t\tTester\n"
    "Rank:\t\t\t\t\tPrivate\n"
    "C.E. Level:\t\t\t\t1\n"
    "CEXP:\t\t\t\t\t250\n"
    "CXP to Next Level:\t\t\t4599\n";

// Row ids of two hulls in the built data file. The expected texts rely on their names and maxima
// there: Arcon 80 shield, 70 armor and 110 hull, Osprey 70, 60 and 100.
constexpr int kArcon = 1;
constexpr int kOsprey = 2;

class InformationScreensTest : public PlayTest {
  protected:
    // The base set-up has to run first, since it puts the start-up state in place and would
    // otherwise undo the values given here. If the hull cannot be loaded, the fatal assertion
    // keeps the test body from running with a half-built player.
    void SetUp() override {
        PlayTest::SetUp();
        g_player.setName("Tester");
        g_player.CEXPLvl = 1;
        g_player.CEXP = 250;
        g_player.CEXPTNL = 4599;
        ASSERT_TRUE(g_player.initFromShipData(kArcon));
    }

    // Opens the screen, then leaves the database; returns what the screen printed.
    std::string showScreen(int screen) {
        // Drops what earlier calls or set-up printed, so the text taken below starts with the menu
        // and a case can open several screens in a row.
        takeConsole();
        // Screen 2 becomes the input "2\n9\n". Without the 9 the menu loop would have no order to
        // leave after the screen.
        setInput(std::to_string(screen) + "\n9\n");
        showInformationDatabase(g_world);
        std::string shown = takeConsole();
        EXPECT_EQ(shown.rfind(kMenu, 0), 0u) << shown;
        EXPECT_EQ(shown.substr(shown.size() - kMenu.size()), kMenu) << shown;
        // Two menus are printed, one before the screen and one before the 9 is read. Starting one
        // menu length in and taking the total less two menu lengths leaves just the screen with
        // its pauses.
        return shown.substr(kMenu.size(), shown.size() - 2 * kMenu.size());
    }

    // Builds a mission whose rewards are all different numbers, so a screen that swapped two
    // fields would not match. The type is the parameter because it decides which main reward the
    // active screen shows.
    static Mission makeMission(const std::string& type) {
        Mission mission;
        mission.Name = "Clear the Lanes";
        mission.Type = type;
        // State 2 is the one printed as "Completed" in kMissionOutline.
        mission.Mission_State = 2;
        mission.Duration = 12;
        mission.Difficulty = "Hard";
        mission.CBE_Lvl_Req = 3;
        mission.Ship_Class_Req = "Destroyer";
        mission.Item_Req = "No Information";
        mission.Locale_Sector = "Sector 9";
        mission.Locale_System = "Thule";
        mission.Target_Name = "Vesk";
        mission.Target_Ship_Class = "Cruiser";
        // Bounty and Xarn are both filled whatever the type, so a screen showing the wrong one of
        // them prints 900 where 1500 belongs, or the reverse.
        mission.Bounty = 900;
        mission.Xarn_Reward = 1500;
        mission.Ruby_Reward = 1;
        mission.Diamond_Reward = 2;
        mission.Draconic_Reward = 3;
        mission.Lithium_Reward = 4;
        mission.Platinum_Reward = 5;
        mission.Uranium_Reward = 6;
        mission.Plutonium_Reward = 7;
        mission.Nuclear_Waste_Reward = 8;
        mission.Item_Reward = "No Reward";
        return mission;
    }

    static const std::string kMissionOutline;
};

// Holds the part that the active and inactive screens share, up to the blank line after the
// target. It mirrors makeMission("Bounty") field by field, so a value changed there must be
// changed here as well.
const std::string InformationScreensTest::kMissionOutline =
    "Name:\t\t\t\tClear the Lanes\n"
    "Type:\t\t\t\tBounty\n"
    "State:\t\t\t\tCompleted\n"
    "Duration:\t\t\t12\n"
    "Difficulty:\t\t\tHard\n"
    "\n"
    "Mission Requirements:\n"
    "Required Level:\t\t\t3\n"
    "Required Ship Class:\t\tDestroyer\n"
    "Required Equipment:\t\tNo Information\n"
    "\n"
    "Mission Location/Target:\n"
    "Sector:\t\t\t\tSector 9\n"
    "System:\t\t\t\tThule\n"
    "Target Name:\t\t\tVesk\n"
    "Target Ship Class:\t\tCruiser\n"
    "\n";

// Four inputs give four menus. The 10 is out of range and "abc" is no number: both print message 5
// and then the first screen with its pause. The 0 prints nothing, so two menus stand side by side,
// and 9 leaves without further text.
TEST_F(InformationScreensTest, MenuFallsBackToTheFirstScreenAndZeroShowsNothing) {
    setInput("10\n0\nabc\n9\n");
    showInformationDatabase(g_world);
    EXPECT_EQ(console(), kMenu + message(5) + kPlayerStatus + kPause + kMenu + kMenu + message(5) +
                             kPlayerStatus + kPause + kMenu);
}

// Covers a partial, a full and an empty strength: 20 of 80 gives 25.00%, the untouched armor 70 of
// 70 gives 100.00%, and a hull whose maximum is also 0 must print 0.00% instead of the result of a
// division by zero.
TEST_F(InformationScreensTest, ShipScreenShowsEachStrengthAsAShareOfItsMaximum) {
    g_player.adjustSPoints(20.0f, "set");
    g_player.adjustHPoints(0.0f, "set");
    g_player.adjustMHPoints(0.0f, "set");
    EXPECT_EQ(showScreen(2),
              "Player Ship Information:\n"
              "Name:\t\t\t\tArcon\n"
              "Class:\t\t\t\tFrigate\n"
              "Shield Strength:\t\t25.00% (20.00 / 80.00)\n"
              "Armor Strength:\t\t\t100.00% (70.00 / 70.00)\n"
              "Hull Strength:\t\t\t0.00% (0.00 / 0.00)\n" +
                  kPause);
}

// The exact shares end in a 5 at the third decimal, for example 23 / 160 = 14.375% and 47 / 160 =
// 29.375%. The tiny error of the division therefore decides the last printed digit, 14.38 for the
// first and 29.37 for the second, and a calculation in another precision would show up here.
TEST_F(InformationScreensTest, StrengthSharesAreWorkedOutInSinglePrecision) {
    for (const SinglePrecisionShare& c : kSinglePrecisionShares) {
        // Each pair sets the maximum before the points, so the points never stand above their
        // maximum on the way.
        g_player.adjustMSPoints(c.maximum, "set");
        g_player.adjustSPoints(c.current, "set");
        g_player.adjustMAPoints(c.maximum, "set");
        g_player.adjustAPoints(c.current, "set");
        g_player.adjustMHPoints(c.maximum, "set");
        g_player.adjustHPoints(c.current, "set");
        const std::string shown = showScreen(2);
        // The same share must appear for all three strengths. The line end is part of the search
        // text, so extra characters after the share fail too.
        for (const char* label : {"Shield Strength:\t\t", "Armor Strength:\t\t\t", "Hull Strength:\t\t\t"}) {
            EXPECT_NE(shown.find(label + std::string(c.shown) + "\n"), std::string::npos) << shown;
        }
    }
}

// The values differ within the kill list and within the resource list, which makes two swapped
// lines visible. The screen opens with the same text as screen 1 but has a single pause, at the
// very end.
TEST_F(InformationScreensTest, DetailedPlayerScreenListsKillsAndResourcesInScreenOrder) {
    g_player.FKills = 1;
    g_player.DKills = 2;
    g_player.CKills = 3;
    g_player.BCKills = 4;
    g_player.BKills = 5;
    g_player.MKills = 6;
    g_player.TKills = 7;
    g_player.Xarn = 200;
    g_player.Rubies = 120;
    g_player.Diamonds = 100;
    g_player.Draconic = 90;
    g_player.Lithium = 160;
    g_player.Platinum = 3;
    g_player.Uranium = 40;
    g_player.Plutonium = 25;
    g_player.Nuclear_Waste = 10;
    EXPECT_EQ(showScreen(3), kPlayerStatus +
                                 "\n"
                                 "Player Kill Record:\n"
                                 "Frigate Kills:\t\t\t\t1\n"
                                 "Destroyer Kills:\t\t\t2\n"
                                 "Cruiser Kills:\t\t\t\t3\n"
                                 "B. Cruiser Kills:\t\t\t4\n"
                                 "Battleship Kills:\t\t\t5\n"
                                 "Mothership Kills:\t\t\t6\n"
                                 "Titan Kills:\t\t\t\t7\n"
                                 "\n"
                                 "Player Resources:\n"
                                 "Xarn:\t\t\t\t\t200\n"
                                 "Rubies:\t\t\t\t\t120\n"
                                 "Diamonds:\t\t\t\t100\n"
                                 "Draconic:\t\t\t\t90\n"
                                 "Lithium:\t\t\t\t160\n"
                                 "Platinum:\t\t\t\t3\n"
                                 "Uranium:\t\t\t\t40\n"
                                 "Plutonium:\t\t\t\t25\n"
                                 "Nuclear Waste:\t\t\t\t10\n" +
                                 kPause);
}

TEST_F(InformationScreensTest, DetailedShipScreenListsInstalledWeaponsAndTheCargo) {
    // Goes through the normal installation, which also keeps the used counts: the screen then
    // reports 1 of 2 laser banks, 1 of 1 missile turrets and 1 of 1 bomb holds.
    ASSERT_TRUE(g_player.installWeapon(1, "laser"));
    ASSERT_TRUE(g_player.installWeapon(31, "missile"));
    ASSERT_TRUE(g_player.installWeapon(102, "bomb"));
    // A railgun and a heavy weapon the hull has no room for, as a loaded ship could carry them.
    RailHardpoint rail(0, "rail");
    rail.weapon.name = "Mass Driver";
    rail.weapon.minDamage = 20;
    rail.weapon.maxDamage = 40;
    // The four limits are all different because the screen mixes them in one line, each range
    // followed by its optimum in brackets: 5(10)-90(60).
    rail.weapon.minRange = 5;
    rail.weapon.minOptimum = 10;
    rail.weapon.maxRange = 90;
    rail.weapon.maxOptimum = 60;
    rail.weapon.damageType = "piercing2";
    rail.weapon.requiredClass = "Cruiser";
    rail.weapon.techLevel = 4;
    g_player.railHardpoints.push_back(rail);
    HeavyHardpoint heavy(0, "heavy");
    // Copies the finished railgun values, so this must come after all of them are set; only the
    // name differs. The heavy weapon screen prints the four limits twice, as damage intensity and
    // as range.
    heavy.weapon = rail.weapon;
    heavy.weapon.name = "Siege Lance";
    g_player.heavyHardpoints.push_back(heavy);
    // Pushing a hardpoint does not touch the counts the screen prints. With these two set by hand
    // the heavy bays read 1 out of 1, while the railgun mounts stay at 0 out of 0 and still list
    // their weapon.
    g_player.HWB = 1;
    g_player.UHWB = 1;

    // A ship in the hold is shown by its three maxima, where the other listed items show the
    // number stored.
    StoredItem ship = StoredItem::initWithType(kOsprey, 1, "Ship", 280.0f, true);
    ship.stats.SID = kOsprey;
    g_player.cargoHold.push_back(ship);
    // The type picks the table in which the id is looked up: 31 is Ferrite Rock as ore but was a
    // missile weapon above, and 2 is Rubies as a resource but Osprey as a ship.
    g_player.cargoHold.push_back(StoredItem::initWithType(31, 5, "Ore", 1.0f, false));
    g_player.cargoHold.push_back(StoredItem::initWithType(2, 3, "Resource", 1.0f, false));
    g_player.cargoHold.push_back(StoredItem::initWithType(1, 1, "Weapon", 6.0f, false));
    g_player.cargoHold.push_back(StoredItem::initWithType(101, 2, "Equipment", 40.0f, false));
    // The clone adds no line to the expected cargo list, which ends with the Flak Battery.
    g_player.cargoHold.push_back(StoredItem::initWithType(201, 1, "Clone", 25.0f, false));

    // Ship data, each of the five weapon groups and the cargo end with their own pause. Missiles
    // print a single range and bombs a weight in place of the four limits that the other groups
    // show.
    EXPECT_EQ(showScreen(4),
              "Player Ship Information:\n"
              "Name:\t\t\t\tArcon\n"
              "Class:\t\t\t\tFrigate\n"
              "Shield Strength:\t\t100.00% (80.00 / 80.00)\n"
              "Armor Strength:\t\t\t100.00% (70.00 / 70.00)\n"
              "Hull Strength:\t\t\t100.00% (110.00 / 110.00)\n"
              "Movement Initiative:\t\t6\n"
              "\n" +
                  kPause +
                  "Weapon Information: \n"
                  "1 laser banks used out of 2 used.\n"
                  "\n"
                  "Installed laser weapons:\n"
                  "Name:\t\t\t\t\tLow-Tech Phaser Array\n"
                  "Damage:\t\t\t\t\t6-12\n"
                  "Range:\t\t\t\t\t0(0)-120(30) KM\n"
                  "Damage Type:\t\t\t\tnull\n"
                  "Class:\t\t\t\t\tFrigate\n"
                  "Technology Level:\t\t\t1\n"
                  "\n" +
                  kPause +
                  "1 missile turrets used out of 1 used.\n"
                  "\n"
                  "Installed missile weapons:\n"
                  "Name:\t\t\t\t\tCalamity Lite Standard\n"
                  "Damage:\t\t\t\t\t9-16\n"
                  "Range:\t\t\t\t\t200 KM\n"
                  "Damage Type:\t\t\t\tnull\n"
                  "Class:\t\t\t\t\tFrigate\n"
                  "Technology Level:\t\t\t1\n"
                  "\n" +
                  kPause +
                  "1 bomb holds used out of 1 used.\n"
                  "\n"
                  "Installed bomb weapons:\n"
                  "Name:\t\t\t\t\tDestructor\n"
                  "Damage:\t\t\t\t\t10-20\n"
                  "Weight:\t\t\t\t\t4000\n"
                  "Damage Type:\t\t\t\tnull\n"
                  "Class:\t\t\t\t\tFrigate\n"
                  "Technology Level:\t\t\t1\n"
                  "\n" +
                  kPause +
                  "0 railgun mounts used out of 0 used.\n"
                  "\n"
                  "Installed railgun weapons:\n"
                  "Name:\t\t\t\t\tMass Driver\n"
                  "Damage:\t\t\t\t\t20-40\n"
                  "Range:\t\t\t\t\t5(10)-90(60) KM\n"
                  "Damage Type:\t\t\t\tpiercing2\n"
                  "Class:\t\t\t\t\tCruiser\n"
                  "Technology Level:\t\t\t4\n"
                  "\n" +
                  kPause +
                  "1 heavy weapons bays used out of 1 used.\n"
                  "\n"
                  "Installed heavy weapons weapons:\n"
                  "Name:\t\t\t\t\tSiege Lance\n"
                  "Damage:\t\t\t\t\t20-40\n"
                  "Damage Intensity:\t\t\t5(10)-90(60)\n"
                  "Range:\t\t\t\t\t5(10)-90(60)\n"
                  "Damage Type:\t\t\t\tpiercing2\n"
                  "Class:\t\t\t\t\tCruiser\n"
                  "Technology Level:\t\t\t4\n"
                  "\n" +
                  kPause +
                  "Contents of Cargohold: \n"
                  "Osprey\n"
                  "Max Shield: 70.00\n"
                  "Max Armor: 60.00\n"
                  "Max Hull: 100.00\n"
                  "Ferrite Rock\n"
                  "Number of items stored: 5\n"
                  "Rubies\n"
                  "Number of items stored: 3\n"
                  "Low-Tech Phaser Array\n"
                  "Number of items stored: 1\n"
                  "Flak Battery\n"
                  "Number of items stored: 2\n" +
                  kPause);
    // Listing all these items, the clone included, must not write to the log.
    EXPECT_FALSE(logWritten());
}

// SetUp loads a hull but installs nothing, so the banks exist and are unused: 0 of 2. The weapon
// heading is still printed and is followed directly by the pause, while an empty hold gets a
// sentence of its own.
TEST_F(InformationScreensTest, EmptyHoldAndEmptyHardpointsAreSaidSo) {
    const std::string shown = showScreen(4);
    EXPECT_NE(shown.find("0 laser banks used out of 2 used.\n\nInstalled laser weapons:\n" + kPause),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Contents of Cargohold: \nYou do not have any items stored on this ship\n" + kPause),
              std::string::npos)
        << shown;
}

// The label is derived from the affinity, as addRelation is given only a name and a number: 80
// prints as Allies and -75 as Paranoid. Relations appear in the order they were added.
TEST_F(InformationScreensTest, RelationsShowTheirLabelAndAffinity) {
    EXPECT_EQ(showScreen(5), "Player Relations:\nPlayer has no relations\n" + kPause);
    g_player.addRelation("Earth Alliance", 80);
    g_player.addRelation("Sluikan Imperium", -75);
    EXPECT_EQ(showScreen(5),
              "Player Relations:\n"
              "Name:\t\tEarth Alliance\nAffinity:\tAllies (80)\n\n"
              "Name:\t\tSluikan Imperium\nAffinity:\tParanoid (-75)\n\n" +
                  kPause);
}

TEST_F(InformationScreensTest, ActiveMissionsShowTheirRewardsByType) {
    EXPECT_EQ(showScreen(6), "Player's Active Missions:\nPlayer has no active missions\n" + kPause);

    // These lines follow the main reward for both mission types; the equipment line prints the
    // stored Item_Reward text as it is.
    const std::string otherRewards =
        "Rubies:\t\t\t\t1\n"
        "Diamonds:\t\t\t2\n"
        "Draconic:\t\t\t3\n"
        "Lithium:\t\t\t4\n"
        "Platinum:\t\t\t5\n"
        "Uranium:\t\t\t6\n"
        "Plutonium:\t\t\t7\n"
        "Nuclear Waste:\t\t\t8\n"
        "Equipment:\t\t\tNo Reward\n";
    g_player.activeMissions.push_back(makeMission("Bounty"));
    g_player.activeMissions.push_back(makeMission("Mining"));
    std::string miningOutline = kMissionOutline;
    // Replaces the first "Bounty" in the outline, which is the one on the type line. The 6 is the
    // length of that word.
    miningOutline.replace(miningOutline.find("Bounty"), 6, "Mining");
    // A bounty mission shows its 900 and no Xarn line, a mining mission its 1500 Xarn and no
    // bounty line. The heading is printed once, but each mission ends with its own pause.
    EXPECT_EQ(showScreen(6), "Player's Active Missions:\n" + kMissionOutline +
                                 "Mission Rewards:\nBounty:\t\t\t\t900\n" + otherRewards + kPause +
                                 miningOutline + "Mission Rewards:\nXarn:\t\t\t\t1500\n" + otherRewards +
                                 kPause);
}

TEST_F(InformationScreensTest, InactiveMissionsShowNoRewards) {
    EXPECT_EQ(showScreen(7), "Player's Inactive Missions:\nPlayer has no active missions\n" + kPause);
    g_player.completedMissions.push_back(makeMission("Bounty"));
    // Completed missions print the shared outline and one more blank line where the active screen
    // would put the rewards.
    EXPECT_EQ(showScreen(7), "Player's Inactive Missions:\n" + kMissionOutline + "\n" + kPause);
}

TEST_F(InformationScreensTest, AssetsListEveryStoredItemUnderItsStation) {
    EXPECT_EQ(showScreen(8), "Player Assets and Location\nPlayer has not visited any stations\n" + kPause);

    // Stations now exist but hold nothing, which gives a different sentence from the one for a
    // world without stations.
    g_world.stations.resize(2);
    g_world.stations[0].Name = "Avalon Alpha";
    g_world.stations[1].Name = "Thule Chi";
    EXPECT_EQ(showScreen(8),
              "Player Assets and Location\nPlayer has no assets stored in any station inventory\n" + kPause);

    g_world.stations[0].addStoredItem(kOsprey, 1, true, "Ship", 280.0f);
    g_world.stations[0].addStoredItem(9, 40, false, "Resource", 1.0f);
    g_world.stations[1].addStoredItem(1, 2, false, "Weapon", 6.0f);
    g_world.stations[1].addStoredItem(201, 1, false, "Clone", 25.0f);
    // A clone bought at a station is stored under its category.
    g_world.stations[1].addStoredItem(202, 2, false, "Equipment", 25.0f);
    // Every stored item gets its own station heading and pause, so five items give five blocks.
    // The 40 units of resource 9 show the heading and pause without a name or count line.
    EXPECT_EQ(
        showScreen(8),
        "Player Assets and Location\n"
        "Avalon Alpha's Inventory:\nItem Name:\t\t\t\tOsprey\nNumber of Items:\t\t\t1\n\n" +
            kPause + "Avalon Alpha's Inventory:\n" + kPause +
            "Thule Chi's Inventory:\nItem Name:\t\t\t\tLow-Tech Phaser Array\nNumber of Items:\t\t\t2\n\n" +
            kPause + "Thule Chi's Inventory:\nItem Name:\t\t\t\tBasic Clone\nNumber of Items:\t\t\t1\n\n" +
            kPause + "Thule Chi's Inventory:\nItem Name:\t\t\t\tAdvanced Clone\nNumber of Items:\t\t\t2\n\n" +
            kPause);
}

}  // namespace
