// The bounty and field offices: which catalogue missions each lists, the ids they take, the
// mission card, taking a mission on, and the evaluation that pays a delivered mining mission.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/globals.h"
#include "platform/dice.h"
#include "station/mission_offices.h"
#include "station_fixture.h"
#include "support/fixture_database.h"
#include "support/game_process.h"

namespace {

// Both offices print the same heading, so one constant serves the checks of either list. It is
// compared character by character, including the two spaces between the sentences.
const std::string kListHeading =
    "Here are the currently available missions.  Please choose one from the list:\n";

// One Mission_Data row, with the seven delivery columns from Rubies to Plutonium.
struct Row {
    int id;
    std::string name;
    int level;
    std::string type;
    // Rows are written as positional lists, so these fields must keep their order. The ones a row
    // leaves out stay zero: {2, "Smuggler Hunt", 2, "Bounty"} asks for no delivery and has no
    // bounty.
    int rubies = 0;
    int diamonds = 0;
    int plutonium = 0;
    int bounty = 0;
};

// The values are given by position, so their order must match the table's columns. The four zeros
// between Diamonds and Plutonium are Draconic, Lithium, Platinum and Uranium, as the mission card
// shows them. The fixed 600 Xarn, 9 Nuclear Waste, 300 EXP and gear W1 are the same in each row.
std::string values(const Row& r) {
    return "(" + std::to_string(r.id) + ", " + quoted(r.name) + ", 'Fly out and back.', " +
           std::to_string(r.level) + ", 'Any', 'Null', 5, 'Easy', 'Outer Rim', 'Null', 'Null', 'Frigate', " +
           std::to_string(r.bounty) + ", 600, " + std::to_string(r.rubies) + ", " +
           std::to_string(r.diamonds) + ", 0, 0, 0, 0, " + std::to_string(r.plutonium) + ", 9, 300, 'W1', " +
           quoted(r.type) + ")";
}

class MissionOfficesTest : public StationTest {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        // The rows are picked to differ in what the lists filter by: type, level, and the spelling
        // of the type, which is in lower case in row 8. The ids run from 1 without a gap, so 9 is
        // the first one outside the catalogue.
        catalogue({
            {1, "Pirate Sweep", 0, "Bounty", 0, 0, 0, 800},
            {2, "Smuggler Hunt", 2, "Bounty"},
            {3, "Warlord Bounty", 3, "Bounty"},
            {4, "Alliance Patrol", 2, "Main"},
            {5, "Convoy Escort", 1, "EA"},
            {6, "Prospecting Contract", 0, "Mining", 10, 5, 0},
            {7, "Border Raid", 3, "EA"},
            {8, "Courier Run", 0, "bounty"},
        });
        // Level 2 puts missions 2 and 4 exactly on the limit and missions 3 and 7 just above it.
        g_player.CEXPLvl = 2;
    }

    // The rows are joined into one comma-separated list that replaces the table's contents, so a
    // case that calls this again no longer has the missions of the set-up.
    static void catalogue(std::initializer_list<Row> rows) {
        std::string text;
        for (const Row& row : rows) {
            text += (text.empty() ? "" : ", ") + values(row);
        }
        replaceDataRows("Mission_Data", text);
    }

    // Takes catalogue mission `id` on, as the office does on a yes.
    static void undertake(int id) {
        g_player.acceptMission(id);
        // A failed ASSERT leaves only this helper, and it needs a void return type; the calling
        // test goes on.
        ASSERT_EQ(g_player.activeMissions.back().ID, id);
    }

    // Runs one evaluation with the given answers and returns what it printed, so that callers can
    // check the text and the player's state together.
    std::string evaluate(const std::string& input) {
        setInput(input);
        g_world.evaluateMission();
        return takeConsole();
    }
};

