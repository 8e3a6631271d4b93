// One row of a table of the save file as it sits in memory: a plain record per save table, named
// after the table, with one field per column that carries a value of the game, in column order
// and under the column's name. Row numbers and fixed values have no field: the writer computes
// them. Texts start empty and numbers at 0. `SaveRows` holds one list of each, as saving gathers
// them and loading reads them back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/table_rows.h"

// Player_Data: the commander.
struct PlayerDataRow {
    std::string Name;
    std::string Rank;
    int CEXPLvl = 0;
    int Planets_Destroyed = 0;
    int FKills = 0;
    int DKills = 0;
    int CKills = 0;
    int BCKills = 0;
    int BKills = 0;
    int MKills = 0;
    int TKills = 0;
    int CEXP = 0;
    int CEXPTNL = 0;
    int Xarn = 0;
    int Rubies = 0;
    int Diamonds = 0;
    int Draconic = 0;
    int Lithium = 0;
    int Platinum = 0;
    int Uranium = 0;
    int Plutonium = 0;
    int Nuclear_Waste = 0;
    std::string Affiliated;
};

// PShip_Data: row 0 is the ship in use, the others are ships the player keeps stored.
struct PShipDataRow {
    std::string Name;
    std::string Class;
    int TLevel = 0;
    float SPoints = 0.0f;
    float APoints = 0.0f;
    float HPoints = 0.0f;
    float MSPoints = 0.0f;
    float MAPoints = 0.0f;
    float MHPoints = 0.0f;
    int MInit = 0;
    float SG2 = 0.0f;
    float MCSpace = 0.0f;
    int LB = 0;
    int MT = 0;
    int BH = 0;
    int RM = 0;
    int HWB = 0;
    int WHP = 0;
    int ULB = 0;
    int UMT = 0;
    int UBH = 0;
    int URM = 0;
    int UHWB = 0;
    int Max_Weapon_Spreads = 0;
    int SID = 0;   // Ship_Data id of the hull
    int SSID = 0;  // -1 for the ship in use
    int STID = 0;  // 0-based position of the station storing the ship; -1 for the ship in use
    std::string Location;
};

// PShip_WSpreads: one entry of one of the player's weapon spreads.
struct PShipWSpreadsRow {
    int ID = 0;  // the hardpoint number
    std::string HPWeapType;
    int Spread_ID = 0;  // 1 for the first spread
};

// PShip_WHPVect: one hardpoint of the player's ship.
struct PShipWHPVectRow {
    int ID = 0;       // the hardpoint number
    int Weap_ID = 0;  // 999999 for a hardpoint without a weapon
    std::string Weap_Type;
};

// PShip_Inv: one entry of the player's cargo hold.
struct PShipInvRow {
    int SID = 0;  // the player's ship's SID
    int IID = 0;  // an item's data id; for a ship, the 0-based position of its PShip_Data row
    std::string IType;
    int IAmount = 0;
    float ISG2 = 0.0f;
};

// Player_W_Data: one wingman.
struct PlayerWDataRow {
    std::string Name;
    std::string Rank;
    int CEXPLvl = 0;
};

// PWShip_Data: the ship of wingman number WID.
struct PWShipDataRow {
    int WID = 0;  // 1 for the first wingman
    std::string Name;
    std::string Class;
    int TLevel = 0;
    float SPoints = 0.0f;
    float APoints = 0.0f;
    float HPoints = 0.0f;
    float MSPoints = 0.0f;
    float MAPoints = 0.0f;
    float MHPoints = 0.0f;
    int MInit = 0;
    int LB = 0;
    int MT = 0;
    int BH = 0;
    int RM = 0;
    int HWB = 0;
    int WHP = 0;
    int ULB = 0;
    int UMT = 0;
    int UBH = 0;
    int URM = 0;
    int UHWB = 0;
    int Max_Weapon_Spreads = 0;
};

// PWShip_WSpreads: one spread entry of a wingman's ship.
struct PWShipWSpreadsRow {
    int ID = 0;
    std::string HPWeapType;
    int WID = 0;
    int Spread_ID = 0;
};

// PWShip_WHPVect: one hardpoint of a wingman's ship.
struct PWShipWHPVectRow {
    int ID = 0;
    int Weap_ID = 0;
    std::string Weap_Type;
    int WID = 0;
};

