// The emporium's buying side: the catalogues and the ids they accept, the ship-class warning, the
// item cards and their confirmation, and whole trips through the buy menu.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/game_world.h"
#include "model/globals.h"
#include "station/emporium.h"
#include "station/emporium_catalogues.h"
#include "station/item_card.h"
#include "station_fixture.h"
#include "support/logged_reports.h"

namespace {

// The fixture adds nothing of its own, so each case runs on the station set-up alone. The cases
// share one pattern: script the answers with setInput, call the function, then compare its return
// value and the text from takeConsole. Whatever a function asks must be answered by that script,
// in the order of its questions.
class EmporiumTest : public StationTest {};

// An id the filter does not list is replaced by the first id of the catalogue rather than asked
// for again, so a caller still gets an item to show.
TEST_F(EmporiumTest, ACatalogueTakesTheIdsItListsAndFallsBackToItsFirstId) {
    struct Case {
        const char* list;
        std::function<int(int)> choose;
        int filter;
        int typed;
        int chosen;
    };
    const auto lasers = chooseLaserFromCatalogue;
    const auto missiles = chooseMissileFromCatalogue;
    const auto bombs = chooseBombFromCatalogue;
    // The same id can pass under one filter and fail under another: laser 901 is taken under
    // filter 3, while filter 9 replaces it with 902. Zero is no fallback case, since it comes back
    // as 0 without a refusal.
    for (const Case& c : {
             Case{"lasers", lasers, 3, 18, 18},
             Case{"lasers", lasers, 3, 19, 1},
             Case{"lasers", lasers, 3, 901, 901},
             Case{"lasers", lasers, 8, 30, 30},
             Case{"lasers", lasers, 9, 903, 903},
             Case{"lasers", lasers, 9, 901, 902},
             Case{"lasers", lasers, 9, 5, 902},
             Case{"lasers", lasers, 1, 0, 0},
             Case{"missiles", missiles, 1, 37, 37},
             Case{"missiles", missiles, 1, 38, 31},
             Case{"missiles", missiles, 9, 87, 87},
             Case{"missiles", missiles, 9, 88, 31},
             Case{"bombs", bombs, 6, 121, 121},
             Case{"bombs", bombs, 6, 122, 102},
             Case{"bombs", bombs, 8, 125, 125},
             Case{"bombs", bombs, 9, 101, 102},
         }) {
        setInput(std::to_string(c.typed) + "\n");
        EXPECT_EQ(c.choose(c.filter), c.chosen) << c.list << " filter " << c.filter << " typed " << c.typed;
        // A replaced id is the sign of a refusal, so comparing the two numbers tells whether
        // message 5 must follow the prompt. The check works both ways: an accepted id must not
        // draw the message.
        const bool refused = c.chosen != c.typed;
        EXPECT_EQ(takeConsole().ends_with("> \n\n" + message(5)), refused) << c.list << " " << c.typed;
    }
    // Ships are checked by the returned id alone. Under filter 2 the id 10 is taken, while 11
    // falls back to 6.
    for (const Case& c : {Case{"ships", chooseShipFromCatalogue, 9, 203, 203},
                          Case{"ships", chooseShipFromCatalogue, 9, 5, 201},
                          Case{"ships", chooseShipFromCatalogue, 2, 10, 10},
                          Case{"ships", chooseShipFromCatalogue, 2, 11, 6}}) {
        setInput(std::to_string(c.typed) + "\n");
        EXPECT_EQ(c.choose(c.filter), c.chosen) << "class " << c.filter << " typed " << c.typed;
    }
}

TEST_F(EmporiumTest, TheCataloguesListTheSectionsOfTheFilterAndSkipIdsWithoutARow) {
    // Filter 9 lists the mining lasers 902 and 903 and no combat section. The whole output is
    // compared, so an extra section would fail here as well.
    setInput("0\n");
    chooseLaserFromCatalogue(9);
    EXPECT_EQ(takeConsole(),
              message(1) + message(2036) +
                  "\nMining Lasers:\n\n902) Prospector Mining Laser\n903) Deep Core Mining Laser\n"
                  "\n> \n\n");

    // The row is deleted in this case's own copy of the data file, so other cases still find laser
    // 3.
    runOnDataDatabase("DELETE FROM Weapon_Data WHERE ID = 3;");
    setInput("0\n");
    chooseLaserFromCatalogue(1);
    const std::string lasers = takeConsole();
    EXPECT_NE(lasers.find("Frigate Class Lasers:\n\n1) Low-Tech Phaser Array\n2) Ion-Particle Blaster\n"),
              std::string::npos)
        << lasers;
    // The search matches any id that ends in 3, such as 13 or 903, so it only works with a filter
    // whose list holds none of those.
    EXPECT_EQ(lasers.find("3) "), std::string::npos) << "the missing row is reported to the log, not listed";
    EXPECT_NE(lasers.find("4) 50mm Omega Cannon Prototype\n"), std::string::npos);
    EXPECT_TRUE(lasers.ends_with("\nNon-mining-barge mining lasers\n\n901) Basic Mining Laser\n> \n\n"));
    // Filter 1 ends the combat sections at the frigates, so the next class's heading must not
    // appear.
    EXPECT_EQ(lasers.find("Destroyer"), std::string::npos);

    setInput("0\n");
    chooseBombFromCatalogue(6);
    const std::string bombs = takeConsole();
    // A class without a bomb still gets its section, with a line saying so, and that line comes
    // before the prompt.
    EXPECT_NE(bombs.find("121) Firestorm Payload\n\nNo weapons currently available for this class\n\n> "),
              std::string::npos)
        << bombs;
    // Filter 6 stops below the titans, so their section is left out altogether instead of being
    // shown as empty.
    EXPECT_EQ(bombs.find("Titan"), std::string::npos);

    setInput("0\n");
    chooseMissileFromCatalogue(8);
    EXPECT_TRUE(takeConsole().ends_with("101) Oblivion Torpedo\n> \n\n")) << "no empty line after the titans";

    setInput("0\n");
    chooseShipFromCatalogue(kMiningBargeClass);
    EXPECT_TRUE(takeConsole().starts_with(message(1) + message(2036) + "\nMining Barges:\n\n201) "));
}

// The choices that warn are joined into one string of digits and compared with the expected one,
// so a missing warning and a surplus one both show in the failure. Choice 7 is left out because it
// stands for no class.
TEST_F(EmporiumTest, APilotIsWarnedAboutTheClassesAboveTheirOwn) {
    struct Case {
        std::string shipClass;
        std::string warned;  // the choices 1-6, 8 and 9 that draw the warning
    };
    // A frigate pilot is warned from 2 upwards, a mothership pilot only at 8 and 9. A mining barge
    // pilot is warned at each choice but 9, their own class. The name "Battle Cruiser", with a
    // space, matches no class and so draws no warning.
    for (const Case& c : {Case{"Frigate", "2345689"}, Case{"Destroyer", "345689"}, Case{"Cruiser", "45689"},
                          Case{"Battlecruiser", "5689"}, Case{"Battleship", "689"}, Case{"Mothership", "89"},
                          Case{"Mining Barge", "1234568"}, Case{"Titan", ""}, Case{"Battle Cruiser", ""}}) {
        std::string warned;
        for (int choice : {1, 2, 3, 4, 5, 6, 8, 9}) {
            if (classChoiceDrawsWarning(c.shipClass, choice)) {
                warned += std::to_string(choice);
            }
        }
        EXPECT_EQ(warned, c.warned) << c.shipClass;
    }
}

TEST_F(EmporiumTest, TheWarningAsksAgainUntilTheChoiceIsConfirmed) {
    // Choice 2 is declined with n, then typed again and confirmed with Y. A declined warning leads
    // back to the class menu, which is why the 2 has to be given twice.
    setInput("2\nn\n2\nY\n");
    EXPECT_EQ(chooseShipClassFilter("Frigate"), 2);
    const std::string printed = takeConsole();
    const std::string question = catalogueMessage(2026) + " (Y/y)es or (N/n)o\n>";
    const std::size_t first = printed.find(question);
    ASSERT_NE(first, std::string::npos) << printed;
    // The search starts at the first question, so the menu text found is the one printed after the
    // refusal and not the opening one.
    EXPECT_NE(printed.find(message(2027), first), std::string::npos) << "the class menu shows again";

    // 7, a number past the menu and a word are treated alike: message 2025 is printed and the
    // caller is sent back to the station menu, without a second try.
    for (const std::string typed : {"7\n", "11\n", "x\n"}) {
        setInput(typed);
        EXPECT_EQ(chooseShipClassFilter("Frigate"), kBackToStationMenu) << typed;
        EXPECT_NE(takeConsole().find(">\n" + message(2025)), std::string::npos);
    }
    // A barge pilot choosing barges gets no warning, so the script holds no yes or no.
    setInput("9\n");
    EXPECT_EQ(chooseShipClassFilter("Mining Barge"), 9);
}

class ItemCardTest : public EmporiumTest {
  protected:
    // The large holdings let the cards reach their question, because a player who cannot pay is
    // refused. A case about missing resources has to lower them itself.
    void SetUp() override {
        EmporiumTest::SetUp();
        setEveryResource(100000);
    }
};

TEST_F(ItemCardTest, AWeaponCardShowsItsFiguresAndItsPriceAtThisStation) {
    // The odd amounts show that prices are truncated after the station's multiplier of 1.5: 101
    // Xarn becomes 151.5 and is shown as 151, and 7 Nuclear Waste becomes 10.5 and is shown as 10.
    // Resources that cost zero get no line on the card.
    putWeapon(1, "Test Phaser", {101, 20, 0, 30, 10, 0, 0, 7}, 6.0f);
    const Station& station = addKnownStation("Vega Alpha", "Earth Alliance", 1.5f);
    setInput("1\n");
    EXPECT_TRUE(showItemAndConfirmPurchase(1, g_player, station, "Weapon", "laser"));
    EXPECT_EQ(takeConsole(),
              "Test Phaser\n\nDescription:\nA test weapon.\n\nRequired Ship Class: Frigate\n"
              "Minimum Damage: 6.00\nMaximum Damage: 12.00\n"
              "Minimum Targeting Distance: 1\nMinimum Optimum Targeting Distance: 2\n"
              "Maximum Optimum Targeting Distance: 3\nMaximum Targeting Distance: 4\n"
              "Technology Level: 2\n\nResource Cost: \n\n"
              "Xarn:\t\t\t151\nRubies:\t\t30\nDraconic:\t\t45\nLithium:\t\t15\nNuclear Waste: 10\n\n"
              "Do you want to purchase this weapon?\n1) Yes\n2) No\n>\n\n");
}

// One and the same row is shown under three keywords, so the differences between the cards come
// from the keyword and not from the data.
TEST_F(ItemCardTest, EachWeaponKindShowsItsOwnFigures) {
    putWeapon(1, "Test Weapon", {100, 0, 0, 0, 0, 0, 0, 0}, 6.0f);
    const Station& station = addKnownStation("Vega Alpha");
    struct Case {
        std::string keyword;
        std::string figures;
    };
    // The bytes C2 B2 are the UTF-8 form of the superscript two. The slash after them also ends
    // the hex escape, which would otherwise take in any hex digit that followed.
    for (const Case& c : {
             Case{"missile", "Minimum Damage: 6.00\nMaximum Damage: 12.00\nMaximum Targeting Distance: 4\n"},
             Case{"bomb", "Minimum Damage: 6.00\nMaximum Damage: 12.00\nWeight: 150.00\n"},
             Case{"mining laser",
                  "Mining Cycle Length: 4 seconds\nOre Extraction: 3.00 sg\xC2\xB2/per Cycle\n"
                  "Minimum Targeting Distance: 1\nMaximum Targeting Distance: 4\n"},
         }) {
        setInput("2\n");
        EXPECT_FALSE(showItemAndConfirmPurchase(1, g_player, station, "Weapon", c.keyword));
        // The lines before and after the figures are part of the searched text, so a figure too
        // many between them fails the case too.
        EXPECT_NE(takeConsole().find("Required Ship Class: Frigate\n" + c.figures + "Technology Level: 2\n"),
                  std::string::npos)
            << c.keyword;
    }
}

TEST_F(ItemCardTest, AShipCardAndAnEquipmentCardShowTheirOwnFigures) {
    // A ship has six prices, with no Lithium or Nuclear Waste among them. The last one is
    // therefore Plutonium, shown as 10.
    putShip(1, "Test Hull", {1000, 0, 50, 0, 0, 10}, 300.0f);
    const Station& station = addKnownStation("Vega Alpha");
    setInput("1\n");
    EXPECT_TRUE(showItemAndConfirmPurchase(1, g_player, station, "Ship", ""));
    EXPECT_EQ(takeConsole(),
              "Test Hull\nDescription:\nA test hull.\nShip Class: Frigate\nMaximum Shield Capacity: 80.00\n"
              "Armor Strength: 70.00\nMaximum Hull Integrity: 110.00\nTotal Hardpoint Locations: 4\n"
              "Laser Hardpoint Locations: 2\nMissile Hardpoint Locations: 1\nBomb Holds: 1\n"
              "Railgun Hardpoint Locations: 0\nHeavy Weapons Bays: 0\nMovement Initiative: 6\n"
              "Technology Level: 1\n\nResource Cost: \n\n"
              "Xarn:\t\t\t1000\nDiamonds:\t\t50\nPlutonium:\t\t10\n"
              "Do you want to purchase this weapon?\n1) Yes\n2) No\n>\n\n");

    // Equipment adds a quarter to its Xarn: 301 costs 376.
    putEquipment(201, "Test Clone", {301, 80, 0, 0, 0, 0, 0, 0}, 25.0f);
    // A quarter of 301 is 75.25, and the fraction is dropped, which gives 301 + 75 = 376. The tax
    // falls on Xarn alone: the Rubies stay at 80, where a taxed amount would be 100.
    setInput("1\n");
    EXPECT_TRUE(showItemAndConfirmPurchase(201, g_player, station, "Equipment", "Clone"));
    EXPECT_EQ(takeConsole(),
              "Test Clone\nDescription:\nA test item.\nXarn:\t\t\t376\nRubies:\t\t80\n"
              "Do you want to purchase this item?\n1) Yes\n2) No\n>\n\n");
}

TEST_F(ItemCardTest, ThePlayerMustHoldEveryCostAndAnswerOneOrTwo) {
    putWeapon(1, "Test Phaser", {150, 0, 20, 40, 30, 0, 0, 0}, 6.0f);
    const Station& station = addKnownStation("Vega Alpha");
    // The fixture's large holdings are cleared first, so the amounts below are all the player has.
    // Each equals its cost except Lithium, which is one short of 30.
    setEveryResource(0);
    g_player.Xarn = 150;
    g_player.Diamonds = 20;
    g_player.Draconic = 40;
    g_player.Lithium = 29;
    setInput("1\n");
    EXPECT_FALSE(showItemAndConfirmPurchase(1, g_player, station, "Weapon", "laser"));
    EXPECT_TRUE(takeConsole().ends_with("\nYou do not have enough resources to purchase this item.\n"));

    // With the thirtieth Lithium each cost is met exactly, and that is enough for the card to ask.
    g_player.Lithium = 30;
    // Neither 3 nor the word yes is an answer: each draws message 12 and the question again, until
    // 2 declines.
    setInput("3\nyes\n2\n");
    EXPECT_FALSE(showItemAndConfirmPurchase(1, g_player, station, "Weapon", "laser"));
    const std::string asked = "Do you want to purchase this weapon?\n1) Yes\n2) No\n>\n\n";
    EXPECT_TRUE(takeConsole().ends_with(asked + message(12) + asked + message(12) + asked));
}

TEST_F(ItemCardTest, AnItemWithoutADataRowIsNotSold) {
    const Station& station = addKnownStation("Vega Alpha");
    for (const auto& [id, category] : {std::pair{902, "Equipment"}, std::pair{777, "Weapon"},
                                       std::pair{99, "Ship"}, std::pair{0, "Weapon"}}) {
        setInput("1\n");
        EXPECT_FALSE(showItemAndConfirmPurchase(id, g_player, station, category, ""));
        EXPECT_TRUE(takeConsole().ends_with("We currently do not have any items of this type.\n"))
            << category << id;
    }
    // The card is asked only for rows the data file should hold: their absence is a fault.
    const std::vector<LoggedReport> reports = loggedReports();
    // Four requests leave three reports, so one of them is turned away without a log entry. The
    // assertion guards the count before the loop looks at the codes.
    ASSERT_EQ(reports.size(), 3u);
    for (const LoggedReport& report : reports) {
        EXPECT_EQ(report.code, "SQL Code 8");
    }
}

// The modules share the weapons' ids and most of those have no equipment row, which the data file
// is right not to have: such a module is not in stock, and that is no fault worth a log entry.
TEST_F(EmporiumTest, AModuleWithoutEquipmentOfItsIdIsNotInStockAndNothingIsLogged) {
    Station& station = addKnownStation("Vega Alpha");
    // A Titan pilot is warned about no class, so the scripts below need no answer to a warning.
    g_player.setClass("Titan");
    setEveryResource(100000);
    const std::string notInStock = "\nWe currently do not have any items of this type.\n" + message(1);
    struct Case {
        const char* what;
        std::string typed;  // after "3) Modules": the class filter, the weapon class, the id
    };
    // In the last case 5 is not on the barge's laser list, so the catalogue falls back to 902, and
    // it is that id which has no equipment row.
    for (const Case& c :
         {Case{"a Mothership laser", "6\n1\n27\n"}, Case{"a Battleship bomb", "6\n3\n119\n"},
          Case{"the basic mining laser", "1\n1\n901\n"}, Case{"the barge's fallback", "9\n1\n5\n"}}) {
        setInput("3\n" + c.typed + "6\n4\n");
        g_world.runEmporiumBuyMenu(station);
        const std::string printed = takeConsole();
        EXPECT_NE(printed.find(notInStock), std::string::npos) << c.what << printed;
        EXPECT_EQ(printed.find("\n0\n"), std::string::npos) << c.what << ": no report's line";
    }
    // Checked once after the four trips, this covers them all: any one of them writing to the log
    // would fail it.
    EXPECT_FALSE(logWritten());

    // An id the equipment table holds shows its card.
    setInput("3\n6\n1\n5\n2\n6\n4\n");
    g_world.runEmporiumBuyMenu(station);
    EXPECT_NE(takeConsole().find("Do you want to purchase this item?\n"), std::string::npos);
    EXPECT_TRUE(station.storage.empty());
    EXPECT_FALSE(logWritten());
}

}  // namespace
