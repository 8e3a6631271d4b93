// Every column of one row per table holds a value that tells its position: integer column i holds
// 1000 + i, real column i holds i + 0.25, text column i holds "c" and i. A field filled from the
// wrong column, or read with the wrong type, then shows the wrong number.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "data_fixture.h"

namespace {

// Follows from the encoding 1000 + i at i = 0. Lookups must use this ID to hit the row, and kRowId
// + 1 is sure to miss, since each table has a single row.
constexpr int kRowId = 1000;  // column 0 of every fixture row

// Column types of each table, one letter per column: I integer, R real, T text.
const std::map<std::string, std::string> kTableColumnTypes = {
    {"Ship_Data", "ITTTRRRIIIIIIIRRIIIIIII"},
    {"Weapon_Data", "ITTRRRIIIIITRIRIIIIIIIIIT"},
    {"Mission_Data", "ITTITTITTTTTIIIIIIIIIIITT"},
    {"Equipment_Data", "ITTTTIRRRTRRIRIIIIIIIITI"},
    {"Resource_Data", "ITTRTIRTTIIIRI"},
    {"Msg_Data", "IT"},
    {"Rank_Data", "IT"},
    {"Race_Data", "IT"},
    {"Dispo_Data", "IT"},
    {"Planet_Names", "IT"},
    {"Name_DB", "IT"},
};

// Writes each table with one row; text columns hold `textValue(column)`.
void writeEncodedTables(const std::function<std::string(int)>& textValue) {
    // Collects the statements for all the tables, so that the database is written by one call at
    // the end.
    std::string sql;
    for (const auto& [table, types] : kTableColumnTypes) {
        std::string columns;
        std::string values;
        for (int i = 0; i < static_cast<int>(types.size()); ++i) {
            // The same separator goes into the column list and the value list, which keeps the two
            // in step: one value for each declared column.
            const std::string separator = i == 0 ? "" : ", ";
            // Apart from ID the columns get neutral names, c1, c2 and so on. A reader can
            // therefore find its fields only by position, which is what these tests check.
            columns += separator + (i == 0 ? std::string("ID") : std::string("c") + std::to_string(i));
            switch (types[i]) {
                case 'I':
                    // Column 0 must be the integer key, because rows are looked up by ID. Each
                    // type string therefore has to start with I.
                    columns += i == 0 ? " INTEGER PRIMARY KEY" : " INTEGER";
                    values += separator + std::to_string(1000 + i);
                    break;
                case 'R':
                    columns += " REAL";
                    // Built as text, so column 4 becomes the literal 4.25. A quarter is exact in
                    // binary, so the value survives storage in a float field and can be compared
                    // without a tolerance.
                    values += separator + std::to_string(i) + ".25";
                    break;
                default:
                    columns += " TEXT";
                    // The callback's result is pasted into the SQL as it stands, so it must be a
                    // complete SQL value: 'c3' with its quotes, or the bare word NULL.
                    values += separator + textValue(i);
                    break;
            }
        }
        sql += "CREATE TABLE " + table + " (" + columns + "); INSERT INTO " + table + " VALUES (" + values +
               ");";
    }
    runOnDataDatabase(sql);
}

// Brings integer, float and double fields to one text form with six decimals, so one comparison
// serves them all: 1004 becomes "1004.000000" and 4.25 becomes "4.250000". A real column read as
// an integer would show "4.000000" and fail.
std::string number(double value) {
    return std::to_string(value);
}

std::string expectedValue(char type, int column) {
    switch (type) {
        case 'I':
            return number(1000 + column);
        case 'R':
            return number(column + 0.25);
        default:
            // No SQL quotes here: they belong to the literal in the INSERT statement, not to the
            // stored text.
            return std::string("c") + std::to_string(column);
    }
}

// One field or getter and the column it must show.
struct ColumnCase {
    // The key passed to queryTable, which is not always a table name: "Ore" and "Resource" both
    // stand for Resource_Data.
    const char* key;
    int column;
    // Label printed with a failed comparison, such as "shipDataRows.maxShield" or "getShipName".
    const char* what;
    // Fetches the value as text from a GameData that must already hold the row for this key.
    std::function<std::string(GameData&)> read;
};

// The stringized list and field names form the label, so it cannot drift from the member being
// read. at(0) throws if the lookup stored no row, which fails the test instead of reading past the
// end of the list.
#define FIELD(key, list, column, field)                                                       \
    ColumnCase {                                                                              \
        key, column, #list "." #field, [](GameData& g) { return number(g.list.at(0).field); } \
    }
// Separate from FIELD because text is compared as it is, without going through number().
#define TEXT_FIELD(key, list, column, field)                                          \
    ColumnCase {                                                                      \
        key, column, #list "." #field, [](GameData& g) { return g.list.at(0).field; } \
    }
// Getters take no row argument, so these cases also check that a getter shows the row that was
// just loaded.
#define GETTER(key, column, getter)                                          \
    ColumnCase {                                                             \
        key, column, #getter, [](GameData& g) { return number(g.getter()); } \
    }
#define TEXT_GETTER(key, column, getter)                             \
    ColumnCase {                                                     \
        key, column, #getter, [](GameData& g) { return g.getter(); } \
    }

// Each entry ties a key and a column index to one field or getter. The column's type is not
// repeated here but looked up in kTableColumnTypes, so a column inserted in the middle of a table
// means changing its type string and renumbering the entries after it. A field and a getter may
// share a column, so that both the stored record and the access to it are checked.
const std::vector<ColumnCase> kColumnCases = {
    FIELD("Ship_Data", shipDataRows, 0, ID),
    TEXT_FIELD("Ship_Data", shipDataRows, 1, name),
    TEXT_FIELD("Ship_Data", shipDataRows, 2, description),
    TEXT_FIELD("Ship_Data", shipDataRows, 3, shipClass),
    FIELD("Ship_Data", shipDataRows, 4, maxShield),
    FIELD("Ship_Data", shipDataRows, 5, maxArmor),
    FIELD("Ship_Data", shipDataRows, 6, maxHull),
    FIELD("Ship_Data", shipDataRows, 7, WHP),
    FIELD("Ship_Data", shipDataRows, 8, LB),
    FIELD("Ship_Data", shipDataRows, 9, MT),
    FIELD("Ship_Data", shipDataRows, 10, RM),
    FIELD("Ship_Data", shipDataRows, 11, HWB),
    FIELD("Ship_Data", shipDataRows, 12, BH),
    FIELD("Ship_Data", shipDataRows, 13, MInit),
    FIELD("Ship_Data", shipDataRows, 14, SG2),
    FIELD("Ship_Data", shipDataRows, 15, MCSpace),
    FIELD("Ship_Data", shipDataRows, 16, TLevel),
    FIELD("Ship_Data", shipDataRows, 17, xarnCost),
    FIELD("Ship_Data", shipDataRows, 18, rubyCost),
    FIELD("Ship_Data", shipDataRows, 19, diamondCost),
    FIELD("Ship_Data", shipDataRows, 20, draconicCost),
    FIELD("Ship_Data", shipDataRows, 21, uraniumCost),
    FIELD("Ship_Data", shipDataRows, 22, plutoniumCost),
    TEXT_GETTER("Ship_Data", 1, getShipName),
    TEXT_GETTER("Ship_Data", 2, getShipDescription),
    TEXT_GETTER("Ship_Data", 3, getShipClass),
    GETTER("Ship_Data", 4, getShipMaxShield),
    GETTER("Ship_Data", 5, getShipMaxArmor),
    GETTER("Ship_Data", 6, getShipMaxHull),
    GETTER("Ship_Data", 17, getShipXarnCost),
    GETTER("Ship_Data", 18, getShipRubyCost),
    GETTER("Ship_Data", 19, getShipDiamondCost),
    GETTER("Ship_Data", 20, getShipDraconicCost),
    GETTER("Ship_Data", 21, getShipUraniumCost),
    GETTER("Ship_Data", 22, getShipPlutoniumCost),

    FIELD("Weapon_Data", weaponDataRows, 0, ID),
    TEXT_FIELD("Weapon_Data", weaponDataRows, 1, name),
    TEXT_FIELD("Weapon_Data", weaponDataRows, 2, description),
    FIELD("Weapon_Data", weaponDataRows, 3, minDamage),
    FIELD("Weapon_Data", weaponDataRows, 4, maxDamage),
    FIELD("Weapon_Data", weaponDataRows, 5, bombWeight),
    FIELD("Weapon_Data", weaponDataRows, 6, minTargetingDistance),
    FIELD("Weapon_Data", weaponDataRows, 7, minOptimumDistance),
    FIELD("Weapon_Data", weaponDataRows, 8, maxOptimumDistance),
    FIELD("Weapon_Data", weaponDataRows, 9, maxTargetingDistance),
    FIELD("Weapon_Data", weaponDataRows, 10, techLevel),
    TEXT_FIELD("Weapon_Data", weaponDataRows, 11, requiredShipClass),
    FIELD("Weapon_Data", weaponDataRows, 12, unitSize),
    FIELD("Weapon_Data", weaponDataRows, 13, miningCycle),
    FIELD("Weapon_Data", weaponDataRows, 14, orePerCycle),
    FIELD("Weapon_Data", weaponDataRows, 15, xarnCost),
    FIELD("Weapon_Data", weaponDataRows, 16, rubyCost),
    FIELD("Weapon_Data", weaponDataRows, 17, diamondCost),
    FIELD("Weapon_Data", weaponDataRows, 18, draconicCost),
    FIELD("Weapon_Data", weaponDataRows, 19, lithiumCost),
    FIELD("Weapon_Data", weaponDataRows, 20, uraniumCost),
    FIELD("Weapon_Data", weaponDataRows, 21, plutoniumCost),
    FIELD("Weapon_Data", weaponDataRows, 22, nuclearWasteCost),
    FIELD("Weapon_Data", weaponDataRows, 23, weaponTypeCode),
    TEXT_FIELD("Weapon_Data", weaponDataRows, 24, damageType),
    TEXT_GETTER("Weapon_Data", 1, getWeaponName),
    TEXT_GETTER("Weapon_Data", 2, getWeaponDescription),
    TEXT_GETTER("Weapon_Data", 11, getWeaponShipClass),
    GETTER("Weapon_Data", 12, getWeaponUnitSize),
    GETTER("Weapon_Data", 15, getWeaponXarnCost),
    GETTER("Weapon_Data", 16, getWeaponRubyCost),
    GETTER("Weapon_Data", 17, getWeaponDiamondCost),
    GETTER("Weapon_Data", 18, getWeaponDraconicCost),
    GETTER("Weapon_Data", 19, getWeaponLithiumCost),
    GETTER("Weapon_Data", 20, getWeaponUraniumCost),
    GETTER("Weapon_Data", 21, getWeaponPlutoniumCost),
    TEXT_GETTER("Weapon_Data", 24, getWeaponDamageType),

    FIELD("Mission_Data", missionDataRows, 0, ID),
    TEXT_FIELD("Mission_Data", missionDataRows, 1, Name),
    TEXT_FIELD("Mission_Data", missionDataRows, 2, Description),
    FIELD("Mission_Data", missionDataRows, 3, CBE_Lvl_Req),
    TEXT_FIELD("Mission_Data", missionDataRows, 4, Ship_Class_Req),
    TEXT_FIELD("Mission_Data", missionDataRows, 5, Item_Req),
    FIELD("Mission_Data", missionDataRows, 6, Duration),
    TEXT_FIELD("Mission_Data", missionDataRows, 7, Difficulty),
    TEXT_FIELD("Mission_Data", missionDataRows, 8, Locale_Sector),
    TEXT_FIELD("Mission_Data", missionDataRows, 9, Locale_System),
    TEXT_FIELD("Mission_Data", missionDataRows, 10, Target_Name),
    TEXT_FIELD("Mission_Data", missionDataRows, 11, Target_Ship_Class),
    FIELD("Mission_Data", missionDataRows, 12, Bounty),
    FIELD("Mission_Data", missionDataRows, 13, Xarn_Reward),
    FIELD("Mission_Data", missionDataRows, 14, Ruby_Reward),
    FIELD("Mission_Data", missionDataRows, 15, Diamond_Reward),
    FIELD("Mission_Data", missionDataRows, 16, Draconic_Reward),
    FIELD("Mission_Data", missionDataRows, 17, Lithium_Reward),
    FIELD("Mission_Data", missionDataRows, 18, Platinum_Reward),
    FIELD("Mission_Data", missionDataRows, 19, Uranium_Reward),
    FIELD("Mission_Data", missionDataRows, 20, Plutonium_Reward),
    FIELD("Mission_Data", missionDataRows, 21, Nuclear_Waste_Reward),
    FIELD("Mission_Data", missionDataRows, 22, CEXP_Reward),
    TEXT_FIELD("Mission_Data", missionDataRows, 23, Item_Reward),
    TEXT_FIELD("Mission_Data", missionDataRows, 24, Type),
    TEXT_GETTER("Mission_Data", 1, getMissionName),
    TEXT_GETTER("Mission_Data", 2, getMissionDescription),
    TEXT_GETTER("Mission_Data", 4, getMissionShipClassReq),
    TEXT_GETTER("Mission_Data", 5, getMissionItemReq),
    TEXT_GETTER("Mission_Data", 7, getMissionDifficulty),
    TEXT_GETTER("Mission_Data", 8, getMissionLocaleSector),
    TEXT_GETTER("Mission_Data", 9, getMissionLocaleSystem),
    TEXT_GETTER("Mission_Data", 10, getMissionTargetName),
    TEXT_GETTER("Mission_Data", 11, getMissionTargetShipClass),
    GETTER("Mission_Data", 12, getMissionBounty),
    GETTER("Mission_Data", 14, getMissionRubyReward),
    GETTER("Mission_Data", 15, getMissionDiamondReward),
    GETTER("Mission_Data", 16, getMissionDraconicReward),
    GETTER("Mission_Data", 17, getMissionLithiumReward),
    GETTER("Mission_Data", 18, getMissionPlatinumReward),
    GETTER("Mission_Data", 19, getMissionUraniumReward),
    GETTER("Mission_Data", 20, getMissionPlutoniumReward),
    TEXT_GETTER("Mission_Data", 24, getMissionType),

    FIELD("Equipment_Data", equipmentDataRows, 0, ID),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 1, name),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 2, description),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 3, column3Text),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 4, column4Text),
    FIELD("Equipment_Data", equipmentDataRows, 5, techLevel),
    FIELD("Equipment_Data", equipmentDataRows, 6, integrity),
    FIELD("Equipment_Data", equipmentDataRows, 7, maxIntegrity),
    FIELD("Equipment_Data", equipmentDataRows, 8, regenerationRate),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 9, typeText),
    FIELD("Equipment_Data", equipmentDataRows, 10, minDamage),
    FIELD("Equipment_Data", equipmentDataRows, 11, maxDamage),
    FIELD("Equipment_Data", equipmentDataRows, 12, column12Value),
    FIELD("Equipment_Data", equipmentDataRows, 13, unitSize),
    FIELD("Equipment_Data", equipmentDataRows, 14, xarnCost),
    FIELD("Equipment_Data", equipmentDataRows, 15, rubyCost),
    FIELD("Equipment_Data", equipmentDataRows, 16, diamondCost),
    FIELD("Equipment_Data", equipmentDataRows, 17, draconicCost),
    FIELD("Equipment_Data", equipmentDataRows, 18, lithiumCost),
    FIELD("Equipment_Data", equipmentDataRows, 19, uraniumCost),
    FIELD("Equipment_Data", equipmentDataRows, 20, plutoniumCost),
    FIELD("Equipment_Data", equipmentDataRows, 21, nuclearWasteCost),
    TEXT_FIELD("Equipment_Data", equipmentDataRows, 22, column22Text),
    FIELD("Equipment_Data", equipmentDataRows, 23, rewardValue),
    TEXT_GETTER("Equipment_Data", 1, getEquipmentName),
    TEXT_GETTER("Equipment_Data", 2, getEquipmentDescription),
    TEXT_GETTER("Equipment_Data", 9, getEquipmentTypeText),
    GETTER("Equipment_Data", 13, getEquipmentUnitSize),
    GETTER("Equipment_Data", 14, getEquipmentXarnCost),
    GETTER("Equipment_Data", 15, getEquipmentRubyCost),
    GETTER("Equipment_Data", 16, getEquipmentDiamondCost),
    GETTER("Equipment_Data", 17, getEquipmentDraconicCost),
    GETTER("Equipment_Data", 18, getEquipmentLithiumCost),
    GETTER("Equipment_Data", 19, getEquipmentUraniumCost),
    GETTER("Equipment_Data", 20, getEquipmentPlutoniumCost),
    GETTER("Equipment_Data", 21, getEquipmentNuclearWasteCost),

    // "Resource" and "Ore" read the same Resource_Data row into different records.
    TEXT_FIELD("Resource", resourceRows, 1, name),
    TEXT_FIELD("Resource", resourceRows, 2, description),
    FIELD("Resource", resourceRows, 3, unitSize),
    TEXT_FIELD("Resource", resourceRows, 4, column4Text),
    FIELD("Resource", resourceRows, 13, costPerItem),
    TEXT_GETTER("Resource", 1, getResourceName),
    TEXT_GETTER("Resource", 2, getResourceDescription),
    GETTER("Resource", 3, getResourceUnitSize),
    GETTER("Resource", 13, getResourceCostPerItem),
    TEXT_FIELD("Ore", oreRows, 1, name),
    TEXT_FIELD("Ore", oreRows, 2, description),
    FIELD("Ore", oreRows, 3, unitSize),
    TEXT_FIELD("Ore", oreRows, 4, column4Text),
    FIELD("Ore", oreRows, 5, column5Value),
    FIELD("Ore", oreRows, 6, asteroidSizeBase),
    TEXT_FIELD("Ore", oreRows, 7, column7Text),
    TEXT_FIELD("Ore", oreRows, 8, asteroidOreName),
    FIELD("Ore", oreRows, 9, column9Value),
    FIELD("Ore", oreRows, 10, column10Value),
    FIELD("Ore", oreRows, 11, column11Value),
    FIELD("Ore", oreRows, 12, column12Value),
    FIELD("Ore", oreRows, 13, costPerItem),
    TEXT_GETTER("Ore", 1, getOreName),
    TEXT_GETTER("Ore", 2, getOreDescription),
    GETTER("Ore", 3, getOreUnitSize),
    TEXT_GETTER("Ore", 8, getOreAsteroidOreName),
    GETTER("Ore", 13, getOreCostPerItem),

    TEXT_GETTER("Msg_Data", 1, getMessageText),
    TEXT_GETTER("Race_Data", 1, getRaceName),
    TEXT_GETTER("Rank_Data", 1, getRankNameAtCounter),
    TEXT_GETTER("Name_DB", 1, getNameDbEntry),
    ColumnCase{"Dispo_Data", 1, "dispoDataTexts", [](GameData& g) { return g.dispoDataTexts.at(0); }},
    ColumnCase{"Planet_Names", 1, "planetNamesRows",
               [](GameData& g) { return g.planetNamesRows.at(0).name; }},
};

