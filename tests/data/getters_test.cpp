/*
 * Checks what the GameData getters return, first on lists filled by hand, so that no query is
 * needed, and then on rewards looked up in a small database. The getters read an entry of a list
 * in the object, turn some texts and codes into words, and give an empty text or 0 when the list
 * is empty. Tables of lambdas put many getters through the same check. The reward getter goes
 * further: it splits the mission's reward code into a letter and a number, queries the ships or
 * weapons and so replaces a list of its own object.
 */
#include <functional>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data_fixture.h"

namespace {

// Gives the list the shape a found mission leaves behind, the row followed by an empty one, so the
// getters work on what a query would have given them.
GameData withMission(const MissionDataRow& row) {
    GameData data;
    data.missionDataRows = {row, MissionDataRow()};
    return data;
}

TEST(NullRuleTest, OnlyTheExactTextNullReadsAsNoInformation) {
    // Stored text and the text shown for it. Only "Null" in exactly this spelling is replaced;
    // other capitals, a trailing space, a missing letter and the empty text come back unchanged.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Null", "No Information"}, {"null", "null"}, {"NULL", "NULL"},
        {"Null ", "Null "},         {"Nul", "Nul"},   {"", ""},
        {"Sector 9", "Sector 9"},
    };
    using Getter = std::function<std::string(GameData&)>;
    // Pairs a pointer to the column with the getter that reads it, so that one loop can set the
    // text and read it back. Another getter with the same rule needs one more line here.
    const std::vector<std::pair<std::string MissionDataRow::*, Getter>> getters = {
        {&MissionDataRow::Item_Req, [](GameData& g) { return g.getMissionItemReq(); }},
        {&MissionDataRow::Locale_Sector, [](GameData& g) { return g.getMissionLocaleSector(); }},
        {&MissionDataRow::Locale_System, [](GameData& g) { return g.getMissionLocaleSystem(); }},
        {&MissionDataRow::Target_Name, [](GameData& g) { return g.getMissionTargetName(); }},
        {&MissionDataRow::Target_Ship_Class, [](GameData& g) { return g.getMissionTargetShipClass(); }},
    };
    for (const auto& [column, getter] : getters) {
        for (const auto& [text, shown] : texts) {
            // A new row for each text, so a getter that read a neighbouring column would find it
            // empty and fail for each text that is not.
            MissionDataRow row;
            row.*column = text;
            GameData data = withMission(row);
            EXPECT_EQ(getter(data), shown) << "'" << text << "'";
            EXPECT_EQ((data.missionDataRows[0].*column), text) << "the row keeps its text";
        }
    }
}

// These two getters pass the text on unchanged, so their callers do get to see the word Null.
TEST(NullRuleTest, ColumnsWithoutTheRuleShowNullAsItIs) {
    MissionDataRow row;
    row.Ship_Class_Req = "Null";
    row.Difficulty = "Null";
    GameData data = withMission(row);
    EXPECT_EQ(data.getMissionShipClassReq(), "Null");
    EXPECT_EQ(data.getMissionDifficulty(), "Null");
}

TEST(WeaponTypeTest, TheTypeCodeNamesTheWeaponKind) {
    // Codes 1 to 6 have names. 0 and 7 lie just outside that range and give an empty name instead
    // of an error.
    const std::vector<std::pair<int, std::string>> codes = {
        {1, "laser"}, {2, "missile"},      {3, "bomb"}, {4, "rail"},
        {5, "heavy"}, {6, "mining laser"}, {7, ""},     {0, ""},
    };
    for (const auto& [code, name] : codes) {
        GameData data;
        data.weaponDataRows.emplace_back();
        data.weaponDataRows[0].weaponTypeCode = code;
        EXPECT_EQ(data.getWeaponTypeName(), name) << code;
        // The getter also copies the code it read into the object, even when the code has no name:
        // after 7 the field holds 7.
        EXPECT_EQ(data.weaponTypeCode, code);
    }
}

// With two ranks the valid counters are 0 and 1, and a new object starts at 0. A counter of 2 is
// one past the end and -1 lies before the start; both must give an empty text instead of reading
// outside the list.
TEST(RankTest, TheRankIsTheEntryAtTheCounter) {
    GameData data;
    data.rankDataTexts = {"Private", "Admiral"};
    EXPECT_EQ(data.getRankNameAtCounter(), "Private");
    data.counter = 1;
    EXPECT_EQ(data.getRankNameAtCounter(), "Admiral");
    data.counter = 2;
    EXPECT_EQ(data.getRankNameAtCounter(), "");
    data.counter = -1;
    EXPECT_EQ(data.getRankNameAtCounter(), "");
}

