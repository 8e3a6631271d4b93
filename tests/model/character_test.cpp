// The commander records: resource and counter adjusters, the combat-experience level rule, taking
// and handing in missions, relations met for the first time, and whole-record copies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/character.h"
#include "platform/dice.h"
#include "records_fixture.h"

namespace {

// --- Adjusters ---

// One int adjuster of the commander records, with the field it changes.
struct IntAdjuster {
    const char* name;
    // Called with the player, the amount and the mode. A std::function accepts a member pointer of
    // Player or of its base Character, so the "level" row fits the same column as the others.
    std::function<void(Player&, int, std::string_view)> adjust;
    std::function<int(const Player&)> field;
};

// Each row pairs an adjuster with a reader of the field it must change. The test below uses the
// table both to run the adjusters and to look for stray writes, so a field without a row here gets
// neither check.
const std::vector<IntAdjuster> kIntAdjusters = {
    {"Xarn", &Player::adjustXarn, [](const Player& p) { return p.Xarn; }},
    {"Rubies", &Player::adjustRubies, [](const Player& p) { return p.Rubies; }},
    {"Diamonds", &Player::adjustDiamonds, [](const Player& p) { return p.Diamonds; }},
    {"Draconic", &Player::adjustDraconic, [](const Player& p) { return p.Draconic; }},
    {"Lithium", &Player::adjustLithium, [](const Player& p) { return p.Lithium; }},
    {"Platinum", &Player::adjustPlatinum, [](const Player& p) { return p.Platinum; }},
    {"Uranium", &Player::adjustUranium, [](const Player& p) { return p.Uranium; }},
    {"Plutonium", &Player::adjustPlutonium, [](const Player& p) { return p.Plutonium; }},
    {"Nuclear Waste", &Player::adjustNuclearWaste, [](const Player& p) { return p.Nuclear_Waste; }},
    {"Planets_Destroyed", &Player::adjustPlanetsDestroyed,
     [](const Player& p) { return p.Planets_Destroyed; }},
    {"FKills", &Player::adjustFKills, [](const Player& p) { return p.FKills; }},
    {"DKills", &Player::adjustDKills, [](const Player& p) { return p.DKills; }},
    {"CKills", &Player::adjustCKills, [](const Player& p) { return p.CKills; }},
    {"BCKills", &Player::adjustBCKills, [](const Player& p) { return p.BCKills; }},
    {"BKills", &Player::adjustBKills, [](const Player& p) { return p.BKills; }},
    {"MKills", &Player::adjustMKills, [](const Player& p) { return p.MKills; }},
    {"TKills", &Player::adjustTKills, [](const Player& p) { return p.TKills; }},
    {"level", &Character::adjustLevel, [](const Player& p) { return p.level; }},
};

// Runs every adjuster with every mode and then reads back the whole table, so an adjuster wired to
// a neighbour's field fails twice: once for its own field and once for the field it hit.
TEST(CharacterAdjusters, EachChangesItsOwnFieldByTheExactMode) {
    struct ModeCase {
        const char* mode;
        int expected;  // from 200 with the amount 500
    };
    // From 200 with 500, "add" gives 700, "sub" gives -300 because nothing stops at zero, and
    // "set" gives 500. The other texts differ from a real mode by case, a trailing space or being
    // empty, and must leave 200.
    const std::vector<ModeCase> modes = {
        {"add", 700}, {"sub", -300}, {"set", 500}, {"Set", 200}, {"sub ", 200}, {"", 200}, {"ADD", 200},
    };
    for (const IntAdjuster& adjuster : kIntAdjusters) {
        for (const ModeCase& mode : modes) {
            SCOPED_TRACE(std::string(adjuster.name) + " with \"" + mode.mode + "\"");
            // A new player for each pair keeps the result of one mode out of the next.
            Player player;
            // Every field starts at 200 so a write to the wrong field shows.
            for (const IntAdjuster& each : kIntAdjusters) {
                // The starting value goes in through the adjusters themselves, so the whole test
                // leans on "set" working for each row.
                each.adjust(player, 200, "set");
            }
            adjuster.adjust(player, 500, mode.mode);
            for (const IntAdjuster& other : kIntAdjusters) {
                // Rows are told apart by address, which is why the loops take references: a copied
                // row would have another address and never match. One row expects the mode's
                // result, the other 17 expect 200.
                EXPECT_EQ(other.field(player), &other == &adjuster ? mode.expected : 200) << other.name;
            }
        }
    }
}

TEST(CharacterAdjusters, DamageForwardersSubtractFromTheirLayer) {
    Character ship;
    // Three different starting values and three different amounts, so that a forwarder acting on
    // the wrong layer gives a wrong number.
    ship.adjustSPoints(50.0f, "set");
    ship.adjustAPoints(60.0f, "set");
    ship.adjustHPoints(70.0f, "set");
    ship.subtractSPoints(5.5f);
    // More than the layer holds: 60 - 80 leaves -20. The layer goes below zero, and the excess is
    // not passed on, since HPoints loses only its own 0.25.
    ship.subtractAPoints(80.0f);
    ship.subtractHPoints(0.25f);
    EXPECT_FLOAT_EQ(ship.SPoints, 44.5f);
    EXPECT_FLOAT_EQ(ship.APoints, -20.0f);
    EXPECT_FLOAT_EQ(ship.HPoints, 69.75f);
}

// --- Level rule ---

TEST(LevelRule, ExperienceForEachLevelIsNotQuiteFortySixHundredTimesIt) {
    // Levels 5, 9, 10, 11 and 15 are exact multiples of 4600 and the other ten are one lower, such
    // as 4599 for level 1 but 23000 for level 5. An integer 4600 * level would therefore change
    // the thresholds and must not replace the formula.
    const std::vector<int> expected = {4599,  9199,  13799, 18399, 23000, 27599, 32199, 36799,
                                       41400, 46000, 50600, 55199, 59799, 64399, 69000};
    for (int level = 1; level <= 15; ++level) {
        EXPECT_EQ(experienceForLevel(level), expected[level - 1]) << "level " << level;
    }
}

TEST(LevelRule, LevelsWithoutAFormulaValueGiveZero) {
    EXPECT_EQ(experienceForLevel(0), 0);
    Player player;
    player.CEXPLvl = -1;  // a damaged save can hold this
    // Adding 0 still runs the level check, which moves the level one step from -1 to 0. The new
    // threshold is then the value for level 0, which is 0.
    player.adjustCEXP(0, "add");
    EXPECT_EQ(player.CEXPLvl, 0);
    EXPECT_EQ(player.CEXPTNL, 0);
}

// One adjustCEXP call and the three fields expected after it. toNextLevel is a total to reach, not
// the amount still lacking: at level 2 with 5000 experience it is 9199.
struct LevelStep {
    int amount;
    const char* mode;
    int cexp;
    int level;
    int toNextLevel;
};

// The steps share one player, so each starts from the state the step before it left, and their
// order matters. The trace gives the index of the failing step.
void runSteps(Player& player, const std::vector<LevelStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LevelStep& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + std::to_string(step.amount) + " " + step.mode);
        player.adjustCEXP(step.amount, step.mode);
        EXPECT_EQ(player.CEXP, step.cexp);
        EXPECT_EQ(player.CEXPLvl, step.level);
        EXPECT_EQ(player.CEXPTNL, step.toNextLevel);
    }
}

