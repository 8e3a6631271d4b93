// Setting up a new commander: the name, the starting ship and its first laser, missile and bomb,
// the starting resources, level, mission and relations, all written into the global player.
#pragma once

#include "shell/menu_state.h"

// Asks the commander's name and the starting picks and builds the player. Expects the player as
// it was constructed; the universe is generated afterwards.
void startNewGame();

// The four starting pick lists. Each returns the data id of the row chosen, or the list's first
// row after a choice it does not offer.
int chooseStartingShip();     // a Ship_Data id, 1..5
int chooseStartingLaser();    // a Weapon_Data id, 1..6
int chooseStartingMissile();  // a Weapon_Data id, 31..36
int chooseStartingBomb();     // a Weapon_Data id, 102..105

// The new game's menu record back to its start-up state.
void resetNewGameState();