TEST_F(MissionOfficesTest, EachOfficeListsItsOwnTypesUpToThePlayersLevel) {
    // The start value of -1 is no possible answer, so a 0 found afterwards was written by the
    // call.
    int chosen = -1;
    setInput("0\n");
    EXPECT_EQ(listBountyMissions(chosen, g_player), 0);
    EXPECT_EQ(chosen, 0);
    // Mission 3 is missing for its level and mission 8 because the type is compared with regard to
    // case. The numbers shown are catalogue ids, not positions in the list.
    EXPECT_EQ(takeConsole(), kListHeading + "0) Cancel\n1) Pirate Sweep\n2) Smuggler Hunt\n>");

    setInput("0\n");
    EXPECT_EQ(listFieldMissions(chosen, g_player), 0);
    // The field office lists the types Main and EA. Mission 6, of type Mining, appears at neither
    // office.
    EXPECT_EQ(takeConsole(), kListHeading + "0) Cancel\n4) Alliance Patrol\n5) Convoy Escort\n>");
}

TEST_F(MissionOfficesTest, ListsTakeEveryCatalogueIdAndRefuseTheRest) {
    struct Case {
        const char* typed;
        int chosen;
    };
    // 3 and 6 are not listed at the bounty office but are catalogue ids all the same.
    const Case cases[] = {{"2", 2}, {"3", 3}, {"6", 6}, {"8", 8}, {"9", 0}, {"-1", 0}, {"x", 0}};
    for (const Case& c : cases) {
        int chosen = -1;
        setInput(std::string(c.typed) + "\n");
        // The choice is handed back twice, as the return value and through the reference, and the
        // two must agree.
        EXPECT_EQ(listBountyMissions(chosen, g_player), c.chosen) << c.typed;
        EXPECT_EQ(chosen, c.chosen) << c.typed;
        const std::string printed = takeConsole();
        // Comparing the two conditions also checks that an accepted id does not draw message 5.
        EXPECT_EQ(printed.ends_with(">" + message(5)), c.chosen == 0) << c.typed << printed;
    }
}

// A data file that cannot be opened, or that has no catalogue to count, is no empty catalogue.
TEST_F(MissionOfficesTest, ACatalogueThatCannotBeReadListsNothingAndSaysSo) {
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"a folder in the data file's place",
         [] {
             // A folder under the file's name makes opening the database fail. The file has to go
             // first, because the folder cannot be created while it is there.
             std::filesystem::remove("hbDatabase.sqlite");
             std::filesystem::create_directory("hbDatabase.sqlite");
         }},
        {"a data file without the catalogue", [] { runOnDataDatabase("DROP TABLE Mission_Data;"); }},
    };
    for (const auto& [what, damage] : damages) {
        // The old log is removed so that a log found later was written because of this damage and
        // not an earlier one.
        std::filesystem::remove("HB_Log.txt");
        damage();
        int chosen = -1;
        // 1 would be a valid id in a readable catalogue, so the 0 returned comes from the failure
        // and not from the answer.
        setInput("1\n");
        EXPECT_EQ(listFieldMissions(chosen, g_player), 0) << what;
        EXPECT_EQ(chosen, 0) << what;
        const std::string printed = takeConsole();
        EXPECT_TRUE(printed.starts_with(kListHeading)) << what << printed;
        EXPECT_TRUE(printed.ends_with("An error has occured.  Check the log and notify the developer's.\n"))
            << what << printed;
        EXPECT_TRUE(logWritten()) << what;

        // The flag is cleared again: a catalogue that can be read lists as usual.
        std::filesystem::remove_all("hbDatabase.sqlite");
        installDatabases(workFolder(), false);
        setInput("0\n");
        listFieldMissions(chosen, g_player);
        // The missions of the set-up went with the old file, so only the missing error text is
        // checked, not the list itself.
        EXPECT_EQ(takeConsole().find("An error"), std::string::npos) << what;
    }
}