TEST(LevelRule, FreshPlayerReachesLevelOneAtTheFirstCheck) {
    Player player;
    // A new player passes the check with 0 experience and goes from level 0 to 1. The second call
    // finds 0 below the new threshold of 4599 and changes nothing.
    runSteps(player, {{0, "add", 0, 1, 4599}, {0, "add", 0, 1, 4599}});
}

TEST(LevelRule, AtMostOneLevelPerCallHoweverFarTheExperienceGoes) {
    Player player;
    // Level and threshold are set as a pair, as the check would have left them. With the threshold
    // left at its starting value the first call would not test 4599.
    player.CEXPLvl = 1;
    player.CEXPTNL = 4599;
    // 25000 is above the thresholds of levels 2 to 5, yet the call that reaches it only moves from
    // 2 to 3. Each later call with 0 climbs one more, until level 6, whose threshold of 27599 is
    // above 25000.
    runSteps(player, {
                         {5000, "add", 5000, 2, 9199},
                         {20000, "add", 25000, 3, 13799},
                         {0, "add", 25000, 4, 18399},
                         {0, "add", 25000, 5, 23000},
                         {0, "add", 25000, 6, 27599},
                         {0, "add", 25000, 6, 27599},
                     });
}

TEST(LevelRule, EveryModeRunsTheCheck) {
    Player player;
    player.CEXPLvl = 1;
    player.CEXPTNL = 4599;
    player.CEXP = 100;
    // The level does not fall with the experience: 4599 - 4600 leaves -1 and the player stays at
    // level 2. In the last step 20000 passes 13799 and gives level 4, although no experience was
    // changed.
    runSteps(player, {
                         {50, "sub", 50, 1, 4599},
                         {4599, "set", 4599, 2, 9199},  // reaching the threshold exactly is enough
                         {9199, "Set", 4599, 2, 9199},  // an unknown mode changes nothing...
                         {4600, "sub", -1, 2, 9199},    // nothing keeps the experience above 0
                         {20000, "set", 20000, 3, 13799},
                         {0, "bogus", 20000, 4, 18399},  // ...but still runs the check
                     });
}

