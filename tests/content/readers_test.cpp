// The content as the game's own readers see it: every row of every table, read by id through
// GameData, arrives whole, with every column in its field and no report in the log.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "data/bug_report.h"
#include "data/database.h"
#include "data/game_data.h"
#include "support/temp_dir.h"

namespace {

// Reads the same rows twice and compares the results: readTable and queryContent deliver the
// stored row by column number, while GameData fills typed fields or returns text through a getter.
// SetUp gives the test its own copy of the content database and resets the state kept outside the
// fixture. A test then queries one id at a time and inspects what that query left in data_, so
// values have to be compared before the next query. TearDown adds a check to all of these tests:
// no log file may have appeared. The parameterised class further down inherits all this and varies
// the table and the getter.
class ContentThroughReaders : public testing::Test {
  protected:
    void SetUp() override {
        // copy_file throws when the source is missing or the target already exists, so this line
        // relies on a work directory that does not hold the database yet.
        std::filesystem::copy_file(HB_DATA_DB, workDir_.path() / kDataDatabasePath);
        resetDatabases();
        resetBugReport();
    }
    void TearDown() override {
        // Runs after every test of the fixture, even one that an ASSERT cut short, and while the
        // work directory still exists, since members are destroyed after TearDown. An EXPECT
        // rather than an ASSERT, so that the reset below is reached in either case.
        EXPECT_FALSE(std::filesystem::exists(workDir_.path() / "HB_Log.txt"))
            << "a read of the content was reported to the log";
        resetDatabases();
    }

    // Queries the id and fails, naming the row, when the reader found none.
    bool query(const std::string& key, int id) {
        // queryTable takes the id before the key, the reverse of this helper's own order.
        data_.queryTable(id, key, kSelectFromMode);
        EXPECT_TRUE(data_.foundRow()) << key << " " << id << ": the reader found no row";
        // The caller skips its comparisons on false, because at(0) on an empty row vector would
        // throw. The helper returns a value, so it cannot use ASSERT, which needs a void function.
        return data_.foundRow();
    }

    // Brings the stored value to the precision of the float fields, so that EXPECT_EQ can compare
    // exactly. Without the cast a stored 0.1 would differ from its own field, because 0.1f widened
    // to double is about 0.1000000015.
    static float narrowed(const StoredRow& row, int column) {
        return static_cast<float>(realAt(row, column));
    }
    // Narrows the stored integer to int, the type of the fields it is compared with.
    static int whole(const StoredRow& row, int column) { return static_cast<int>(intAt(row, column)); }

