// The buying side of the station emporium: the buy category menu, the ship-class filter with its
// warning, the class menus and the paths that lead from a catalogue to the item card and the
// purchase. `GameWorld::runEmporiumBuyMenu`, `buyWeapons`, `buyShips`, `buyModules`, `buyClone`
// and `getWeaponKeyword` are defined with this code.
#pragma once

#include <string>

// 1 weapons, 2 ships, 3 modules, 4 back to the station menu.
int chooseMarketCategory();

// The ship-class filter: 1-6, 8, 9, or 10 for back to the station menu. A class above the pilot's
// own (for a mining barge pilot, any other class) must be confirmed first.
int chooseShipClassFilter(const std::string& playerShipClass);

// Whether choosing class `choice` in the filter warns a pilot of a ship of class `playerShipClass`.
bool classChoiceDrawsWarning(const std::string& playerShipClass, int choice);

// The same classes without the warning: 1-6, 8, 9 or 10.
int chooseShipClass();

// 1 lasers, 2 missiles, 3 bombs, 4 heavy weapons, 5 railguns, 6 back to the market menu.
int chooseWeaponClass();

// The weapon keyword of a Weapon_Data id: "laser", "missile", "bomb" or "mining laser"; "" for an
// id outside the emporium's weapons.
std::string weaponKeywordOf(int weaponId);