TEST_F(MissionOfficesTest, TheCardShowsTheCatalogueRowAndTakesYesOnly) {
    setInput("y\n");
    EXPECT_TRUE(showMissionCard(1));
    // The row's 'Null' texts are shown as No Information, and the gear code W1 as the name of
    // weapon 1. Resource rewards of zero are printed too, unlike the zero costs on an item card.
    EXPECT_EQ(takeConsole(),
              "Pirate Sweep's Mission Information:\n"
              "Description: Fly out and back.\n"
              "Type: Bounty\n"
              "Duration: 5\n"
              "Difficulty: Easy\n"
              "Location: Outer Rim, No Information\n"
              "CBE Level Requirement: 0\n"
              "Ship Class Requirement: Any\n"
              "Weapon/Module Requirement: No Information\n"
              "Target Name: No Information\n"
              "Target Ship Class: Frigate\n\n\n"
              "Rewards: \n"
              "Bounty: 800\nXarn: 600\nRubies: 0\nDiamonds: 0\nDraconic: 0\nLithium: 0\nPlatinum: 0\n"
              "Uranium: 0\nPlutonium: 0\nNuclear Waste: 9\nEXP: 300\n"
              "Gear: Low-Tech Phaser Array\n\n\n"
              "Are you sure you want to undertake this mission?\n"
              "(Y/y)es|(N/n)o\n"
              ">");
    // Anything but y or Y counts as a no, and the question is not repeated: q draws message 29
    // just as n does.
    for (const char* answer : {"Y\n", "n\n", "q\n"}) {
        setInput(answer);
        const bool yes = answer[0] == 'Y';
        EXPECT_EQ(showMissionCard(4), yes) << answer;
        EXPECT_EQ(takeConsole().ends_with(">" + message(29)), !yes) << answer;
    }
}

TEST_F(MissionOfficesTest, AnOfficeHandsOutTheChosenMissionOnceOnly) {
    // An unlisted id is handed out too.
    setInput("1\n7\ny\n");
    g_world.runFieldOffice();
    ASSERT_EQ(g_player.activeMissions.size(), 1u);
    EXPECT_EQ(g_player.activeMissions[0].getName(), "Border Raid");
    EXPECT_EQ(g_player.activeMissions[0].Mission_State, 0);

    // The same answers a second time draw message 21, and the mission is not added again.
    setInput("1\n7\ny\n");
    g_world.runFieldOffice();
    EXPECT_TRUE(takeConsole().ends_with(message(21)));
    EXPECT_EQ(g_player.activeMissions.size(), 1u);

    setInput("1\n1\nn\n");
    g_world.runBountyOffice();
    EXPECT_TRUE(takeConsole().ends_with(message(29)));
    EXPECT_EQ(g_player.activeMissions.size(), 1u);

    // Cancelling the list, leaving, and a refused office choice (which starts a new mission).
    for (const char* input : {"1\n0\n", "3\n", "9\n0\n"}) {
        setInput(input);
        g_world.runBountyOffice();
        EXPECT_EQ(g_player.activeMissions.size(), 1u) << input;
    }
    // The text comes from the last input: menu choice 9 is refused with message 5 and then acts
    // like choice 1, so the list follows at once and needs the 0 to cancel it.
    EXPECT_NE(takeConsole().find(">" + message(5) + kListHeading), std::string::npos);
}