    // Declared before data_, so the directory is created first and removed last: members are
    // destroyed in reverse order.
    TempWorkDir workDir_;
    GameData data_;
};

TEST_F(ContentThroughReaders, ShipRowsArriveWithEveryColumnInItsField) {
    using namespace ship_col;
    for (const auto& [id, row] : readTable("Ship_Data")) {
        // The helper has already recorded the failure, so the loop moves on and one unreadable row
        // does not hide the state of the others.
        if (!query("Ship_Data", id)) {
            continue;
        }
        // A reference into data_, taken anew after each query because the next one may refill the
        // vector.
        const ShipDataRow& read = data_.shipDataRows.at(0);
        // Prefixes each failure below with the table and id; otherwise a mismatch inside the loop
        // would not tell which row it belongs to.
        std::string where = "Ship_Data " + std::to_string(id);
        EXPECT_EQ(read.ID, id) << where;
        EXPECT_EQ(read.name, textAt(row, kName)) << where;
        EXPECT_EQ(read.description, textAt(row, kDescription)) << where;
        EXPECT_EQ(read.shipClass, textAt(row, kClass)) << where;
        EXPECT_EQ(read.maxShield, narrowed(row, kShield)) << where;
        EXPECT_EQ(read.maxArmor, narrowed(row, kArmor)) << where;
        EXPECT_EQ(read.maxHull, narrowed(row, kHull)) << where;
        EXPECT_EQ(read.WHP, whole(row, kWHP)) << where;
        EXPECT_EQ(read.LB, whole(row, kLB)) << where;
        EXPECT_EQ(read.MT, whole(row, kMT)) << where;
        EXPECT_EQ(read.RM, whole(row, kRM)) << where;
        EXPECT_EQ(read.HWB, whole(row, kHWB)) << where;
        EXPECT_EQ(read.BH, whole(row, kBH)) << where;
        EXPECT_EQ(read.MInit, whole(row, kMInit)) << where;
        EXPECT_EQ(read.SG2, narrowed(row, kSG2)) << where;
        EXPECT_EQ(read.MCSpace, narrowed(row, kMCSpace)) << where;
        EXPECT_EQ(read.TLevel, whole(row, kTLevel)) << where;
        // Ships are compared on six prices. Weapons and equipment have lithium and nuclear waste
        // as well, so the three price lists cannot be swapped for one another.
        EXPECT_EQ(read.xarnCost, whole(row, kXarn)) << where;
        EXPECT_EQ(read.rubyCost, whole(row, kRubies)) << where;
        EXPECT_EQ(read.diamondCost, whole(row, kDiamonds)) << where;
        EXPECT_EQ(read.draconicCost, whole(row, kDraconic)) << where;
        EXPECT_EQ(read.uraniumCost, whole(row, kUranium)) << where;
        EXPECT_EQ(read.plutoniumCost, whole(row, kPlutonium)) << where;
    }
}

TEST_F(ContentThroughReaders, WeaponRowsArriveWithEveryColumnInItsField) {
    using namespace weapon_col;
    for (const auto& [id, row] : readTable("Weapon_Data")) {
        if (!query("Weapon_Data", id)) {
            continue;
        }
        const WeaponDataRow& read = data_.weaponDataRows.at(0);
        std::string where = "Weapon_Data " + std::to_string(id);
        EXPECT_EQ(read.ID, id) << where;
        EXPECT_EQ(read.name, textAt(row, kName)) << where;
        EXPECT_EQ(read.description, textAt(row, kDescription)) << where;
        EXPECT_EQ(read.minDamage, narrowed(row, kMinDamage)) << where;
        EXPECT_EQ(read.maxDamage, narrowed(row, kMaxDamage)) << where;
        // Field and column names differ in places, here bombWeight and kWeight; the pairing in
        // these lines is what defines the expected mapping.
        EXPECT_EQ(read.bombWeight, narrowed(row, kWeight)) << where;
        EXPECT_EQ(read.minTargetingDistance, whole(row, kMinTarget)) << where;
        EXPECT_EQ(read.minOptimumDistance, whole(row, kMinOptimum)) << where;
        EXPECT_EQ(read.maxOptimumDistance, whole(row, kMaxOptimum)) << where;
        EXPECT_EQ(read.maxTargetingDistance, whole(row, kMaxTarget)) << where;
        EXPECT_EQ(read.techLevel, whole(row, kTLevel)) << where;
        EXPECT_EQ(read.requiredShipClass, textAt(row, kClass)) << where;
        EXPECT_EQ(read.unitSize, narrowed(row, kUnitSize)) << where;
        EXPECT_EQ(read.miningCycle, whole(row, kCycle)) << where;
        EXPECT_EQ(read.orePerCycle, narrowed(row, kOrePerCycle)) << where;
        EXPECT_EQ(read.xarnCost, whole(row, kXarn)) << where;
        EXPECT_EQ(read.rubyCost, whole(row, kRubies)) << where;
        EXPECT_EQ(read.diamondCost, whole(row, kDiamonds)) << where;
        EXPECT_EQ(read.draconicCost, whole(row, kDraconic)) << where;
        EXPECT_EQ(read.lithiumCost, whole(row, kLithium)) << where;
        EXPECT_EQ(read.uraniumCost, whole(row, kUranium)) << where;
        EXPECT_EQ(read.plutoniumCost, whole(row, kPlutonium)) << where;
        EXPECT_EQ(read.nuclearWasteCost, whole(row, kNuclearWaste)) << where;
        // Compared as a bare number here; the name derived from it has its own test,
        // WeaponTypeNamesFollowTheTypeCodes.
        EXPECT_EQ(read.weaponTypeCode, whole(row, kTypeCode)) << where;
        EXPECT_EQ(read.damageType, textAt(row, kDamageType)) << where;
    }
}

TEST_F(ContentThroughReaders, MissionRowsArriveWithEveryColumnInItsField) {
    using namespace mission_col;
    for (const auto& [id, row] : readTable("Mission_Data")) {
        if (!query("Mission_Data", id)) {
            continue;
        }
        const MissionDataRow& read = data_.missionDataRows.at(0);
        std::string where = "Mission_Data " + std::to_string(id);
        EXPECT_EQ(read.ID, id) << where;
        // Pairs each text field with its column so that one loop covers them all. The pointers
        // refer into read and avoid copying the texts, so they hold only until the next query.
        const std::vector<std::pair<const std::string*, int>> texts = {
            {&read.Name, kName},
            {&read.Description, kDescription},
            {&read.Ship_Class_Req, kShipClassReq},
            {&read.Item_Req, kItemReq},
            {&read.Difficulty, kDifficulty},
            {&read.Locale_Sector, kSector},
            {&read.Locale_System, kSystem},
            {&read.Target_Name, kTargetName},
            {&read.Target_Ship_Class, kTargetClass},
            {&read.Item_Reward, kItemReward},
            {&read.Type, kType}};
        // Since the loop hides which field is being compared, the message has to carry the column
        // number.
        for (const auto& [field, column] : texts) {
            EXPECT_EQ(*field, textAt(row, column)) << where << " column " << column;
        }
        // The resource rewards from rubies to plutonium are given by plain column numbers, 14 to
        // 20, one step per resource. A column inserted before them would shift this list, while
        // the named constants are changed in their header.
        const std::vector<std::pair<int, int>> numbers = {{read.CBE_Lvl_Req, kLevel},
                                                          {read.Duration, kDuration},
                                                          {read.Bounty, kBounty},
                                                          {read.Xarn_Reward, kXarnReward},
                                                          {read.Ruby_Reward, 14},
                                                          {read.Diamond_Reward, 15},
                                                          {read.Draconic_Reward, 16},
                                                          {read.Lithium_Reward, 17},
                                                          {read.Platinum_Reward, 18},
                                                          {read.Uranium_Reward, 19},
                                                          {read.Plutonium_Reward, 20},
                                                          {read.Nuclear_Waste_Reward, kNuclearWasteReward},
                                                          {read.CEXP_Reward, kExperienceReward}};
        for (const auto& [field, column] : numbers) {
            EXPECT_EQ(field, whole(row, column)) << where << " column " << column;
        }
        // What the mission card shows as its gear: the named ship or weapon, never bare digits.
        std::string code = textAt(row, kItemReward);
        // Takes no id: the getter works from the mission queried above, so no other query may come
        // between the two.
        std::string reward = data_.getMissionItemRewardName();
        // The text "0" stands for a mission without an item reward, and it has no letter or id to
        // take apart.
        if (code == "0") {
            EXPECT_EQ(reward, "No Reward") << where;
        } else {
            // The first letter chooses the table and the rest is the id: "S12" looks up ship 12,
            // and a code with another first letter is looked up among the weapons. The code must
            // not be empty, because substr(1) would throw.
            std::string table = code[0] == 'S' ? "Ship_Data" : "Weapon_Data";
            std::vector<StoredRow> named =
                queryContent("SELECT Name FROM " + table + " WHERE ID = " + code.substr(1));
            // An ASSERT, since the next line reads named[0]. It ends the whole test, so missions
            // after a code that leads to no row are not examined in that run.
            ASSERT_EQ(named.size(), 1u) << where << ": item reward " << code;
            EXPECT_EQ(reward, textAt(named[0], 0)) << where << ": item reward " << code;
        }
    }
}

TEST_F(ContentThroughReaders, EquipmentRowsArriveWithEveryColumnInItsField) {
    using namespace equipment_col;
    for (const auto& [id, row] : readTable("Equipment_Data")) {
        if (!query("Equipment_Data", id)) {
            continue;
        }
        const EquipmentDataRow& read = data_.equipmentDataRows.at(0);
        std::string where = "Equipment_Data " + std::to_string(id);
        EXPECT_EQ(read.ID, id) << where;
        EXPECT_EQ(read.name, textAt(row, kName)) << where;
        EXPECT_EQ(read.description, textAt(row, kDescription)) << where;
        // Columns with no meaningful field name are compared too, because a reader that slips by
        // one column shows up in them as well.
        EXPECT_EQ(read.column3Text, textAt(row, kUnused3)) << where;
        EXPECT_EQ(read.column4Text, textAt(row, kUnused4)) << where;
        EXPECT_EQ(read.techLevel, whole(row, kTLevel)) << where;
        // Current and maximum strength are separate columns, and a reader that took one for both
        // would pass wherever a row holds equal values.
        EXPECT_EQ(read.integrity, narrowed(row, kStrength)) << where;
        EXPECT_EQ(read.maxIntegrity, narrowed(row, kMaxStrength)) << where;
        EXPECT_EQ(read.regenerationRate, narrowed(row, kRegeneration)) << where;
        EXPECT_EQ(read.typeText, textAt(row, kFireType)) << where;
        EXPECT_EQ(read.minDamage, narrowed(row, kMinDamage)) << where;
        EXPECT_EQ(read.maxDamage, narrowed(row, kMaxDamage)) << where;
        EXPECT_EQ(read.column12Value, whole(row, kGrade)) << where;
        EXPECT_EQ(read.unitSize, narrowed(row, kUnitSize)) << where;
        // Walks the price columns by number and finds the field by its distance from the first:
        // column kFirstPrice + 2 is compared with prices[2], the diamond cost. The array lists
        // eight prices in column order, so the column range must not span more than eight.
        for (int column = kFirstPrice; column <= kLastPrice; ++column) {
            const int prices[] = {read.xarnCost,      read.rubyCost,        read.diamondCost,
                                  read.draconicCost,  read.lithiumCost,     read.uraniumCost,
                                  read.plutoniumCost, read.nuclearWasteCost};
            EXPECT_EQ(prices[column - kFirstPrice], whole(row, column)) << where << " column " << column;
        }
        EXPECT_EQ(read.column22Text, textAt(row, kUnused22)) << where;
        EXPECT_EQ(read.rewardValue, whole(row, kRewardValue)) << where;
    }
}

TEST_F(ContentThroughReaders, ResourceRowsArriveUnderBothKeys) {
    using namespace resource_col;
    // The stored table is Resource_Data, but the reader knows it by two keys, each filling its own
    // row type. That is why the key passed to query differs from the table name here.
    for (const auto& [id, row] : readTable("Resource_Data")) {
        std::string where = "Resource_Data " + std::to_string(id);
        // An if instead of the continue used above: a failed read under "Resource" must not skip
        // the check under "Ore" for the same id.
        if (query("Resource", id)) {
            const ResourceDataRow& resource = data_.resourceRows.at(0);
            EXPECT_EQ(resource.name, textAt(row, kName)) << where;
            EXPECT_EQ(resource.description, textAt(row, kDescription)) << where;
            EXPECT_EQ(resource.unitSize, narrowed(row, kUnitSize)) << where;
            EXPECT_EQ(resource.column4Text, textAt(row, kUnused4)) << where;
            EXPECT_EQ(resource.costPerItem, whole(row, kCostPerItem)) << where;
        }
        // Under this key the same row yields more columns, among them the base value and the ore
        // name, which the resource row is not compared on.
        if (query("Ore", id)) {
            const OreDataRow& ore = data_.oreRows.at(0);
            EXPECT_EQ(ore.name, textAt(row, kName)) << where;
            EXPECT_EQ(ore.description, textAt(row, kDescription)) << where;
            EXPECT_EQ(ore.unitSize, narrowed(row, kUnitSize)) << where;
            EXPECT_EQ(ore.column4Text, textAt(row, kUnused4)) << where;
            EXPECT_EQ(ore.column5Value, whole(row, kUnused5)) << where;
            EXPECT_EQ(ore.asteroidSizeBase, narrowed(row, kBaseValue)) << where;
            EXPECT_EQ(ore.column7Text, textAt(row, kUnused7)) << where;
            EXPECT_EQ(ore.asteroidOreName, textAt(row, kOreName)) << where;
            // The column is read as an integer but compared as a float, unlike column 12 below,
            // which is read as a real number.
            EXPECT_EQ(ore.column9Value, static_cast<float>(whole(row, kUnused9))) << where;
            EXPECT_EQ(ore.column10Value, whole(row, kUnused10)) << where;
            EXPECT_EQ(ore.column11Value, whole(row, kUnused11)) << where;
            EXPECT_EQ(ore.column12Value, narrowed(row, kUnused12)) << where;
            EXPECT_EQ(ore.costPerItem, whole(row, kCostPerItem)) << where;
        }
    }
}

// The tables of one text, with the getter that reads each.
struct TextTable {
    std::string key;
    // A pointer to a const member function without arguments, so one test body can serve several
    // getters. A getter with another signature needs a test of its own.
    std::string (GameData::*getter)() const;
};

void PrintTo(const TextTable& table, std::ostream* out) {
    *out << table.key;
}

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class TextTableThroughReaders : public ContentThroughReaders,
                                public testing::WithParamInterface<TextTable> {};

TEST_P(TextTableThroughReaders, EveryRowReadsAsItsText) {
    const TextTable& table = GetParam();
    // Here the key serves both as the stored table's name and as the reader's key, which holds for
    // the tables listed below.
    for (const auto& [id, row] : readTable(table.key)) {
        if (query(table.key, id)) {
            // The inner parentheses are required: a call binds tighter than .*, so without them
            // the expression would not compile.
            EXPECT_EQ((data_.*table.getter)(), textAt(row, kTextColumn)) << table.key << " " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OneTextTables, TextTableThroughReaders,
                         testing::Values(TextTable{"Msg_Data", &GameData::getMessageText},
                                         TextTable{"Rank_Data", &GameData::getRankNameAtCounter},
                                         TextTable{"Race_Data", &GameData::getRaceName},
                                         TextTable{"Name_DB", &GameData::getNameDbEntry}),
                         [](const testing::TestParamInfo<TextTable>& info) { return info.param.key; });

TEST_F(ContentThroughReaders, DispositionsReadById) {
    for (const auto& [id, row] : readTable("Dispo_Data")) {
        if (query("Dispo_Data", id)) {
            // Read straight from the row vector instead of through a getter, which is why this
            // table is not among the parameters above.
            EXPECT_EQ(data_.dispoDataTexts.at(0), textAt(row, kTextColumn)) << "Dispo_Data " << id;
        }
    }
}

TEST_F(ContentThroughReaders, PlanetNamesReadWholeInIdOrder) {
    std::vector<std::string> expected;
    // The map yields its rows by rising id, so expected is in id order even if the ids have gaps.
    for (const auto& [id, row] : readTable("Planet_Names")) {
        expected.push_back(textAt(row, kTextColumn));
    }
    std::vector<std::string> names;
    // The return value is checked as well as the vector, since a caller may rely on the count
    // alone.
    EXPECT_EQ(data_.listPlanetNames(names), static_cast<int>(expected.size()));
    // Comparing whole vectors catches a wrong order, a missing name and a surplus one together.
    EXPECT_EQ(names, expected);
}

TEST_F(ContentThroughReaders, IdZeroReadsTheLowestIdOfEveryTable) {
    // Loot reads Ship_Data with id 0, and the ship exchange's move menu does too.
    data_.queryTable(0, "Ship_Data", kSelectFromMode);
    // Guards the at(0) below, which would throw on an empty vector.
    ASSERT_FALSE(data_.shipDataRows.empty());
    EXPECT_EQ(data_.shipDataRows.at(0).ID, 1) << "Ship_Data: id 0 must read ship 1";
    data_.queryTable(0, "Weapon_Data", kSelectFromMode);
    ASSERT_FALSE(data_.weaponDataRows.empty());
    // The weapon and equipment ids are taken from the content itself, so these checks survive a
    // new lowest id; for ships the lowest id is fixed at 1.
    EXPECT_EQ(data_.weaponDataRows.at(0).ID, *idsOf("Weapon_Data").begin());
    data_.queryTable(0, "Equipment_Data", kSelectFromMode);
    ASSERT_FALSE(data_.equipmentDataRows.empty());
    EXPECT_EQ(data_.equipmentDataRows.at(0).ID, *idsOf("Equipment_Data").begin());
}

TEST_F(ContentThroughReaders, WeaponTypeNamesFollowTheTypeCodes) {
    // Each kind appears with the two ends of its id range, where a wrong limit would show first:
    // 30 is the last laser and 31 the first missile, 101 the last missile and 102 the first bomb.
    struct Expected {
        int id;
        std::string typeName;
    };
    for (const Expected& expected : std::vector<Expected>{{1, "laser"},
                                                          {30, "laser"},
                                                          {31, "missile"},
                                                          {101, "missile"},
                                                          {102, "bomb"},
                                                          {125, "bomb"},
                                                          {901, "mining laser"},
                                                          {903, "mining laser"}}) {
        if (query("Weapon_Data", expected.id)) {
            // Works from the weapon just queried, so it is asked before the loop moves on to the
            // next id.
            EXPECT_EQ(data_.getWeaponTypeName(), expected.typeName) << "Weapon_Data " << expected.id;
        }
    }
}

}  // namespace
