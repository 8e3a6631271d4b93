// Docking at a station: the station menu, the visit loop that hands each choice to its service
// until the player departs, the bar, and the departure. `GameWorld::visitStation` and
// `GameWorld::leaveStation` are defined with this code.
#pragma once

#include "model/station.h"

// Prints the station menu and returns the choice, 1 to 12. The field office (5) is neither listed
// nor taken at a station hostile to the Earth Alliance; it and any number the menu does not
// offer lead to the repair docks (1).
int showStationMenu(const Station& station);

// The bar's only text.
void visitBar();
