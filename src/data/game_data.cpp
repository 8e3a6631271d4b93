/*
 * Runs select queries on the static data tables and hands out single columns of what they
 * returned. A query goes by key: the key picks an entry of a compile-time table, and that entry
 * names the database table, the row reader, the copy step and the member list to fill. The getters
 * touch no database; they read the lists, so the matching query has to run first, and a list keeps
 * its rows until its own key is queried again. The row count, the error flag, the loop counter and
 * the scratch fields are shared by the methods, so a later call overwrites what an earlier one
 * left there.
 */
#include "data/game_data.h"

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "data/table_readers.h"

namespace {

// A column of the first row, or the empty value when the list has no row.
template <class Row, class Value>
Value firstField(const std::vector<Row>& rows, Value Row::*field) {
    // The result is a copy, so it stays valid after the next query clears the list. Value{} is
    // value-initialized, which makes the fallback "" for a text column and 0 for a number; a
    // caller cannot tell that apart from a row that really holds 0.
    return rows.empty() ? Value{} : rows.front().*field;
}

std::string firstText(const std::vector<std::string>& texts) {
    return texts.empty() ? "" : texts.front();
}

// The leading decimal digits of the text as a number, 0 without digits; a number too large for
// an int stays at the largest int.
int leadingNumber(const std::string& text) {
    // Wider than int so that the step past INT_MAX can be computed and then noticed: value is at
    // most INT_MAX before each multiplication, so it cannot overflow here. "12ab" gives 12, "ab"
    // gives 0 and "9999999999" gives INT_MAX.
    long long value = 0;
    for (char digit : text) {
        // A minus sign is not a digit, so "-5" gives 0. The result is therefore never negative, as
        // the id of a query must be.
        if (digit < '0' || digit > '9') {
            break;
        }
        value = value * 10 + (digit - '0');
        if (value > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(value);
}

// How a key is read: the data database's table, the reader of its rows, the copy step into the list
// of GameData that keeps them, and whether that list is given an empty row before the copy (the
// copy writes the row read over it and appends another, so a missing row still leaves one).
template <class Row>
struct StaticQuery {
    // The name callers pass. It differs from the table's name for "Resource" and "Ore", which
    // share one table but fill two lists.
    std::string_view key;
    std::string_view table;
    // Returns the number of rows read, which runQuery keeps in rowsRead. It is given no list: the
    // rows reach GameData through the copy step, so the two must run as a pair, read first.
    int (*read)(ErrorFlag&, MissingRow);
    void (*copy)(std::vector<Row>&);
    // A pointer to a member, not to a list, so the one constant table serves every GameData
    // object; runQuery binds it to its own object.
    std::vector<Row> GameData::*list;
    bool leadingEmptyRow = false;
};

// Every key of `GameData::queryTable`. Resources and ores are two readings of the same table.
constexpr auto kStaticQueries = std::make_tuple(
    StaticQuery<ShipDataRow>{"Ship_Data", "Ship_Data", readShipDataRows, copyShipDataRows,
                             &GameData::shipDataRows},
    StaticQuery<WeaponDataRow>{"Weapon_Data", "Weapon_Data", readWeaponDataRows, copyWeaponDataRows,
                               &GameData::weaponDataRows},
    StaticQuery<MissionDataRow>{"Mission_Data", "Mission_Data", readMissionDataRows, copyMissionDataRows,
                                &GameData::missionDataRows, true},
    StaticQuery<std::string>{"Msg_Data", "Msg_Data", readMsgDataRows, copyMsgDataRows,
                             &GameData::msgDataTexts},
    StaticQuery<std::string>{"Rank_Data", "Rank_Data", readRankDataRows, copyRankDataRows,
                             &GameData::rankDataTexts},
    StaticQuery<std::string>{"Race_Data", "Race_Data", readRaceDataRows, copyRaceDataRows,
                             &GameData::raceDataTexts},
    StaticQuery<std::string>{"Dispo_Data", "Dispo_Data", readDispoDataRows, copyDispoDataRows,
                             &GameData::dispoDataTexts},
    StaticQuery<PlanetNamesRow>{"Planet_Names", "Planet_Names", readPlanetNamesRows, copyPlanetNamesRows,
                                &GameData::planetNamesRows},
    StaticQuery<EquipmentDataRow>{"Equipment_Data", "Equipment_Data", readEquipmentDataRows,
                                  copyEquipmentDataRows, &GameData::equipmentDataRows},
    StaticQuery<std::string>{"Name_DB", "Name_DB", readNameDbRows, copyNameDbRows, &GameData::nameDbTexts},
    StaticQuery<ResourceDataRow>{"Resource", "Resource_Data", readResourceRows, copyResourceRows,
                                 &GameData::resourceRows},
    StaticQuery<OreDataRow>{"Ore", "Resource_Data", readOreRows, copyOreRows, &GameData::oreRows});

// Calls `visit` with the entry of the key; false when no entry has that key.
template <class Visit>
bool visitStaticQuery(std::string_view key, Visit&& visit) {
    // The entries have different Row types, so they sit in a tuple and the visitor has to be a
    // generic lambda, compiled once for each entry. The fold over || stops at the first match, so
    // at most one entry is visited: "Ore" fails eleven comparisons and then visits the twelfth
    // entry.
    return std::apply(
        [&](const auto&... query) { return ((query.key == key && (visit(query), true)) || ...); },
        kStaticQueries);
}

}  // namespace

// --- Queries ---

void GameData::queryTable(int id, std::string_view table, std::string_view mode) {
    runQuery(id, table, mode, MissingRow::Reported);
}

bool GameData::queryRowIfPresent(int id, std::string_view table) {
    // Quiet is the one difference from queryTable with the select mode: it is passed on to the
    // reader, while the refusal for an open save is still reported.
    runQuery(id, table, kSelectFromMode, MissingRow::Quiet);
    // False also follows from an unknown key or a refused query, since rowsRead is 0 then, so it
    // does not by itself prove that the table lacks the row.
    return foundRow();
}

void GameData::runQuery(int id, std::string_view table, std::string_view mode, MissingRow missingRow) {
    Database& db = dataAccessDatabase();
    // Saving and loading hold the save file on this same connection: opening the data file now
    // would silently end the save's connection, so the query is refused and reads nothing.
    const bool refused = db.holdsSaveDatabase();
    if (refused) {
        // There is no early return after the report: the list must still be cleared below, or the
        // getters would go on showing the previous query's row as if it were the answer.
        db.reportError(errorFlag, SqlCode::OpenFailed, error_line::kOpenDataDatabase, kStaticQueryRefused);
    } else {
        db.openDataDatabase(errorFlag);
        // A key without an entry is selected under its own name, and nothing reads the result.
        std::string_view databaseTable = table;
        // For "Ore" this turns the name into "Resource_Data"; for the keys that equal their
        // table's name it changes nothing.
        visitStaticQuery(table, [&](const auto& query) { databaseTable = query.table; });
        // Must come before buildSelectQuery, which is given the id and the mode but no table.
        db.setTableName(databaseTable);
        db.buildSelectQuery(id, mode);
    }

    // Reset outside the visitor, so that an unknown key or a refused query leaves 0 and foundRow()
    // does not report the row of an earlier query.
    rowsRead = 0;
    visitStaticQuery(table, [&](const auto& query) {
        auto& list = this->*query.list;
        list.clear();
        // Done for a refused query too, so the mission list has its one empty entry even when
        // nothing was read.
        if (query.leadingEmptyRow) {
            list.emplace_back();
        }
        if (!refused) {
            rowsRead = query.read(errorFlag, missingRow);
            query.copy(list);
        }
    });

    // Closes only what this call opened. After a refusal the connection belongs to the save file,
    // and closing it here would end the save or load in progress.
    if (!refused) {
        db.closeDatabase(errorFlag);
    }
}

// --- Ship_Data ---

std::string GameData::getShipName() const {
    return firstField(shipDataRows, &ShipDataRow::name);
}
std::string GameData::getShipDescription() const {
    return firstField(shipDataRows, &ShipDataRow::description);
}
std::string GameData::getShipClass() const {
    return firstField(shipDataRows, &ShipDataRow::shipClass);
}
float GameData::getShipMaxShield() const {
    return firstField(shipDataRows, &ShipDataRow::maxShield);
}
float GameData::getShipMaxArmor() const {
    return firstField(shipDataRows, &ShipDataRow::maxArmor);
}
float GameData::getShipMaxHull() const {
    return firstField(shipDataRows, &ShipDataRow::maxHull);
}
int GameData::getShipXarnCost() const {
    return firstField(shipDataRows, &ShipDataRow::xarnCost);
}
int GameData::getShipRubyCost() const {
    return firstField(shipDataRows, &ShipDataRow::rubyCost);
}
int GameData::getShipDiamondCost() const {
    return firstField(shipDataRows, &ShipDataRow::diamondCost);
}
int GameData::getShipDraconicCost() const {
    return firstField(shipDataRows, &ShipDataRow::draconicCost);
}
int GameData::getShipUraniumCost() const {
    return firstField(shipDataRows, &ShipDataRow::uraniumCost);
}
int GameData::getShipPlutoniumCost() const {
    return firstField(shipDataRows, &ShipDataRow::plutoniumCost);
}

// --- Weapon_Data ---

std::string GameData::getWeaponName() const {
    return firstField(weaponDataRows, &WeaponDataRow::name);
}
std::string GameData::getWeaponDescription() const {
    return firstField(weaponDataRows, &WeaponDataRow::description);
}
std::string GameData::getWeaponShipClass() const {
    return firstField(weaponDataRows, &WeaponDataRow::requiredShipClass);
}
float GameData::getWeaponUnitSize() const {
    return firstField(weaponDataRows, &WeaponDataRow::unitSize);
}
int GameData::getWeaponXarnCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::xarnCost);
}
int GameData::getWeaponRubyCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::rubyCost);
}
int GameData::getWeaponDiamondCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::diamondCost);
}
int GameData::getWeaponDraconicCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::draconicCost);
}
int GameData::getWeaponLithiumCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::lithiumCost);
}
int GameData::getWeaponUraniumCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::uraniumCost);
}
int GameData::getWeaponPlutoniumCost() const {
    return firstField(weaponDataRows, &WeaponDataRow::plutoniumCost);
}

