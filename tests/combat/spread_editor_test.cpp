// The weapon spread editor: creating a spread weapon card by weapon card, the refusals of its
// menus, deleting a spread, and the limits of the spread numbers a ship may use.

#include <gtest/gtest.h>

#include <string>

#include "combat/spread_editor.h"
#include "combat_fixture.h"
#include "platform/console.h"

namespace {

// The expected texts are compared character by character, so the space after "Done" and the blank
// line after the prompt have to stay.
const std::string kEditorMenu =
    "Please choose from the following:\n1) Create a new weapon spread\n2) Delete a weapon spread\n"
    "3) Edit an existing weapon spread\n4) Done \n>\n\n";

// The caller passes the listed lines with their own line ends; an empty string stands for a ship
// that may use no spreads, where even the cancel line is absent.
std::string emptySpreadMenu(const std::string& listed) {
    return "Please choose one of the following empty weapon spreads: \n\n" + listed + ">\n\n";
}

// The damage range and the damage type are fixed here, so the card fits only weapons armed with 4
// to 9 damage and no special type. The ranges come in as printed, with KM after the first number
// only.
std::string card(const std::string& name, const std::string& range, const std::string& optimum) {
    return "Weapon Name: " + name + "\nWeapon Damage Range: 4-9\nWeapon Min/Max Range: " + range +
           "\nWeapon Min/Max Optimum Range: " + optimum +
           "\nWeapon Damage Type: null\n\n\nDo you want to use this weapon in your weapon spread?\n"
           "(Y/y)es|(N/n)o\n>";
}

const std::string kIncluded =
    "This weapon has already been included in this weapon spread.  Please choose a different weapon.\n\n";

// Each test starts with a ship that may use three spreads, all empty, and carries one laser as
// hardpoint 0. The laser's ranges are set by hand because its card prints them.
class SpreadEditorTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        ship = makeShip("Zed", 10, 10, 10);
        ship.Max_Weapon_Spreads = 3;
        WeaponData& laser = arm(ship, kLaserKind, 4, 9);
        laser.name = "Coil Laser";
        laser.minRange = 0;
        laser.maxRange = 120;
        laser.minOptimum = 10;
        laser.maxOptimum = 40;
    }

    // Takes the lines of the installed types, each with its line end; the closing "0) Done" is
    // added here.
    std::string typesMenu(const std::string& listed) {
        return "Please choose from the following weapon types: \n" + listed + "0) Done\n>\n\n";
    }

    Enemy ship;
};

TEST_F(SpreadEditorTest, ACreationFillsTheChosenEmptySpreadAndEndsTheEditor) {
    // Spread 2 chosen; lasers; the laser's card answered yes; done.
    setInput("2\n1\ny\n0\n");
    runWeaponSpreadEditor(ship);
    // An assertion that stops the test, since the lines below index into the spread and would read
    // past its end if it were empty.
    ASSERT_EQ(ship.getSpreadSize(2), 1);
    // Spread numbers count from 1 but the stored spreads and the hardpoints from 0: spread 2 is
    // spreads[1], and the ship's first laser is hardpoint 0.
    EXPECT_EQ(ship.spreads[1][0].hardpointNumber, 0);
    EXPECT_EQ(ship.spreads[1][0].weaponType, "laser");
    EXPECT_EQ(ship.currentSpread, 2);
    EXPECT_TRUE(ship.pickDone);
    const std::string types = typesMenu("1) Laser\n");
    // The type menu appears twice because it returns after each card; the second one is answered
    // with 0. The editor menu never shows, as a finished creation ends the editor.
    EXPECT_EQ(console(), emptySpreadMenu("1) Weapon Spread 1\n2) Weapon Spread 2\n0) Cancel\n") + types +
                             card("Coil Laser", "0KM - 120", "10KM - 40") + types +
                             "Completing weapon spread creation...\n");
}

