// Ship fitting and the storage listing of a station: the fitting system installs a mining laser
// kept in the station's storage on the player's ship, where the ship's class and a free laser bank
// allow it (its other actions are not offered by this station), and the listing shows what the
// player keeps there. `GameWorld::runFittingSystem` is defined with this code.
#pragma once

#include <string>

#include "model/station.h"

// 1 install from the ship, 2 install from the station, 3 uninstall, 4 leave; a number not offered
// says the fitting system is left and gives 4.
int showFittingMenu();

// Lists, by their 0-based storage positions, the stored weapons made for ships of class
// `shipClass`; returns the position typed, or -1. Only a listed position is taken: -1 (the way
// out), any number that names no stored weapon and input that is not a number print message 5; a
// weapon made for another class is refused with a line of its own.
int chooseStationWeaponToInstall(const Station& station, const std::string& shipClass);

// Lists the station's storage: each kept ship by its hull's data row, each item with its count.
void showStorageContents(const Station& station);
