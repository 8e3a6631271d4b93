// The emporium's catalogues: fixed lists of data ids, by class, that the player picks a weapon or
// a ship from. Each line names the data row of its id; an id the data tables lack is left out.
#pragma once

// Ship-class numbers of the class menus; there is no 7.
inline constexpr int kTitanClass = 8;
inline constexpr int kMiningBargeClass = 9;
inline constexpr int kBackToStationMenu = 10;

// A weapon catalogue for the ship-class filter `filter` (1-6, 8 or 9): the chosen Weapon_Data id,
// or 0 for none. A number the list does not accept gives the list's first id.
int chooseLaserFromCatalogue(int filter);
int chooseMissileFromCatalogue(int filter);
int chooseBombFromCatalogue(int filter);

// The ships of class `shipClass` (1-6, 8 or 9): the chosen Ship_Data id, or 0 for none. A number
// outside the class gives the class's first ship.
int chooseShipFromCatalogue(int shipClass);
