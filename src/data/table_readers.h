// The readers of the data database's static tables and their copy steps. A reader runs the
// data-access Database's select query and leaves the rows it read in that Database's scratch
// list for the table; its copy step appends them to a GameData list and empties the scratch list.
// Only GameData::queryTable calls them, with the data database open and the query built.
#pragma once

#include <string>
#include <vector>

#include "data/database.h"
#include "data/table_rows.h"

// Each reader returns the number of rows it read (0 when the query found none or failed). The
// planet names are read whole: an empty table is reported whatever `missingRow` says, since no
// row of it may rightly be missing.
int readShipDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readWeaponDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readMissionDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readMsgDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readPlanetNamesRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readDispoDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readRankDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readRaceDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readEquipmentDataRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readNameDbRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readResourceRows(ErrorFlag& errorFlag, MissingRow missingRow);
int readOreRows(ErrorFlag& errorFlag, MissingRow missingRow);

void copyShipDataRows(std::vector<ShipDataRow>& destination);
void copyWeaponDataRows(std::vector<WeaponDataRow>& destination);
void copyMissionDataRows(std::vector<MissionDataRow>& destination);
void copyMsgDataRows(std::vector<std::string>& destination);
void copyPlanetNamesRows(std::vector<PlanetNamesRow>& destination);
void copyDispoDataRows(std::vector<std::string>& destination);
void copyRankDataRows(std::vector<std::string>& destination);
void copyRaceDataRows(std::vector<std::string>& destination);
void copyEquipmentDataRows(std::vector<EquipmentDataRow>& destination);
void copyNameDbRows(std::vector<std::string>& destination);
void copyResourceRows(std::vector<ResourceDataRow>& destination);
void copyOreRows(std::vector<OreDataRow>& destination);