// The keys loaded before the cases above are read. A key used in kColumnCases but left out here
// would have no row, and its at(0) would throw. There are twelve keys for eleven tables because
// Resource and Ore share one.
const std::vector<std::string> kKeys = {"Ship_Data",      "Weapon_Data", "Mission_Data", "Msg_Data",
                                        "Rank_Data",      "Race_Data",   "Dispo_Data",   "Planet_Names",
                                        "Equipment_Data", "Name_DB",     "Resource",     "Ore"};

// Needed wherever a key has to be turned into the real table: to find the column types, and to
// predict the table name in a database error message.
std::string tableOfKey(const std::string& key) {
    return key == "Resource" || key == "Ore" ? "Resource_Data" : key;
}

using ColumnMapTest = DataLayerTest;

// One GameData object takes the rows of all keys before anything is compared, so a lookup that
// disturbed the records of an earlier key would show up as well.
TEST_F(ColumnMapTest, EveryFieldAndGetterShowsItsOwnColumn) {
    // The quotes make the value an SQL string literal; for column 2 the callback returns 'c2'.
    writeEncodedTables([](int column) { return "'c" + std::to_string(column) + "'"; });
    GameData data;
    for (const std::string& key : kKeys) {
        data.queryTable(kRowId, key, "select from");
    }
    // A report here means that some lookup went wrong, so the test stops before the comparisons
    // produce a long list of follow-up failures.
    ASSERT_EQ(logText(), "");

    for (const ColumnCase& c : kColumnCases) {
        // For "Ore" column 3 the table is Resource_Data, whose letter at index 3 is R, so
        // "3.250000" is expected. Both at() calls throw on an unknown table or a column beyond the
        // type string, so a mistyped case cannot pass unnoticed.
        const char type = kTableColumnTypes.at(tableOfKey(c.key)).at(c.column);
        EXPECT_EQ(c.read(data), expectedValue(type, c.column)) << c.key << " " << c.what;
    }
}