// A new object has empty lists, so a getter that took the first entry without a check would read
// outside them. Nothing finds new getters by itself: one that is added to GameData has to be
// entered in one of the two tables to be covered.
TEST(EmptyListTest, EveryGetterOfAnUnqueriedObjectYieldsNothing) {
    using Text = std::function<std::string(GameData&)>;
    using Number = std::function<double(GameData&)>;
    const std::vector<Text> texts = {
        [](GameData& g) { return g.getShipName(); },
        [](GameData& g) { return g.getShipDescription(); },
        [](GameData& g) { return g.getShipClass(); },
        [](GameData& g) { return g.getWeaponName(); },
        [](GameData& g) { return g.getWeaponDescription(); },
        [](GameData& g) { return g.getWeaponShipClass(); },
        [](GameData& g) { return g.getWeaponTypeName(); },
        [](GameData& g) { return g.getWeaponDamageType(); },
        [](GameData& g) { return g.getMissionName(); },
        [](GameData& g) { return g.getMissionDescription(); },
        [](GameData& g) { return g.getMissionShipClassReq(); },
        [](GameData& g) { return g.getMissionItemReq(); },
        [](GameData& g) { return g.getMissionDifficulty(); },
        [](GameData& g) { return g.getMissionLocaleSector(); },
        [](GameData& g) { return g.getMissionLocaleSystem(); },
        [](GameData& g) { return g.getMissionTargetName(); },
        [](GameData& g) { return g.getMissionTargetShipClass(); },
        [](GameData& g) { return g.getMissionItemRewardName(); },
        [](GameData& g) { return g.getMissionType(); },
        [](GameData& g) { return g.getMessageText(); },
        [](GameData& g) { return g.getRaceName(); },
        [](GameData& g) { return g.getRankNameAtCounter(); },
        [](GameData& g) { return g.getNameDbEntry(); },
        [](GameData& g) { return g.getEquipmentName(); },
        [](GameData& g) { return g.getEquipmentDescription(); },
        [](GameData& g) { return g.getEquipmentTypeText(); },
        [](GameData& g) { return g.getResourceName(); },
        [](GameData& g) { return g.getResourceDescription(); },
        [](GameData& g) { return g.getOreName(); },
        [](GameData& g) { return g.getOreDescription(); },
        [](GameData& g) { return g.getOreAsteroidOreName(); },
    };
    // Each result is converted to double, so getters with different number types fit in one list,
    // and the expected 0 compares exactly.
    const std::vector<Number> numbers = {
        [](GameData& g) { return g.getShipMaxShield(); },
        [](GameData& g) { return g.getShipMaxArmor(); },
        [](GameData& g) { return g.getShipMaxHull(); },
        [](GameData& g) { return g.getShipXarnCost(); },
        [](GameData& g) { return g.getShipRubyCost(); },
        [](GameData& g) { return g.getShipDiamondCost(); },
        [](GameData& g) { return g.getShipDraconicCost(); },
        [](GameData& g) { return g.getShipUraniumCost(); },
        [](GameData& g) { return g.getShipPlutoniumCost(); },
        [](GameData& g) { return g.getWeaponUnitSize(); },
        [](GameData& g) { return g.getWeaponXarnCost(); },
        [](GameData& g) { return g.getWeaponRubyCost(); },
        [](GameData& g) { return g.getWeaponDiamondCost(); },
        [](GameData& g) { return g.getWeaponDraconicCost(); },
        [](GameData& g) { return g.getWeaponLithiumCost(); },
        [](GameData& g) { return g.getWeaponUraniumCost(); },
        [](GameData& g) { return g.getWeaponPlutoniumCost(); },
        [](GameData& g) { return g.getMissionBounty(); },
        [](GameData& g) { return g.getMissionRubyReward(); },
        [](GameData& g) { return g.getMissionDiamondReward(); },
        [](GameData& g) { return g.getMissionDraconicReward(); },
        [](GameData& g) { return g.getMissionLithiumReward(); },
        [](GameData& g) { return g.getMissionPlatinumReward(); },
        [](GameData& g) { return g.getMissionUraniumReward(); },
        [](GameData& g) { return g.getMissionPlutoniumReward(); },
        [](GameData& g) { return g.getEquipmentUnitSize(); },
        [](GameData& g) { return g.getEquipmentXarnCost(); },
        [](GameData& g) { return g.getEquipmentRubyCost(); },
        [](GameData& g) { return g.getEquipmentDiamondCost(); },
        [](GameData& g) { return g.getEquipmentDraconicCost(); },
        [](GameData& g) { return g.getEquipmentLithiumCost(); },
        [](GameData& g) { return g.getEquipmentUraniumCost(); },
        [](GameData& g) { return g.getEquipmentPlutoniumCost(); },
        [](GameData& g) { return g.getEquipmentNuclearWasteCost(); },
        [](GameData& g) { return g.getResourceUnitSize(); },
        [](GameData& g) { return g.getResourceCostPerItem(); },
        [](GameData& g) { return g.getOreUnitSize(); },
        [](GameData& g) { return g.getOreCostPerItem(); },
    };
    // One object goes through all the calls, so the checks also fail if one getter leaves
    // something behind that a later one returns.
    GameData data;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The number counts from 0 through the list above, which is how a failure is traced to its
        // getter.
        EXPECT_EQ(texts[i](data), "") << "text getter " << i;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i](data), 0.0) << "number getter " << i;
    }
}

