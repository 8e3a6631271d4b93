// Filling a ship's fire list (spread 9): the player's picks of every weapon, one weapon system or
// one weapon, and the six picks of a computer-controlled ship. Every filler empties spread 9 and
// makes it the ship's current spread (one exception is told below). An entry names its hardpoint
// by the position in the list of its kind and carries the hardpoint's own type, so a mining laser
// enters as "mining laser".
#pragma once

#include <string>
#include <vector>

#include "model/hardpoint.h"
#include "model/ship.h"
#include "model/spread_entry.h"

// --- Installed weapons ---
// The hardpoints of a kind that hold a weapon, in list order, as spread entries.
std::vector<SpreadEntry> installedWeapons(const Ship& ship, WeaponKind kind);
// The hardpoint an entry names in the list of its type's kind ("mining laser" in the laser
// banks), or nullptr when the type names no kind or the list has no such position.
const Hardpoint* hardpointOf(const Ship& ship, const SpreadEntry& entry);

// --- The player's picks ---
// Every bomb in list order; or every laser, missile, rail and heavy weapon, each kind in list
// order and the kinds interleaved by rolls.
void selectAllWeapons(Ship& ship, bool bombs);
// Exactly the one entry.
void selectSingleWeapon(Ship& ship, int hardpointNumber, const std::string& type);
// Every installed weapon of kind 1 laser, 2 missile, 3 bomb, 4 rail or 5 heavy (nothing for any
// other number), with the kind's text kept in `weaponTypeScratch`.
void setWeaponTypeName(Ship& ship, int typeNumber);

// --- A computer-controlled ship's picks ---
// A random number of lasers, missiles, rails and heavies; a roll whose kind is used up falls
// forward to the next kind, never back.
void chooseAISpread(Ship& ship);
// A random number of random bombs. A ship without bombs says so (message 2021) and fires nothing.
void chooseAIBombSpread(Ship& ship);
// Every laser or every missile, the kind rolled.
void chooseAIWeaponSystem(Ship& ship);
// The first laser or the first missile, or nothing when the tries all miss.
void chooseAISingleWeapon(Ship& ship);
// Every bomb.
void chooseAIBombSystem(Ship& ship);
// One random bomb.
void chooseAISingleBomb(Ship& ship);
