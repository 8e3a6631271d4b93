// A module's cache of static game content: the rows of its last query of each data table and the
// getters that read one column of the first row. Each module that reads static data keeps one
// instance of its own, so one module's queries never disturb another's results.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "data/save_rows.h"
#include "data/table_rows.h"

// The description of the report a static query logs while the save file is open.
inline constexpr std::string_view kStaticQueryRefused =
    "Static data query refused: the save database is open on this connection";

class GameData {
  public:
    // --- Queries ---
    // Opens the data database, reads the row with this id (id 0: the table's first row, or for
    // "Planet_Names" every row) into the list of the key, and closes the database.
    // Keys: "Ship_Data", "Weapon_Data", "Mission_Data", "Msg_Data", "Rank_Data", "Race_Data",
    // "Dispo_Data", "Planet_Names", "Equipment_Data", "Name_DB", "Resource" and "Ore" (both read
    // Resource_Data). An unknown key reads nothing. The id must not be negative: a negative id
    // leaves the layer's previous query in place. Failures go to the log; afterwards `errorFlag`
    // holds the outcome of the close. While the data access connection holds the save file the
    // query is refused: "SQL Code 1" with `kStaticQueryRefused` is logged, the flag is 1, the
    // key's list is left as a query that found no row leaves it, and the save stays open.
    void queryTable(int id, std::string_view table, std::string_view mode);

    // The same select query for a row the data file may rightly lack (the emporium lists its
    // modules by the weapons' ids, and most have no equipment of their own): a table without the
    // row is an answer, not a failure, and nothing is logged for it. Returns whether the row was read.
    bool queryRowIfPresent(int id, std::string_view table);

    // Whether the last query read a row. "Mission_Data" and "Msg_Data" always leave an entry in
    // their list, so this is the way to tell a missing row there.
    bool foundRow() const { return rowsRead > 0; }

    // --- Ship_Data ---
    std::string getShipName() const;
    std::string getShipDescription() const;
    std::string getShipClass() const;
    float getShipMaxShield() const;
    float getShipMaxArmor() const;
    float getShipMaxHull() const;
    int getShipXarnCost() const;
    int getShipRubyCost() const;
    int getShipDiamondCost() const;
    int getShipDraconicCost() const;
    int getShipUraniumCost() const;
    int getShipPlutoniumCost() const;

    // --- Weapon_Data ---
    std::string getWeaponName() const;
    std::string getWeaponDescription() const;
    std::string getWeaponShipClass() const;
    float getWeaponUnitSize() const;
    int getWeaponXarnCost() const;
    int getWeaponRubyCost() const;
    int getWeaponDiamondCost() const;
    int getWeaponDraconicCost() const;
    int getWeaponLithiumCost() const;
    int getWeaponUraniumCost() const;
    int getWeaponPlutoniumCost() const;
    // "laser", "missile", "bomb", "rail", "heavy" or "mining laser"; "" for any other code.
    std::string getWeaponTypeName();
    std::string getWeaponDamageType() const;

    // --- Mission_Data ---
    // The item, locale and target getters show the text "Null" as "No Information".
    std::string getMissionName() const;
    std::string getMissionDescription() const;
    std::string getMissionShipClassReq() const;
    std::string getMissionItemReq();
    std::string getMissionDifficulty() const;
    std::string getMissionLocaleSector();
    std::string getMissionLocaleSystem();
    std::string getMissionTargetName();
    std::string getMissionTargetShipClass();
    int getMissionBounty() const;
    int getMissionRubyReward() const;
    int getMissionDiamondReward() const;
    int getMissionDraconicReward() const;
    int getMissionLithiumReward() const;
    int getMissionPlatinumReward() const;
    int getMissionUraniumReward() const;
    int getMissionPlutoniumReward() const;
    // "No Reward" for "0"; for "S<id>" or "W<id>" the name of that ship or weapon, read through
    // this object (which replaces its ship or weapon list); for any other letter the text after it.
    std::string getMissionItemRewardName();
    std::string getMissionType() const;

    // --- Tables of one text ---
    std::string getMessageText() const;
    std::string getRaceName() const;
    std::string getRankNameAtCounter() const;
    std::string getNameDbEntry() const;

    // --- Equipment_Data ---
    std::string getEquipmentName() const;
    std::string getEquipmentDescription() const;
    std::string getEquipmentTypeText() const;
    float getEquipmentUnitSize() const;
    int getEquipmentXarnCost() const;
    int getEquipmentRubyCost() const;
    int getEquipmentDiamondCost() const;
    int getEquipmentDraconicCost() const;
    int getEquipmentLithiumCost() const;
    int getEquipmentUraniumCost() const;
    int getEquipmentPlutoniumCost() const;
    int getEquipmentNuclearWasteCost() const;

    // --- Resource_Data as resources and as ores ---
    std::string getResourceName() const;
    std::string getResourceDescription() const;
    float getResourceUnitSize() const;
    int getResourceCostPerItem() const;
    std::string getOreName() const;
    std::string getOreDescription() const;
    float getOreUnitSize() const;
    std::string getOreAsteroidOreName() const;
    int getOreCostPerItem() const;

    // --- Planet_Names ---
    // Reads the whole table; for each name appends one empty entry to `names` and writes the name
    // over the entry of its own position. A list that held one empty entry so ends with the names
    // and that empty entry; entries it held before are overwritten. Returns the number of names.
    int listPlanetNames(std::vector<std::string>& names);

    // Every getter above reads entry 0 of its list and yields "" or 0 when the list is empty.

    // --- Working fields of the module that owns this object ---
    int counter = 0;  // the module's shared loop index; also the entry `getRankNameAtCounter` reads
    std::string scratchText;
    std::string rewardLetter;  // of the last item reward read
    int rewardId = 0;
    int weaponTypeCode = 0;  // the code `getWeaponTypeName` last read
    ErrorFlag errorFlag = 0;
    int problemCount = 0;  // problems met while loading or saving
    int rowsRead = 0;      // rows the last query's reader returned

    // --- The results of the last query of each key ---
    std::vector<ShipDataRow> shipDataRows;
    std::vector<WeaponDataRow> weaponDataRows;
    std::vector<MissionDataRow> missionDataRows;  // the row read first, then an empty row
    std::vector<std::string> dispoDataTexts;
    std::vector<PlanetNamesRow> planetNamesRows;
    std::vector<std::string> rankDataTexts;
    std::vector<std::string> raceDataTexts;
    std::vector<std::string> msgDataTexts;  // the text read first, then an empty text
    std::vector<EquipmentDataRow> equipmentDataRows;
    std::vector<std::string> nameDbTexts;
    std::vector<ResourceDataRow> resourceRows;
    std::vector<OreDataRow> oreRows;

    // --- The rows of the save file, while a save or a load of this module's game runs ---
    SaveRows saveRows;

  private:
    void runQuery(int id, std::string_view table, std::string_view mode, MissingRow missingRow);

    // The column's text of the first mission, with "Null" shown as "No Information".
    std::string missionTextOrNoInformation(std::string MissionDataRow::*column);
};
