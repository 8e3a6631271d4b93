// Missions filled from the catalogue, their state texts, and the relation labels by affinity.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "model/mission.h"
#include "model/relation.h"
#include "records_fixture.h"

namespace {

using MissionCatalogueTest = RecordsDataTest;

TEST_F(MissionCatalogueTest, EveryColumnLandsInItsField) {
    // Each column holds its own position, so a column read into the wrong field shows. The item
    // reward "X23" is a code of a letter that names no table: its digits are the reward.
    runOnDataDatabase(
        "INSERT INTO Mission_Data VALUES (7, 'col1', 'col2', 3, 'col4', 'col5', 6, 'col7', 'col8', 'col9', "
        "'col10', 'col11', 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 'X23', 'col24')");
    Mission mission;
    // A state other than 0 before loading, so that the 0 expected below proves the loader resets
    // it.
    mission.Mission_State = 4;

    ASSERT_TRUE(mission.loadFromMissionData(7));

    EXPECT_EQ(mission.ID, 7);
    EXPECT_EQ(mission.getName(), "col1");
    EXPECT_EQ(mission.getDescription(), "col2");
    EXPECT_EQ(mission.getType(), "col24");
    EXPECT_EQ(mission.getCBELvlReq(), 3);
    EXPECT_EQ(mission.getShipClassReq(), "col4");
    EXPECT_EQ(mission.getItemReq(), "col5");
    EXPECT_EQ(mission.getDuration(), 6);
    EXPECT_EQ(mission.getDifficulty(), "col7");
    EXPECT_EQ(mission.getLocaleSector(), "col8");
    EXPECT_EQ(mission.getLocaleSystem(), "col9");
    EXPECT_EQ(mission.getTargetName(), "col10");
    EXPECT_EQ(mission.getTargetShipClass(), "col11");
    EXPECT_EQ(mission.getBounty(), 12);
    EXPECT_EQ(mission.getXarnReward(), 13);
    EXPECT_EQ(mission.getRubyReward(), 14);
    EXPECT_EQ(mission.getDiamondReward(), 15);
    EXPECT_EQ(mission.getDraconicReward(), 16);
    EXPECT_EQ(mission.getLithiumReward(), 17);
    EXPECT_EQ(mission.getPlatinumReward(), 18);
    EXPECT_EQ(mission.getUraniumReward(), 19);
    EXPECT_EQ(mission.getPlutoniumReward(), 20);
    EXPECT_EQ(mission.getNuclearWasteReward(), 21);
    EXPECT_EQ(mission.CEXP_Reward, 22);
    EXPECT_EQ(mission.getItemReward(), "23");
    EXPECT_EQ(mission.Mission_State, 0);
    EXPECT_EQ(mission.getStateName(), "In Progress");
}

TEST_F(MissionCatalogueTest, NullTextsReadAsNoInformation) {
    runOnDataDatabase(
        "INSERT INTO Mission_Data VALUES (2, 'Survey', 'd', 1, 'Null', 'Null', 1, 'Null', 'Null', 'Null', "
        "'Null', 'null', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '0', 'Survey')");
    Mission mission;
    // The replacement applies to the item requirement, the sector, the system and the target's
    // name and class. The class holds "null" in lower case here, so it stays as it is.
    ASSERT_TRUE(mission.loadFromMissionData(2));
    EXPECT_EQ(mission.getItemReq(), "No Information");
    EXPECT_EQ(mission.getLocaleSector(), "No Information");
    EXPECT_EQ(mission.getLocaleSystem(), "No Information");
    EXPECT_EQ(mission.getTargetName(), "No Information");
    EXPECT_EQ(mission.getTargetShipClass(), "null");  // only the exact text counts
    EXPECT_EQ(mission.getShipClassReq(), "Null");     // a column without the rule keeps it
    EXPECT_EQ(mission.getDifficulty(), "Null");
    // The code "0" stands for no reward and is handled before any letter is looked at.
    EXPECT_EQ(mission.getItemReward(), "No Reward");
}

TEST_F(MissionCatalogueTest, ItemRewardNamesTheShipOrWeapon) {
    addShip(12, "Rifter");
    addWeapon(5, "Ion-Particle Blaster");
    struct Case {
        int id;
        const char* code;
        const char* reward;
    };
    // The letter picks the table and the digits the row: "S12" reads ship 12 and "W5" weapon 5, so
    // the rows added above must exist. "E7" names no table and gives its digits.
    const std::vector<Case> cases = {
        {1, "0", "No Reward"},
        {2, "S12", "Rifter"},
        {3, "W5", "Ion-Particle Blaster"},
        {4, "E7", "7"},
    };
    for (const Case& c : cases) {
        addMission(c.id, std::string("Reward ") + c.code, c.code);
    }
    for (const Case& c : cases) {
        Mission mission;
        ASSERT_TRUE(mission.loadFromMissionData(c.id)) << c.code;
        EXPECT_EQ(mission.getItemReward(), c.reward) << c.code;
        // Finding the reward's name takes a second lookup, which must not disturb the columns of
        // the mission's own row.
        EXPECT_EQ(mission.getName(), std::string("Reward ") + c.code);
    }
}

TEST_F(MissionCatalogueTest, IdComesFromTheRequestNotTheRow) {
    // Id 0 reads the catalogue's first row; the mission keeps the id it was asked for.
    addMission(5, "First Contact");
    // A second row, so that taking any row other than the first would show as "Second Wave".
    addMission(9, "Second Wave");
    Mission mission;
    ASSERT_TRUE(mission.loadFromMissionData(0));
    EXPECT_EQ(mission.getName(), "First Contact");
    EXPECT_EQ(mission.ID, 0);
}

TEST_F(MissionCatalogueTest, MissingRowLeavesTheMissionAsItWas) {
    addMission(3, "Clear the Lanes");
    Mission found;
    // This load has to succeed and come first: it leaves a found row behind in the data layer,
    // which the loop then offers to the failing loads.
    ASSERT_TRUE(found.loadFromMissionData(3));
    // -1: the data layer keeps its last query for such an id, which must not fill the mission.
    for (int id : {4, -1}) {
        Mission mission;
        // Marks that differ from a new mission, so a loader that reset the fields before finding
        // the row would show.
        mission.Name = "kept";
        mission.ID = 11;
        mission.Mission_State = 2;
        // False is the only sign of a missing row, since the mission keeps what it held before.
        EXPECT_FALSE(mission.loadFromMissionData(id)) << id;
        EXPECT_EQ(mission.Name, "kept") << id;
        EXPECT_EQ(mission.ID, 11) << id;
        EXPECT_EQ(mission.Mission_State, 2) << id;
        EXPECT_EQ(mission.getType(), "") << id;
    }
}

TEST(MissionState, NamesEachStateAndOnlyThose) {
    // States 0 to 4 have names. The values just outside, -1 and 5, must give "Unknown" and not
    // read beyond the known texts.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "In Progress"}, {1, "Partially Completed"},
        {2, "Completed"},   {3, "Closed"},
        {4, "Failed"},      {5, "Unknown"},
        {-1, "Unknown"},
    };
    for (const auto& [state, text] : cases) {
        Mission mission;
        mission.Mission_State = state;
        EXPECT_EQ(mission.getStateName(), text) << state;
    }
}

TEST(RelationLabel, EveryBandEdge) {
    // Both sides of each edge are listed, because the bands are not symmetric. Above zero they
    // start at 1, 26, 52 and 78. Below it Cool ends at -22, Suspicious at -48 and Paranoid at -76,
    // and only 0 is Ambivalent. The int limits show that the outer bands are open.
    const std::vector<std::pair<int, std::string>> cases = {
        {INT_MAX, "Allies"}, {78, "Allies"},    {77, "Friendly"},      {52, "Friendly"},
        {51, "Warm"},        {26, "Warm"},      {25, "Acquaintances"}, {1, "Acquaintances"},
        {0, "Ambivalent"},   {-1, "Cool"},      {-22, "Cool"},         {-23, "Suspicious"},
        {-48, "Suspicious"}, {-49, "Paranoid"}, {-74, "Paranoid"},     {-75, "Paranoid"},
        {-76, "Paranoid"},   {-77, "Enemies"},  {INT_MIN, "Enemies"},
    };
    for (const auto& [affinity, label] : cases) {
        EXPECT_EQ(Relation("Groz Hermiteag", affinity).getStatusLabel(), label) << affinity;
    }
}

}  // namespace