// Ships 3 and 12 and weapon 5 exist, and neither table has a 99. Wasp has the lowest ship ID, so
// it is what a query for the whole ship table shows.
const char* const kRewardData =
    "CREATE TABLE Ship_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT, Class TEXT);"
    "INSERT INTO Ship_Data VALUES (3, 'Wasp', 'd', 'Frigate'), (12, 'Hornet', 'd', 'Destroyer');"
    "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, Name TEXT, Description TEXT);"
    "INSERT INTO Weapon_Data VALUES (5, 'Pulse Laser', 'd');";

class ItemRewardTest : public DataLayerTest {
  protected:
    // The reward getter runs its own query, so the tables must be in place before a case calls it.
    void SetUp() override {
        DataLayerTest::SetUp();
        runOnDataDatabase(kRewardData);
    }
};

TEST_F(ItemRewardTest, TheRewardCodeNamesTheShipOrWeaponOrGivesTheTextAfterTheLetter) {
    struct Case {
        std::string itemReward;
        std::string name;
        // Reports added by this one code. A code that needs no lookup adds none, and a lookup that
        // finds no row adds one.
        int reportsLogged;
    };
    // The first letter picks the table and the digits after it the ID, so "S12abc" still means
    // ship 12. "S" and "S-12" show the first ship, as a query for ID 0 does. After other letters
    // the rest is returned as text: "X7abc" gives "7abc" and "00" gives "0", while "0" alone means
    // no reward. "S99999999999999" is too large for a 32-bit int and must end as an ordinary miss
    // with one report.
    const std::vector<Case> cases = {
        {"0", "No Reward", 0}, {"S12", "Hornet", 0}, {"S12abc", "Hornet", 0}, {"W5", "Pulse Laser", 0},
        {"S", "Wasp", 0},      {"S-12", "Wasp", 0},  {"X7", "7", 0},          {"X7abc", "7abc", 0},
        {"", "", 0},           {"00", "0", 0},       {"S99", "", 1},          {"S99999999999999", "", 1},
        {"W99", "", 1},
    };
    for (const Case& c : cases) {
        // The log grows through the whole loop, so each code is judged by the difference and not
        // by the total.
        const std::size_t before = loggedReports().size();
        MissionDataRow row;
        row.Item_Reward = c.itemReward;
        // Checked after the lookup: the reward's query fills another list, so the mission must
        // still have its name.
        row.Name = "Kept";
        GameData data = withMission(row);

        EXPECT_EQ(data.getMissionItemRewardName(), c.name) << "'" << c.itemReward << "'";
        EXPECT_EQ(loggedReports().size() - before, static_cast<std::size_t>(c.reportsLogged)) << c.itemReward;
        EXPECT_EQ(data.getMissionName(), "Kept");
    }
}

TEST_F(ItemRewardTest, AShipRewardReplacesTheObjectsShipList) {
    MissionDataRow row;
    row.Item_Reward = "S3";
    GameData data = withMission(row);
    // This ship is in the list before the call and must be gone after it. Asking for a ship
    // reward's name overwrites a ship queried earlier through the same object, so a caller that
    // needs both has to read the ship first or use a second object.
    data.shipDataRows.emplace_back();
    data.shipDataRows[0].name = "Before";

    EXPECT_EQ(data.getMissionItemRewardName(), "Wasp");
    ASSERT_EQ(data.shipDataRows.size(), 1u);
    EXPECT_EQ(data.getShipName(), "Wasp");
    // The letter and the number split from "S3" stay readable in the object after the call.
    EXPECT_EQ(data.rewardLetter, "S");
    EXPECT_EQ(data.rewardId, 3);
    // The mission and the empty row after it both remain, because only the ship list is replaced.
    EXPECT_EQ(data.missionDataRows.size(), 2u);
}

}  // namespace