// Mission_Data of the save file: one of the player's missions with all it says, under the
// catalogue's column names (in the save table's own column order) and with its progress. Its
// item, locale and target texts are the ones the mission shows, not the catalogue's codes.
struct SavedMissionRow : MissionDataRow {
    int Mission_State = 0;  // 0 and 1 are active missions, the others completed ones
};

// Relationship_Data: the player's standing with one faction.
struct RelationshipDataRow {
    std::string Relation_Name;
    int Relation_Affinity = 0;
};

// Generated_Stations: one known station.
struct GeneratedStationsRow {
    int ID = 0;
    std::string Name;
    std::string Affiliation;
    std::string Disposition;
    int TLevel = 0;
    int SLevel = 0;
    float Max_Player_Storage_Space = 0.0f;
    float Cost_Multiplier = 0.0f;
};

// Player_Station_Inv: one entry of the player's storage at a station. The file has no column for
// the unit size; loading derives it again from the data tables.
struct PlayerStationInvRow {
    int SID = 0;  // the station's ID
    int IID = 0;  // an item's data id; for a ship, the 0-based position of its PShip_Data row
    int Number_Of_Items = 0;
    std::string Type;
    float ISG2 = 0.0f;  // not written
};

// Generated_Planets: one planet of the world.
struct GeneratedPlanetsRow {
    int ID = 0;
    std::string Name;  // in the file its first apostrophe is a double quote
    std::string Affiliation;
    std::string Disposition;
    std::string Race;
    int Player_Owned = 0;
    int Is_Destroyed = 0;
    float EKS = 0.0f;
    float Planet_Size = 0.0f;
    std::int64_t Current_Pop = 0;
    std::int64_t Max_Pop = 0;
};

// Planetary_Defenses: one defense of planet PID.
struct PlanetaryDefensesRow {
    int PID = 0;
    int PDID = 0;  // Equipment_Data id
};

// Planetary_Shields: one shield of planet PID.
struct PlanetaryShieldsRow {
    int PID = 0;
    int MID = 0;  // Equipment_Data id
};

// GP_Belts: belt number BID of planet PID.
struct GPBeltsRow {
    int BID = 0;
    int PID = 0;
    std::string BName;
    float BSize = 0.0f;
    int BFull = 0;
};

// GPB_Roids: one asteroid of belt BID of planet PID.
struct GPBRoidsRow {
    int AID = 0;  // counts the asteroids of the whole save from 1
    int BID = 0;
    int PID = 0;
    std::string AName;
    std::string ADesc;
    float ASize = 0.0f;
    std::string OName;
    int AOID = 0;
    float OAmount = 0.0f;
    int XPos = 0;
    int YPos = 0;
    int ZPos = 0;
};

// Save_Flags: whether the save had rows for the table of a tag.
struct SaveFlagsRow {
    std::string Flag_Name;
    int Flag_Value = 0;
};

// One list per save table, in this order. Empty between one save or load and the next.
struct SaveRows {
    std::vector<PlayerDataRow> playerDataRows;
    std::vector<PShipDataRow> pShipDataRows;
    std::vector<PShipWSpreadsRow> pShipWSpreadsRows;
    std::vector<PShipWHPVectRow> pShipWHPVectRows;
    std::vector<PShipInvRow> pShipInvRows;
    std::vector<PlayerWDataRow> playerWDataRows;
    std::vector<PWShipDataRow> pWShipDataRows;
    std::vector<PWShipWSpreadsRow> pWShipWSpreadsRows;
    std::vector<PWShipWHPVectRow> pWShipWHPVectRows;
    std::vector<GeneratedStationsRow> generatedStationsRows;
    std::vector<PlayerStationInvRow> playerStationInvRows;
    std::vector<GeneratedPlanetsRow> generatedPlanetsRows;
    std::vector<PlanetaryDefensesRow> planetaryDefensesRows;
    std::vector<PlanetaryShieldsRow> planetaryShieldsRows;
    std::vector<GPBeltsRow> gpBeltsRows;
    std::vector<GPBRoidsRow> gpbRoidsRows;
    std::vector<SavedMissionRow> savedMissionRows;
    std::vector<RelationshipDataRow> relationshipDataRows;
    std::vector<SaveFlagsRow> saveFlagsRows;
};
