// The records that live for the whole run: the universe, the player and the opponent of the
// current battle. Each is built empty before main runs, reading nothing; a new game or a load
// fills them.
#pragma once

#include "model/character.h"
#include "model/game_world.h"

class GameData;

extern GameWorld g_world;
extern Player g_player;
extern Enemy g_enemy;

// The GameData of the game world and the station services, which loading and saving use too.
GameData& worldGameData();

// Test seam: brings the three records and the world's GameData back to their start-up state.
void resetGlobalObjects();
