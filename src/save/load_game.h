// Loading the game: the save tables read back in a fixed order and turned into the player, the
// ship, the wingmen, missions and relations, the known stations with the player's storage there
// and the planets with their defenses, shields, belts and asteroids. The load screen is
// `GameWorld::showLoadScreen`.
#pragma once

#include "data/game_data.h"
#include "model/character.h"
#include "model/game_world.h"

enum class LoadResult {
    Complete,      // every table came back
    WithProblems,  // the game can be played, but some tables or rows did not come back
    Unplayable,    // no save flags, no sound player or ship, or the planets could not be read
};

// Loads the save file into a world and a player at their start-up state, through the rows of
// `data`; each problem is reported and counted in `data.problemCount`. An unplayable load leaves
// the world, the player and the rows at their start-up state again, so that nothing of it can be
// played or saved over a good save.
LoadResult loadSavedGame(GameWorld& world, Player& player, GameData& data);