TEST_F(MissionOfficesTest, MenusOfBothOfficesLeadToTheirScreens) {
    setInput("3\n");
    EXPECT_EQ(showBountyOfficeMenu(), 3);
    EXPECT_EQ(
        takeConsole(),
        "Welcome to the Bounty Procurement offices aboard this station.  Here you can undertake missions "
        "from any number of entities who will reward you for your valued assisstance in helping them with "
        "their needs.\n\n"
        "Please note that the mission provider is not responbible for any damages or injuries your ship or "
        "crew may sustain during the course of a mission and that under law you have no rights to seek "
        "recompense for such events.\n\n"
        "Please choose from the following options:\n\n"
        "1) Undertake a new bounty\n2) Request bounty evaluation\n3) Leave the bounty office\n>");
    // 4 is no choice of this menu, so it is refused with message 5 and returned as 1.
    setInput("4\n");
    EXPECT_EQ(showFieldOfficeMenu(), 1);
    EXPECT_EQ(
        takeConsole(),
        "Welcome to the Earth Alliance Field offices aboard this station.  Here you can undertake missions "
        "for the Earth Alliance.\n"
        "Please note that if your ship should be destroyed while undertaking a mission for the Earth "
        "Alliance it cannot be replaced due to the current nature of the EA economy due to the attempted "
        "coup.  You will, however, be compensated for some of the loss.\n"
        "Please choose from the following options:\n\n"
        "1) Undertake a new mission\n2) Request mission evaluation\n3) Leave the Earth Alliance Field "
        "office\n>\n\n" +
            message(5));

    // The station menu opens both offices, and each returns to it.
    Station& station = addKnownStation("Vega Alpha");
    // The script opens the bounty office and leaves it, then asks the field office for an
    // evaluation. With no mission undertaken that evaluation asks nothing, so the 12 is read by
    // the station menu and ends the visit.
    setInput("4\n3\n5\n2\n12\n");
    g_world.visitStation(station);
    const std::string printed = takeConsole();
    const std::size_t bounty = printed.find("Welcome to the Bounty Procurement offices");
    // The search starts where the bounty office was found, which proves the order. If that text
    // were missing, the start would be npos and this search would fail as well, so one assertion
    // covers both.
    const std::size_t field = printed.find("Welcome to the Earth Alliance Field offices", bounty);
    ASSERT_NE(field, std::string::npos) << printed;
    EXPECT_NE(printed.find("You have not undertaken any missions yet.\n", field), std::string::npos);
}

TEST_F(MissionOfficesTest, EvaluationListsTheActiveMissionsAndRefusesOtherNumbers) {
    EXPECT_EQ(evaluate(""),
              "Please choose one of the following missions to evaluate:\n"
              "You have not undertaken any missions yet.\n");
    undertake(1);
    undertake(6);
    // Both stocks more than cover mission 6, so a wrongly accepted number could show as a payment
    // or a removed mission.
    g_player.Rubies = 100;
    g_player.Diamonds = 100;
    for (const char* typed : {"0\n", "3\n", "-1\n", "x\n"}) {
        const std::string printed = evaluate(typed);
        EXPECT_TRUE(
            printed.starts_with("Please choose one of the following missions to evaluate:\n"
                                "0) Cancel\n1) Pirate Sweep\n2) Prospecting Contract\n>"))
            << printed;
        // Only 0 leaves without a message. 3 is one past the two active missions, and here the
        // numbers are positions: catalogue mission 6 is shown as 2.
        EXPECT_EQ(printed.ends_with(message(5)), typed[0] != '0') << typed;
        EXPECT_EQ(g_player.activeMissions.size(), 2u);
        EXPECT_EQ(g_player.Xarn, 0);
    }
}

TEST_F(MissionOfficesTest, ADeliveredMiningMissionIsPaidByTheRolledFactorAndCompleted) {
    struct Case {
        int roll;
        int xarn;
    };
    // 10 Rubies then 5 Diamonds: trunc(10 x f), then trunc(5 x f + that).
    const Case cases[] = {{0, 22}, {32767, 52}, {16383, 36}};
    for (const Case& c : cases) {
        // The cases share one player, so both lists are emptied before each of them.
        g_player.activeMissions.clear();
        g_player.completedMissions.clear();
        // Mission 1 goes in first, which makes the mining mission number 2 and shows that the
        // chosen entry is removed, not simply the first.
        undertake(1);
        undertake(6);
        // Starting from 1 Xarn shows that the pay is added to what the player holds. The 2 spare
        // Rubies must remain, while the Diamonds are used up exactly.
        g_player.Xarn = 1;
        g_player.Rubies = 12;
        g_player.Diamonds = 5;
        platform::scriptRolls({c.roll});
        EXPECT_TRUE(evaluate("2\n").ends_with(">" + message(2050)));
        EXPECT_EQ(g_player.Xarn, 1 + c.xarn) << c.roll;
        EXPECT_EQ(g_player.Rubies, 2);
        EXPECT_EQ(g_player.Diamonds, 0);
        ASSERT_EQ(g_player.activeMissions.size(), 1u);
        EXPECT_EQ(g_player.activeMissions[0].ID, 1);
        ASSERT_EQ(g_player.completedMissions.size(), 1u);
        EXPECT_EQ(g_player.completedMissions[0].ID, 6);
        EXPECT_EQ(g_player.completedMissions[0].getStateName(), "Completed");
    }
}

