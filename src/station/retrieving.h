// Taking items out of a station's storage into the cargo hold: the storage menu's move of a
// stored item, and the station menu's retrieval with its confirmation. Both check the hold's free
// space first and take units out of the storage only once they are in the hold.
// `Station::moveStoredItemToCargo` and `GameWorld::retrieveStoredItems` are defined with this code.
#pragma once

#include <string>

#include "model/station.h"

// The item chooser over the station's storage: a 0-based position, or -1.
int chooseStationItemToMove(const Station& station);

// The retrieval's chooser over the station's storage: a 0-based position, or -1. Stored ships are
// refused; they leave the storage only through the ship exchange.
int chooseStoredItemToRetrieve(const Station& station);

// Asks whether to take `count` units of the item into the hold; true for "Y" or "y".
bool confirmRetrieval(int count, int IID, const std::string& IType);