// A NULL text is reported but is not an error for the lookup: the row still counts as found and
// the error flag stays 0.
TEST_F(ColumnMapTest, EachNullTextIsReportedAtItsColumnsLineAndTheRowIsKept) {
    // Only text columns become NULL. Integer and real columns keep their encoded values, which the
    // end of this test relies on.
    writeEncodedTables([](int) { return std::string("NULL"); });
    // One line number per text column that the reader loads, in column order. Mission_Data has
    // eleven T columns and so eleven numbers. Resource has three although its table has five text
    // columns, because that record does not take columns 7 and 8, while Ore does. The numbers are
    // compared exactly, so a change to what a reader reports must be repeated here.
    const std::vector<std::pair<std::string, std::vector<int>>> nullTextLines = {
        {"Ship_Data", {107, 125, 143}},
        {"Weapon_Data", {327, 345, 395, 461}},
        {"Mission_Data", {570, 588, 610, 628, 650, 668, 686, 705, 723, 785, 803}},
        {"Msg_Data", {910}},
        {"Planet_Names", {994}},
        {"Dispo_Data", {1077}},
        {"Rank_Data", {1157}},
        {"Race_Data", {1238}},
        {"Equipment_Data", {1322, 1340, 1358, 1376, 1411, 1477}},
        {"Name_DB", {1586}},
        {"Resource", {1668, 1685, 1706}},
        {"Ore", {1790, 1807, 1828, 1853, 1870}},
    };
    for (const auto& [key, lines] : nullTextLines) {
        // The log keeps growing through the loop, so the count before the lookup marks where this
        // key's reports begin. Starting from an empty log, Ship_Data leaves three reports, and the
        // four of Weapon_Data are then compared from index 3 on.
        const std::size_t before = loggedReports().size();
        // A fresh object for each key, so foundRow() and errorFlag cannot be left over from the
        // previous lookup.
        GameData data;
        data.queryTable(kRowId, key, "select from");

        const std::vector<LoggedReport> reports = loggedReports();
        std::vector<LoggedReport> expected;
        for (int line : lines) {
            expected.push_back({"SQL Code 6", "Data returned equals NULL", line});
        }
        // Compares the whole tail of the log, so a missing, extra or misordered report fails, not
        // just a wrong line number.
        EXPECT_EQ(std::vector<LoggedReport>(reports.begin() + before, reports.end()), expected) << key;
        EXPECT_TRUE(data.foundRow()) << key;
        EXPECT_EQ(data.errorFlag, 0) << key;
    }

    // Looks at one row in detail to show that the columns after a NULL text are still read.
    GameData ships;
    ships.queryTable(kRowId, "Ship_Data", "select from");
    ASSERT_EQ(ships.shipDataRows.size(), 1u);
    // The NULL name arrives as an empty string.
    EXPECT_EQ(ships.getShipName(), "");
    // Column 4 is real, hence 4 + 0.25; plutoniumCost below is integer column 22, hence 1000 + 22.
    EXPECT_EQ(ships.shipDataRows[0].maxShield, 4.25f);
    EXPECT_EQ(ships.shipDataRows[0].plutoniumCost, 1022);
}