// --- Missions ---

class PlayerMissionTest : public RecordsDataTest {
  protected:
    // The base fixture is set up first, because the rows below go into the data it prepares.
    // Message 21 is the text acceptMission prints when it refuses a mission.
    void SetUp() override {
        RecordsDataTest::SetUp();
        addMessage(21, "You have already undertaken this mission.");
        addMission(3, "Clear the Lanes");
        addMission(4, "Ore Run");
    }
};

// Puts name, id and state in one text per mission, so that a single comparison covers the content,
// the length and the order of a list.
std::vector<std::string> names(const std::vector<Mission>& missions) {
    std::vector<std::string> result;
    for (const Mission& mission : missions) {
        result.push_back(mission.Name + "/" + std::to_string(mission.ID) + "/" + mission.getStateName());
    }
    return result;
}

TEST_F(PlayerMissionTest, AcceptingTheSameMissionTwiceKeepsOneAndSaysSo) {
    Player player;
    player.acceptMission(3);
    EXPECT_EQ(names(player.activeMissions), std::vector<std::string>{"Clear the Lanes/3/In Progress"});
    EXPECT_EQ(takeConsole(), "");

    player.acceptMission(3);
    EXPECT_EQ(player.activeMissions.size(), 1u);
    // takeConsole also empties the captured output, so the check after the next acceptMission sees
    // only what that call printed.
    EXPECT_EQ(takeConsole(), "You have already undertaken this mission.\n");

    player.acceptMission(4);
    EXPECT_EQ(names(player.activeMissions),
              (std::vector<std::string>{"Clear the Lanes/3/In Progress", "Ore Run/4/In Progress"}));
    EXPECT_EQ(takeConsole(), "");
}

TEST_F(PlayerMissionTest, OnlyAnActiveMissionOfExactlyTheSameNameCounts) {
    addMission(5, "clear the lanes");
    addMission(6, "Clear the Lanes ");
    addMission(7, "Clear the Lanes");  // another id, the same name
    Player player;
    // Id 5 differs from id 3 by case and id 6 by a trailing space, so both are accepted. Id 7 is
    // refused because the name decides and not the id, which gives the single message below.
    for (int id : {3, 5, 6, 7}) {
        player.acceptMission(id);
    }
    EXPECT_EQ(names(player.activeMissions),
              (std::vector<std::string>{"Clear the Lanes/3/In Progress", "clear the lanes/5/In Progress",
                                        "Clear the Lanes /6/In Progress"}));
    EXPECT_EQ(takeConsole(), "You have already undertaken this mission.\n");
}