std::string GameData::getWeaponTypeName() {
    // Stored in the member as well as tested, which is why this getter is not const. With no
    // weapon row the code is 0 and the name is "".
    weaponTypeCode = firstField(weaponDataRows, &WeaponDataRow::weaponTypeCode);
    switch (weaponTypeCode) {
        case 1:
            return "laser";
        case 2:
            return "missile";
        case 3:
            return "bomb";
        case 4:
            return "rail";
        case 5:
            return "heavy";
        case 6:
            return "mining laser";
        default:
            return "";
    }
}

std::string GameData::getWeaponDamageType() const {
    return firstField(weaponDataRows, &WeaponDataRow::damageType);
}

// --- Mission_Data ---

std::string GameData::missionTextOrNoInformation(std::string MissionDataRow::*column) {
    // scratchText keeps the raw column text, so after a "Null" the caller gets "No Information"
    // while the member still holds "Null". The match is exact, and an empty column or an empty
    // list gives "", not "No Information".
    scratchText = firstField(missionDataRows, column);
    if (scratchText == "Null") {
        return "No Information";
    }
    return scratchText;
}

std::string GameData::getMissionName() const {
    return firstField(missionDataRows, &MissionDataRow::Name);
}
std::string GameData::getMissionDescription() const {
    return firstField(missionDataRows, &MissionDataRow::Description);
}
std::string GameData::getMissionShipClassReq() const {
    // Returned as stored: a "Null" in this column is not replaced, and the same goes for the name,
    // description, difficulty and type.
    return firstField(missionDataRows, &MissionDataRow::Ship_Class_Req);
}
std::string GameData::getMissionItemReq() {
    return missionTextOrNoInformation(&MissionDataRow::Item_Req);
}
std::string GameData::getMissionDifficulty() const {
    return firstField(missionDataRows, &MissionDataRow::Difficulty);
}
std::string GameData::getMissionLocaleSector() {
    return missionTextOrNoInformation(&MissionDataRow::Locale_Sector);
}
std::string GameData::getMissionLocaleSystem() {
    return missionTextOrNoInformation(&MissionDataRow::Locale_System);
}
std::string GameData::getMissionTargetName() {
    return missionTextOrNoInformation(&MissionDataRow::Target_Name);
}
std::string GameData::getMissionTargetShipClass() {
    return missionTextOrNoInformation(&MissionDataRow::Target_Ship_Class);
}
int GameData::getMissionBounty() const {
    return firstField(missionDataRows, &MissionDataRow::Bounty);
}
int GameData::getMissionRubyReward() const {
    return firstField(missionDataRows, &MissionDataRow::Ruby_Reward);
}
int GameData::getMissionDiamondReward() const {
    return firstField(missionDataRows, &MissionDataRow::Diamond_Reward);
}
int GameData::getMissionDraconicReward() const {
    return firstField(missionDataRows, &MissionDataRow::Draconic_Reward);
}
int GameData::getMissionLithiumReward() const {
    return firstField(missionDataRows, &MissionDataRow::Lithium_Reward);
}
int GameData::getMissionPlatinumReward() const {
    return firstField(missionDataRows, &MissionDataRow::Platinum_Reward);
}
int GameData::getMissionUraniumReward() const {
    return firstField(missionDataRows, &MissionDataRow::Uranium_Reward);
}
int GameData::getMissionPlutoniumReward() const {
    return firstField(missionDataRows, &MissionDataRow::Plutonium_Reward);
}

