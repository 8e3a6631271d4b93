// Storing items at a station: a bought item goes into the storage of the station where it was
// bought, never straight into the cargo hold, and a bought ship is flown or kept there; an item that
// does not fit needs storage space bought first, and a declined purchase of space refunds the
// item. The storage menu moves items between the cargo hold and the storage. `GameWorld::storeItem`
// is defined with this code.
#pragma once

#include <string>

#include "model/character.h"
#include "model/station.h"

// Adds `count` units of item `id` of item type `type` to the first storage entry of the same id
// and type, or appends a new entry of that unit size.
void stackStoredItem(Station& station, int id, int count, const std::string& type, float unitSize);

// Buys storage space, as long as the player agrees, until `needed` more fits; false when the
// player declined.
bool makeRoomFor(Station& station, Player& player, float needed);

// The storage menu's first question: 1 move a ship, 2 move a non-ship item, 0 cancel.
int chooseMoveKind();

// Where the item to move is: 1 on the station, 2 in the cargo hold, 0 cancel.
int chooseStoredItemLocation();

// What to do with a bought ship: true to fly it, false to keep it here (also after message 5 for a
// number not offered).
bool chooseBoughtShipUse();

// The item chooser over the player's cargo hold: a 0-based position, or -1.
int chooseCargoItemToStore(const std::vector<StoredItem>& cargoHold);

// Moves units of one cargo-hold item into the station's storage, buying space first when they do
// not fit (the count is then asked again); true when moved.
bool storeCargoAtStation(Station& station, Player& player);