TEST_F(PlayerMissionTest, MissionTheCatalogueLacksAddsNothing) {
    Player player;
    player.acceptMission(99);
    player.acceptMission(98);  // a second missing one must not count as "already active" either
    EXPECT_TRUE(player.activeMissions.empty());
    player.acceptMission(4);
    player.acceptMission(-1);  // must not read the query before it again
    EXPECT_EQ(player.activeMissions.size(), 1u);
    // Only the refusal text is looked for, so this test does not fix what else a failed lookup may
    // print.
    EXPECT_EQ(console().find("already undertaken"), std::string::npos);
}

TEST_F(PlayerMissionTest, HandedInMissionMovesOverAndMayBeTakenAgain) {
    Player player;
    player.acceptMission(3);
    player.acceptMission(4);

    // The argument is a position in activeMissions, not a mission id: 0 is mission 3 here.
    // Removing it shifts mission 4 to position 0.
    player.completeMission(0);
    EXPECT_EQ(names(player.activeMissions), std::vector<std::string>{"Ore Run/4/In Progress"});
    EXPECT_EQ(names(player.completedMissions), std::vector<std::string>{"Clear the Lanes/3/Completed"});

    // Only active missions are compared.
    player.acceptMission(3);
    EXPECT_EQ(names(player.activeMissions),
              (std::vector<std::string>{"Ore Run/4/In Progress", "Clear the Lanes/3/In Progress"}));
    EXPECT_EQ(takeConsole(), "");
}

TEST_F(PlayerMissionTest, HandingInOutsideTheActiveMissionsDoesNothing) {
    Player player;
    player.acceptMission(3);
    // With one active mission only index 0 is valid, and 1 is the position just past the end. Bad
    // indices must be turned away before the list is read.
    for (int index : {-1, 1, 2}) {
        player.completeMission(index);
    }
    EXPECT_EQ(names(player.activeMissions), std::vector<std::string>{"Clear the Lanes/3/In Progress"});
    EXPECT_TRUE(player.completedMissions.empty());
}

// --- Relations ---

TEST(PlayerRelations, FactionMetFirstGetsARandomAffinityKeptFromThenOn) {
    // The dice are shared by the whole test program, so rolls scripted elsewhere are cleared
    // before this test uses its own.
    platform::resetDice();
    Player player;
    player.addRelation("Earth Alliance", 80);
    // rand() % 41 - 20: 0 -> -20, 40 -> 20, 41 -> -20 again, 45 -> -16.
    struct Case {
        int roll;
        int affinity;
    };
    for (const Case& c : {Case{0, -20}, Case{40, 20}, Case{41, -20}, Case{45, -16}}) {
        // The faction has to be unknown for a roll to be drawn, so each case needs a new player.
        Player fresh;
        platform::scriptRolls({c.roll});
        EXPECT_EQ(fresh.getRelationAffinity("Groz Hermiteag"), c.affinity) << "roll " << c.roll;
    }

    // Only the 45 may be used: 45 % 41 - 20 is -16. If the second lookup rolled again, it would
    // take the 7 and give -13, and no roll would be left for the count below.
    platform::scriptRolls({45, 7});
    EXPECT_EQ(player.getRelationAffinity("Prokl Unity"), -16);
    EXPECT_EQ(player.getRelationAffinity("Prokl Unity"), -16);
    EXPECT_EQ(player.getRelationAffinity("Earth Alliance"), 80);
    EXPECT_EQ(platform::scriptedRollsLeft(), 1u);
    ASSERT_EQ(player.relations.size(), 2u);
    EXPECT_EQ(player.relations[1].getName(), "Prokl Unity");
    // One scripted roll is still unused here and would otherwise reach the next test that rolls.
    platform::resetDice();
}

