// The information database behind "Ship Status": read-only screens about the commander, the
// ship with its weapons and cargo, the relations, the missions and what the player stores at
// the known stations.
#pragma once

#include "model/game_world.h"

// The menu of the screens, shown until the player leaves it.
void showInformationDatabase(GameWorld& world);

// The screens' menu record and the cache they read item names through back to their start-up
// state.
void resetInformationScreensState();
