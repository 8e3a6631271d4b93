// What the station's item lists share: whether a list of items names an entry of a cargo hold or
// of a station's storage, its name from the data table its item type points to, and the chooser
// the storage screens pick an item to move with.
#pragma once

#include <string>
#include <vector>

#include "model/stored_item.h"
#include "shell/menu_state.h"

// The item types the storage, retrieval and sale lists name: "Weapon", "PShield", "PDefense",
// "Resource" and "Ore", on an entry that does not hold a ship.
bool isListedItem(const StoredItem& entry);

// The name of data item `id` of that item type: "Weapon" from Weapon_Data, "PShield", "PDefense"
// and "Equipment" from Equipment_Data, "Resource" and "Ore" from Resource_Data, "Ship" from
// Ship_Data. "" for another type or an id the table lacks.
std::string itemName(int id, const std::string& type);

// One line per listed entry: its 1-based position, ") " and its name. Entries the lists do not
// name get no line and keep their numbers.
void printListedItems(const std::vector<StoredItem>& entries);

// The item chooser of the storage screens over a cargo hold or a storage: the chooser's heading,
// the listed entries and the number typed, as a 0-based position. 0 cancels (-1) quietly; an
// entry holding a ship is refused with a line of its own and the number asked again; any number
// that names no listed entry prints message 5 and cancels.
int chooseListedItem(const std::vector<StoredItem>& entries, MenuState& state);
