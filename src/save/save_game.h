// Saving the game: the whole game gathered into the rows of the save tables and handed to the
// save writer, and the two small operations loading shares with it, the problem report and the
// save-flag lookup. The save screen is `GameWorld::showSaveScreen`.
#pragma once

#include <string_view>

#include "data/game_data.h"
#include "data/save_rows.h"
#include "model/character.h"
#include "model/game_world.h"

// The rows of the whole game, in the order the tables are written and each table's rows in the
// order the game holds them. Stored ships, at a station or in the cargo hold, get a PShip_Data
// row each, named by their storage row's IID.
SaveRows gatherSaveRows(const GameWorld& world, const Player& player);

// Saves the world and the player through the rows of `data`. False when the save file cannot be
// opened (reported as a problem of "saving data") or any step of the writing failed; the file
// then holds the previous save. A save file the writer cannot write into is first kept aside
// (`keepSaveFileAside`, with a line saying where) and the game saved into a new one; when that
// one fails too, the previous save is whole under the name it was kept as.
bool saveCurrentGame(const GameWorld& world, const Player& player, GameData& data);

// Prints the problem line for `what` ("saving data", "loading player data", ...) and counts it
// in `data.problemCount`.
void reportLoadSaveProblem(GameData& data, std::string_view what);

// The end of the save and load screens: the success line and an empty line, or the failure line;
// then "Pause" and "CLS".
void finishSaveOrLoadScreen(bool succeeded, std::string_view success, std::string_view failure);

// The value of the first save flag named exactly `tag`; 0 when there is none.
int getSaveFlag(const GameData& data, std::string_view tag);