std::string GameData::getMissionItemRewardName() {
    scratchText = firstField(missionDataRows, &MissionDataRow::Item_Reward);
    // Tested on the whole text before it is split, since "0" has no letter and id to take apart.
    if (scratchText == "0") {
        return "No Reward";
    }
    // Needed before the split: substr(1) on an empty text throws std::out_of_range. A text of one
    // letter is fine, because a start equal to the length gives "".
    if (scratchText.empty()) {
        return "";
    }
    rewardLetter = scratchText.substr(0, 1);
    scratchText = scratchText.substr(1);
    // For "S12" the letter is now "S", scratchText is "12" and rewardId is 12, so Ship_Data is
    // queried for row 12 and its name returned. For "X7" neither branch runs and "7" is returned.
    rewardId = leadingNumber(scratchText);
    if (rewardLetter == "S") {
        // This is a full query on the same object: the mission list survives it, but rowsRead and
        // errorFlag now describe the ship lookup. Check foundRow() for the mission before asking
        // for the reward name.
        queryTable(rewardId, "Ship_Data", kSelectFromMode);
        scratchText = getShipName();
    } else if (rewardLetter == "W") {
        queryTable(rewardId, "Weapon_Data", kSelectFromMode);
        scratchText = getWeaponName();
    }
    return scratchText;
}