// The two lines at which one key's reader reports its failures: noRowLine when the query runs but
// matches nothing, prepareLine when the statement cannot be prepared because the table does not
// exist.
struct ReaderFailureCase {
    std::string key;
    int noRowLine;
    int prepareLine;
};

// Runs the same keys through both failures in turn: first with the tables present and an ID that
// is not in them, then with the tables dropped.
TEST_F(ColumnMapTest, AMissingRowAndAMissingTableAreReportedAtTheReadersLines) {
    // In each pair the second number is the first plus 8. Planet_Names has no entry, and its table
    // is not dropped below either.
    const std::vector<ReaderFailureCase> cases = {
        {"Ship_Data", 242, 250},    {"Weapon_Data", 484, 492},
        {"Mission_Data", 826, 834}, {"Msg_Data", 933, 941},
        {"Dispo_Data", 1100, 1108}, {"Rank_Data", 1180, 1188},
        {"Race_Data", 1261, 1269},  {"Equipment_Data", 1504, 1512},
        {"Name_DB", 1609, 1617},    {"Resource", 1729, 1737},
        {"Ore", 1913, 1921},
    };
    writeEncodedTables([](int column) { return "'c" + std::to_string(column) + "'"; });
    for (const ReaderFailureCase& c : cases) {
        GameData data;
        // The only row has ID 1000, so 1001 matches nothing.
        data.queryTable(kRowId + 1, c.key, "select from");
        const std::vector<LoggedReport> reports = loggedReports();
        // Stops here if nothing was logged, because back() on an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(reports.empty()) << c.key;
        // Only the newest report is checked, since the log also holds those of the keys before it.
        EXPECT_EQ(reports.back().code, "SQL Code 8") << c.key;
        EXPECT_EQ(reports.back().line, c.noRowLine) << c.key;
        EXPECT_FALSE(data.foundRow()) << c.key;
        // The flag is 0 even though no row was found, so callers have to ask foundRow() to tell a
        // miss from a hit.
        EXPECT_EQ(data.errorFlag, 0) << c.key << ": the flag shows the close";
    }

    // Dropping Resource_Data once takes the table away from both the Resource and the Ore key.
    runOnDataDatabase(
        "DROP TABLE Ship_Data; DROP TABLE Weapon_Data; DROP TABLE Mission_Data; DROP TABLE Msg_Data;"
        "DROP TABLE Dispo_Data; DROP TABLE Rank_Data; DROP TABLE Race_Data;"
        "DROP TABLE Equipment_Data; DROP TABLE Name_DB; DROP TABLE Resource_Data;");
    for (const ReaderFailureCase& c : cases) {
        GameData data;
        data.queryTable(kRowId, c.key, "select from");
        // Copied by value, so it stays valid after the full vector is gone. The first loop has
        // already filled the log, so back() has an element; if this lookup logged nothing, the
        // older "SQL Code 8" would turn up here and fail the next check.
        const LoggedReport last = loggedReports().back();
        EXPECT_EQ(last.code, "SQL Code 3") << c.key;
        EXPECT_EQ(last.line, c.prepareLine) << c.key;
        // The text after the colon is the table, not the key: for "Ore" it reads "no such table:
        // Resource_Data".
        EXPECT_EQ(last.description, "no such table: " + tableOfKey(c.key)) << c.key;
    }
}