TEST(PlayerRelations, NamesCompareExactlyAndTheFirstOfEqualNamesWins) {
    platform::resetDice();
    Player player;
    player.addRelation("Juslorth Empire", -100);
    player.addRelation("Juslorth Empire", 50);  // appended, never merged
    EXPECT_EQ(player.relations.size(), 2u);
    // The search stops at the first match, so the later entry with 50 stays in the list but is not
    // reached by name.
    EXPECT_EQ(player.getRelationAffinity("Juslorth Empire"), -100);

    platform::scriptRolls({20});
    // The lower-case name counts as a new faction. It gets 20 % 41 - 20 = 0 and a third entry.
    EXPECT_EQ(player.getRelationAffinity("juslorth empire"), 0);
    EXPECT_EQ(player.relations.size(), 3u);
    platform::resetDice();
}

// --- Records ---

TEST(CharacterRecords, FreshPlayerIsAPrivateOfTheEarthAlliance) {
    Player player;
    EXPECT_EQ(player.getRank(), "Private");
    EXPECT_EQ(player.getAffiliation(), "Earth Alliance");
    EXPECT_EQ(player.race, "");
    EXPECT_EQ(player.Xarn, 0);
    EXPECT_EQ(player.CEXPLvl, 0);
    EXPECT_EQ(player.getRevivalStationName(), "");
}

TEST(CharacterRecords, CommanderAndShipNamesAreSeparate) {
    Player player;
    player.setName("Vex");
    // The player has two names, and the qualified call reaches the one that belongs to the ship.
    // The unqualified call sets the commander's.
    player.Ship::setName("Osprey");
    EXPECT_EQ(player.getName(), "Vex");
    EXPECT_EQ(player.Ship::getName(), "Osprey");
}

TEST(CharacterRecords, CopiedPlayerWithWingmenIsIndependent) {
    Player original;
    original.addWingman();
    original.wingmen[0].setName("Kest");
    original.wingmen[0].adjustXarn(10, "set");
    original.addLoadedMission(Mission());
    original.addLoadedRelation("Visar Collectorate", 5);

    // Everything changed from here on is changed only in the copy. If the two shared their
    // wingmen, the original would show 99 Xarn and a wingman under its own wingman.
    Player copy = original;
    copy.wingmen[0].adjustXarn(99, "set");
    copy.wingmen[0].addWingman();
    copy.activeMissions[0].Name = "changed";
    copy.relations[0].Relation_Affinity = -5;
    copy.addWingman();

    EXPECT_EQ(original.countWingmen(), 1);
    EXPECT_EQ(original.wingmen[0].Xarn, 10);
    EXPECT_EQ(original.wingmen[0].countWingmen(), 0);
    EXPECT_EQ(original.activeMissions[0].Name, "");
    EXPECT_EQ(original.relations[0].getAffinity(), 5);
    EXPECT_EQ(copy.countWingmen(), 2);
}

TEST(CharacterRecords, LoadedMissionsGoToTheListTheyAreGiven) {
    Player player;
    Mission partly;
    partly.Mission_State = 1;
    Mission failed;
    // The state does not choose the list: a failed mission stays in the completed list because
    // that is the method that was called. Both methods must also keep the saved state, 1 and 4
    // here.
    failed.Mission_State = 4;
    player.addLoadedMission(partly);
    player.addLoadedCompletedMission(failed);
    ASSERT_EQ(player.activeMissions.size(), 1u);
    ASSERT_EQ(player.completedMissions.size(), 1u);
    EXPECT_EQ(player.activeMissions[0].getStateName(), "Partially Completed");
    EXPECT_EQ(player.completedMissions[0].getStateName(), "Failed");
}

}  // namespace
