// Storing items at a station: a bought item goes into the storage of the station where it was
// bought, never straight into the cargo hold, and a bought ship is docked there; an item that
// does not fit needs storage space bought first, and a declined purchase of space refunds the
// item. `GameWorld::storeItem` is defined with this code.
#pragma once

#include <string>

#include "model/station.h"

// Adds `count` units of item `id` of item type `type` to the first storage entry of the same id
// and type, or appends a new entry of that unit size.
void stackStoredItem(Station& station, int id, int count, const std::string& type, float unitSize);

// Buys storage space, as long as the player agrees, until `needed` more fits; false when the
// player declined.
bool makeRoomFor(Station& station, Player& player, float needed);
