// Death and clone revival: when a battle leaves the player's hull at 0 or below, a clone kept in
// storage at one of the known stations takes the commander's place, at the cost of a share of the
// combat experience that depends on the clone's grade (which may cost a level); without a clone
// the game is over.
#pragma once

#include "model/character.h"
#include "model/game_world.h"

// True when the game is over (the game-over lines printed); false when a stored clone revived
// the player, which prints nothing. The clone found is noted in the player's clone fields.
bool checkPlayerDeath(Player& player, GameWorld& world);

// The first stored clone, station by station in the known-station list and entry by entry in
// each storage: an entry that is not a ship, of item type "Clone" or "Equipment", holding
// Equipment_Data 201, 202 or 203, whose grade is 1, 2 or 3. False when there is none.
bool findStoredClone(const GameWorld& world, int& stationIndex, int& storageIndex, int& grade);