TEST_F(MissionOfficesTest, MiningRewardFactorSpansOneAndAHalfToThreeAndAHalf) {
    EXPECT_EQ(miningRewardFactorFor(0), 1.5f);
    EXPECT_EQ(miningRewardFactorFor(platform::kRandMax), 3.5f);
    // The ends alone would not show a value outside the range in between, so each possible roll is
    // tried. ASSERT stops at the first bad one instead of reporting thousands.
    for (int roll = 0; roll <= platform::kRandMax; ++roll) {
        const float factor = miningRewardFactorFor(roll);
        ASSERT_GE(factor, 1.5f) << roll;
        ASSERT_LE(factor, 3.5f) << roll;
    }
}

TEST_F(MissionOfficesTest, AMiningMissionShortOfOneDeliveryTakesAndPaysNothing) {
    undertake(6);
    g_player.Rubies = 10;
    // One Diamond is missing while the Rubies suffice. That the Rubies stay at 10 shows that all
    // deliveries are checked before any is taken.
    g_player.Diamonds = 4;
    EXPECT_TRUE(evaluate("1\n").ends_with(">" + message(2014)));
    EXPECT_EQ(g_player.Rubies, 10);
    EXPECT_EQ(g_player.Diamonds, 4);
    EXPECT_EQ(g_player.Xarn, 0);
    EXPECT_EQ(g_player.activeMissions.size(), 1u);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

TEST_F(MissionOfficesTest, MiningWithNothingToDeliverCompletesAtOnceForNothing) {
    // Each delivery is zero, so the mission counts as delivered and any factor pays 0. The row's
    // 600 Xarn is not paid either.
    catalogue({{1, "Survey Favour", 0, "Mining"}});
    undertake(1);
    evaluate("1\n");
    EXPECT_EQ(g_player.Xarn, 0);
    EXPECT_TRUE(g_player.activeMissions.empty());
    EXPECT_EQ(g_player.completedMissions.size(), 1u);
}

TEST_F(MissionOfficesTest, TheCatalogueRowDecidesTheEvaluationNotThePlayersCopy) {
    undertake(6);
    // The reference points into the list of active missions and must not be used after the
    // evaluation, which removes that entry.
    Mission& copy = g_player.activeMissions[0];
    copy.Type = "Bounty";
    // If the player's copy decided, the type would make this a bounty and the delivery would be
    // 1000 Rubies. Instead the 10 Rubies of the catalogue row are taken.
    copy.Ruby_Reward = 1000;
    g_player.Rubies = 10;
    g_player.Diamonds = 5;
    evaluate("1\n");
    EXPECT_EQ(g_player.Rubies, 0);
    EXPECT_TRUE(g_player.activeMissions.empty());
}

TEST_F(MissionOfficesTest, ABountyPaysOnlyWhileTheBountyCounterIsAboveZeroAndOtherTypesNothing) {
    undertake(1);
    undertake(4);
    // The bounty counter is still zero here, so message 2016 is shown and nothing is paid.
    EXPECT_TRUE(evaluate("1\n").ends_with(">" + message(2016)));
    EXPECT_EQ(g_player.Xarn, 0);

    g_player.bountyCounter = 1;
    EXPECT_TRUE(evaluate("1\n").ends_with(">" + message(2015)));
    // The catalogue's bounty of 800 is paid, without the 600 Xarn of the same row.
    EXPECT_EQ(g_player.Xarn, 800);
    EXPECT_EQ(g_player.activeMissions.size(), 2u);

    // Mission 4 is of type Main, for which the evaluation prints nothing after the prompt and
    // changes nothing.
    EXPECT_TRUE(evaluate("2\n").ends_with(">"));
    EXPECT_EQ(g_player.Xarn, 800);
    EXPECT_EQ(g_player.activeMissions.size(), 2u);
}

}  // namespace
