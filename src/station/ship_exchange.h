// The ships the player owns besides the one in use: a bought ship kept at the station, or flown in
// place of the player's ship, whose weapons, cargo and hull then stay in the station's storage;
// and ships moved between the station's storage and the cargo hold. A kept ship is an entry of
// item type "Ship" that takes its own size and says where it is kept, so that the space checks
// count it and a saved game finds it there again. `Station::exchangeShip` is defined with this
// code.
#pragma once

#include <string>
#include <vector>

#include "model/station.h"
#include "model/stored_item.h"

// True for exactly "Weapon".
bool isWeaponType(const std::string& type);

// The ship choosers over the cargo hold and over a station's storage: the 0-based position of an
// entry holding a ship, or -1 when there is none, for 0, and for a number that names no entry
// (after message 5). An entry that holds no ship is refused and the list shown again.
int chooseDockedShip(const std::vector<StoredItem>& cargoHold);
int chooseStoredShip(const Station& station);
