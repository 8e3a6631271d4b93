// Read-only access to the built data file for the content checks: a table is read whole, keyed
// by ID, so every check can walk it and name the row that breaks its rule.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One stored value as the engine keeps it.
struct StoredValue {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    // An integer or real value as a double (0 for other kinds).
    double number() const { return kind == Kind::Integer ? static_cast<double>(integer) : real; }
};

using StoredRow = std::vector<StoredValue>;

// The declared shape of one column, from the table's schema.
struct ColumnInfo {
    std::string name;
    std::string declaredType;
    bool notNull = false;
    bool primaryKey = false;
};

// Runs a query on the data file named by HB_DATA_DB and returns every row.
std::vector<StoredRow> queryContent(const std::string& sql);

// Every row of a table, keyed by its ID (column 0).
std::map<int, StoredRow> readTable(const std::string& table);

// The IDs a table holds.
std::set<int> idsOf(const std::string& table);

std::vector<ColumnInfo> columnsOf(const std::string& table);

// Convenience readers of one column; a value of another kind reads as 0 or "".
std::int64_t intAt(const StoredRow& row, int column);
double realAt(const StoredRow& row, int column);
const std::string& textAt(const StoredRow& row, int column);

// The eleven tables of the data file.
inline const std::vector<std::string> kContentTables = {
    "Ship_Data",  "Weapon_Data",  "Mission_Data",   "Msg_Data", "Rank_Data",    "Race_Data",
    "Dispo_Data", "Planet_Names", "Equipment_Data", "Name_DB",  "Resource_Data"};

// The ship classes, in class rank order, and the texts fixed by the game code.
inline const std::vector<std::string> kShipClasses = {"Frigate",    "Destroyer",  "Cruiser", "Battle Cruiser",
                                                      "Battleship", "Mothership", "Titan",   "Mining Barge"};
inline const std::vector<std::string> kDamageTypes = {
    "null",    "piercing1", "piercing2", "piercing3", "napalm1", "napalm2", "napalm3",
    "nanite1", "nanite2",   "nanite3",   "emp1",      "emp2",    "emp3"};
inline const std::vector<std::string> kMissionTypes = {"Mining", "Transport", "Stock", "Survey",
                                                       "Bounty", "Main",      "EA"};
inline const std::vector<std::string> kFactionNames = {
    "Earth Alliance", "Sluikan Imperium", "Juslorth Empire", "Visar Collectorate",
    "Adent Council",  "Prokl Unity",      "Groz Hermiteag"};
inline const std::vector<std::string> kRaceNames = {"Human", "Sluikan", "Juslorth", "Visar",
                                                    "Adent", "Prokl",   "Groz"};

bool contains(const std::vector<std::string>& texts, const std::string& text);

// Inclusive id ranges, as the game's lists and draws name them.
std::set<int> idRange(int first, int last);