TEST_F(SpreadEditorTest, AWeaponChosenTwiceIsKeptOnceAndAMiningLaserEntersAsALaser) {
    arm(ship, kLaserKind, 1, 2, "null", "mining laser");
    // The rail is chosen with 3 although the ship has no missiles: a type keeps its number
    // whatever else is installed.
    WeaponData& rail = arm(ship, kRailKind, 4, 9);
    rail.name = "Rail";
    // Lasers: the first yes, the mining laser yes; lasers again: both answered, both in already;
    // rails: yes; rails again: message 41 for it.
    setInput("1\n1\ny\ny\n1\nn\ny\n3\ny\n3\nn\n0\n");
    createWeaponSpread(ship);
    // Five cards are answered for weapons already seen or new, yet only three entries remain:
    // hardpoints 0 and 1 as lasers, then the rail.
    ASSERT_EQ(ship.getSpreadSize(1), 3);
    EXPECT_EQ(ship.spreads[0][0].weaponType, "laser");
    EXPECT_EQ(ship.spreads[0][1].weaponType, "laser");
    EXPECT_EQ(ship.spreads[0][1].hardpointNumber, 1);
    EXPECT_EQ(ship.spreads[0][2].weaponType, "rail");
    const std::string text = console();
    // A no prints a line end before the notice and a yes does not, which is how the two searches
    // tell the answers apart.
    EXPECT_NE(text.find("(Y/y)es|(N/n)o\n>\n" + kIncluded), std::string::npos)
        << "the already-included text even after a no";
    EXPECT_NE(text.find("(Y/y)es|(N/n)o\n>" + kIncluded), std::string::npos);
    EXPECT_NE(text.find("(Y/y)es|(N/n)o\n>\n" + message(41) + "\n"), std::string::npos);
}

// Leaving the type menu at once still ends the editor, so no 4 is needed in the input, unlike
// after a cancelled creation.
TEST_F(SpreadEditorTest, ACreationWithNothingChosenKeepsTheNumberOfSpreadsTheShipMayUse) {
    setInput("1\n0\n");
    runWeaponSpreadEditor(ship);
    EXPECT_EQ(ship.Max_Weapon_Spreads, 3);
    EXPECT_EQ(ship.currentSpread, 0);
    EXPECT_EQ(ship.getSpreadSize(1), 0);
    EXPECT_TRUE(ship.pickDone) << "the editor ends";
}

TEST_F(SpreadEditorTest, ACancelledCreationLeadsToTheMenuAndDoneLeaves) {
    struct Case {
        int maxSpreads;
        const char* typed;
        std::string listed;
    };
    // Spread 1 holds a weapon and is therefore missing from every list below.
    ship.appendToSpread(1, "laser", 0);
    const Case cases[] = {
        {3, "0", "2) Weapon Spread 2\n0) Cancel\n"},
        {3, "1", "2) Weapon Spread 2\n0) Cancel\n"},  // a spread that holds weapons
        {3, "4", "2) Weapon Spread 2\n0) Cancel\n"},  // past the count
        {3, "x", "2) Weapon Spread 2\n0) Cancel\n"},
        {0, "0", ""},  // no spreads: not even a cancel line
        {12, "9",
         "2) Weapon Spread 2\n3) Weapon Spread 3\n4) Weapon Spread 4\n5) Weapon Spread 5\n"
         "6) Weapon Spread 6\n7) Weapon Spread 7\n8) Weapon Spread 8\n0) Cancel\n"},
    };
    // Each refusal is silent: the editor menu follows the list directly, and the 4 leaves it. With
    // 12 spreads allowed the list still stops at 8, and 9 is refused though it is below the ship's
    // count.
    for (const Case& c : cases) {
        ship.Max_Weapon_Spreads = c.maxSpreads;
        takeConsole();
        setInput(std::string(c.typed) + "\n4\n");
        runWeaponSpreadEditor(ship);
        EXPECT_EQ(console(), emptySpreadMenu(c.listed) + kEditorMenu) << c.maxSpreads << " " << c.typed;
        EXPECT_EQ(ship.getSpreadSize(9), 0) << "spread 9 is the fire list, never a stored spread";
    }
}

TEST_F(SpreadEditorTest, AShipWithoutWeaponsForASpreadIsToldSo) {
    Enemy bare = makeShip("Zed", 10, 10, 10);
    bare.Max_Weapon_Spreads = 2;
    // A bomb cannot go into a spread, so the ship counts as having nothing to choose from. The
    // empty spread is accepted first, and only then comes the notice.
    arm(bare, kBombKind, 1, 1);
    setInput("1\n4\n");
    runWeaponSpreadEditor(bare);
    EXPECT_EQ(console(),
              emptySpreadMenu("1) Weapon Spread 1\n0) Cancel\n") + message(27) + "\n\n" + kEditorMenu);
    EXPECT_EQ(bare.getSpreadSize(1), 0);
}