std::string GameData::getMissionType() const {
    return firstField(missionDataRows, &MissionDataRow::Type);
}

// --- Tables of one text ---

std::string GameData::getMessageText() const {
    return firstText(msgDataTexts);
}
std::string GameData::getRaceName() const {
    return firstText(raceDataTexts);
}

std::string GameData::getRankNameAtCounter() const {
    // Subscripting a vector does not check its range, so both ends are tested here. The caller
    // sets counter beforehand; with five ranks loaded, 0 to 4 give a name and 5 gives "". The cast
    // keeps the comparison signed.
    if (counter < 0 || counter >= static_cast<int>(rankDataTexts.size())) {
        return "";
    }
    return rankDataTexts[counter];
}

std::string GameData::getNameDbEntry() const {
    // Holds the row of the last "Name_DB" query; a new name needs a new query.
    return firstText(nameDbTexts);
}

// --- Equipment_Data ---

std::string GameData::getEquipmentName() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::name);
}
std::string GameData::getEquipmentDescription() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::description);
}
std::string GameData::getEquipmentTypeText() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::typeText);
}
float GameData::getEquipmentUnitSize() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::unitSize);
}
int GameData::getEquipmentXarnCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::xarnCost);
}
int GameData::getEquipmentRubyCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::rubyCost);
}
int GameData::getEquipmentDiamondCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::diamondCost);
}
int GameData::getEquipmentDraconicCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::draconicCost);
}
int GameData::getEquipmentLithiumCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::lithiumCost);
}
int GameData::getEquipmentUraniumCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::uraniumCost);
}
int GameData::getEquipmentPlutoniumCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::plutoniumCost);
}
int GameData::getEquipmentNuclearWasteCost() const {
    return firstField(equipmentDataRows, &EquipmentDataRow::nuclearWasteCost);
}

// --- Resource_Data ---

std::string GameData::getResourceName() const {
    // Needs a "Resource" query. An "Ore" query reads the same database table but fills oreRows,
    // and leaves this list as it was.
    return firstField(resourceRows, &ResourceDataRow::name);
}
std::string GameData::getResourceDescription() const {
    return firstField(resourceRows, &ResourceDataRow::description);
}
float GameData::getResourceUnitSize() const {
    return firstField(resourceRows, &ResourceDataRow::unitSize);
}
int GameData::getResourceCostPerItem() const {
    return firstField(resourceRows, &ResourceDataRow::costPerItem);
}
std::string GameData::getOreName() const {
    // Needs an "Ore" query; the resource list is not consulted.
    return firstField(oreRows, &OreDataRow::name);
}
std::string GameData::getOreDescription() const {
    return firstField(oreRows, &OreDataRow::description);
}
float GameData::getOreUnitSize() const {
    return firstField(oreRows, &OreDataRow::unitSize);
}
std::string GameData::getOreAsteroidOreName() const {
    return firstField(oreRows, &OreDataRow::asteroidOreName);
}
int GameData::getOreCostPerItem() const {
    return firstField(oreRows, &OreDataRow::costPerItem);
}

// --- Planet_Names ---

int GameData::listPlanetNames(std::vector<std::string>& names) {
    // Id 0 selects every row for this key, so planetNamesRows holds the whole table afterwards. If
    // the query is refused the list is empty, the loop does not run and 0 is returned.
    queryTable(0, "Planet_Names", kSelectFromMode);
    const int nameCount = static_cast<int>(planetNamesRows.size());
    // The loop runs on the shared member, so counter equals nameCount afterwards. Set it again
    // before getRankNameAtCounter, and do not call this from a loop that itself counts with the
    // member.
    for (counter = 0; counter < nameCount; ++counter) {
        // One entry is added per name, so index counter exists whatever the list held. Starting
        // from one empty entry, the names A and B give A, "" after the first pass and A, B, ""
        // after the second.
        names.emplace_back();
        names[counter] = planetNamesRows[counter].name;
    }
    return nameCount;
}