// The table ends at column 23, while the reader also asks for the damage type in column 24. That
// must look just like a NULL text: an empty string, one report, and the rest of the row intact.
TEST_F(ColumnMapTest, ATableAColumnShortReadsItsMissingLastTextAsAbsent) {
    runOnDataDatabase(
        "CREATE TABLE Weapon_Data (ID INTEGER PRIMARY KEY, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, "
        "c12, c13,"
        " c14, c15, c16, c17, c18, c19, c20, c21, c22, c23);"
        "INSERT INTO Weapon_Data VALUES (1, 'Pulse', 'd', 1.5, 2.5, 0, 1, 2, 3, 4, 5, 'Frigate', 1.0, 0, 0,"
        " 15, 16, 17, 18, 19, 20, 21, 22, 1);");
    GameData data;
    data.queryTable(1, "Weapon_Data", "select from");

    EXPECT_EQ(data.getWeaponName(), "Pulse");
    // The value of column 23, the last one present, shows that reading went right up to the gap.
    EXPECT_EQ(data.weaponDataRows.at(0).weaponTypeCode, 1);
    EXPECT_EQ(data.getWeaponDamageType(), "");
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 6", "Data returned equals NULL", 461}}));
}

// The surplus column holds NULL on purpose: if the reader touched it as text, a NULL report would
// land in the log, so the empty log at the end shows that it was left alone.
TEST_F(ColumnMapTest, ExtraColumnsAreNotRead) {
    runOnDataDatabase(
        "CREATE TABLE Rank_Data (ID INTEGER PRIMARY KEY, Rank TEXT, Extra TEXT);"
        "INSERT INTO Rank_Data VALUES (3, 'Captain', NULL);");
    GameData data;
    data.queryTable(3, "Rank_Data", "select from");
    EXPECT_EQ(data.getRankNameAtCounter(), "Captain");
    EXPECT_EQ(logText(), "");
}

}  // namespace