TEST_F(SpreadEditorTest, TheTypeMenuHandsARefusedKindOnToTheNextInstalledOne) {
    struct Case {
        int lasers, missiles, rails, heavies;
        const char* typed;
        int kind;
        int notices;
    };
    // The search moves up one kind at a time and wraps from 4 to 1, with one notice per refusal.
    // Typing 9 with only rails gives three: for the 9 itself, for lasers and for missiles. Typing
    // 4 with only lasers gives one and wraps to 1. With nothing installed the result is 0 without
    // a notice.
    const Case cases[] =
        {
            {0, 0, 1, 0, "1", 3, 2},  {0, 0, 1, 0, "9", 3, 3}, {1, 0, 0, 0, "4", 1, 1},
            {0, 1, 0, 0, "-2", 2, 2}, {0, 0, 0, 1, "4", 4, 0}, {1, 1, 1, 1, "0", 0, 0},
            {0, 0, 0, 0, "2", 0, 0},  // nothing installed: no endless cycle
        };
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(chooseSpreadWeaponType(c.lasers, c.missiles, c.rails, c.heavies), c.kind) << c.typed;
        const std::string text = console();
        std::size_t notices = 0;
        for (std::size_t at = text.find(message(5) + "\n"); at != std::string::npos;
             at = text.find(message(5) + "\n", at + 1)) {
            ++notices;
        }
        EXPECT_EQ(notices, static_cast<std::size_t>(c.notices)) << c.typed;
    }
}

TEST_F(SpreadEditorTest, DeletingShowsTheSpreadsWeaponsAndTakesAYes) {
    WeaponData& second = arm(ship, kLaserKind, 4, 9);
    second.name = "Pulse Laser";
    ship.appendToSpread(2, "laser", 0);
    ship.appendToSpread(2, "laser", 1);
    ship.appendToSpread(2, "laser", 7);  // names no hardpoint of the ship
    struct Case {
        const char* typed;
        int spread;
        bool asked;
    };
    // Zero means nothing is to be deleted. Spread 1 is refused for being empty and 4 for being
    // past the three spreads; only a filled spread leads to the question, whose answer is the
    // second typed line.
    const Case cases[] = {{"0", 0, false}, {"-1", 0, false},  {"4", 0, false},  {"1", 0, false},
                          {"x", 0, false}, {"2\nn", 0, true}, {"2\ny", 2, true}};
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(chooseSpreadToDelete(ship, 3), c.spread) << c.typed;
        const std::string text = console();
        EXPECT_EQ(text.find("Please choose a spread to clear:\n0) Cancel\n2) Weapon Spread 2\n>\n\n"), 0u);
        if (c.asked) {
            // The entry for hardpoint 7 is left out of the names, and the separator also follows
            // the last name.
            EXPECT_NE(
                text.find("Are you sure you wish to delete this weapon spread?\n\nWeapons in this spread: "
                          "Coil Laser, Pulse Laser, \n\n(Y/y)es|(N/n)o\n>"),
                std::string::npos);
        }
        // Checked in both directions: the cancel text must appear with every 0 and must not appear
        // with a chosen spread.
        const bool cancelled = text.find("Canceling deletion...\n") != std::string::npos;
        EXPECT_EQ(cancelled, c.spread == 0) << c.typed;
    }
    // The creation cancelled, then the deletion from the editor menu.
    setInput("0\n2\n2\ny\n4\n");
    runWeaponSpreadEditor(ship);
    EXPECT_EQ(ship.getSpreadSize(2), 0) << "cleared from the editor menu";
}

TEST_F(SpreadEditorTest, LookingAtTheSpreadsChangesNothingAndTheInputEndingEndsTheEditor) {
    ship.appendToSpread(1, "laser", 0);
    setInput("0\n3\n1\n4\n");
    runWeaponSpreadEditor(ship);
    // Option 3 lists the filled spread, takes a number and returns to the editor menu after its
    // message.
    EXPECT_NE(console().find("1) Weapon Spread 1\n>\n\n" + message(2001) + kEditorMenu), std::string::npos);
    EXPECT_EQ(ship.getSpreadSize(1), 1);

    // The inputs run out at different depths. Spread 1 is filled, so a typed 1 is refused and the
    // next read is at the editor menu; likewise the empty spread 2 cannot be deleted in the last
    // one.
    for (const char* cutShort : {"", "1\n", "1\n1\n", "0\n", "0\n2\n2\n"}) {
        setInput(cutShort);
        EXPECT_THROW(runWeaponSpreadEditor(ship), platform::InputEnded) << cutShort;
    }
}

}  // namespace
