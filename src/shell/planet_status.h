// The status screens of a planet and of what guards it: one planetary shield, one planetary
// defense, or the planet itself. The planet visit shows the planet's own screen; the planet
// battle shows all three.
#pragma once

#include "model/planet.h"

// Shows the screen of shield `shieldIndex` when `shieldFlag` is set, else of defense
// `defenseIndex` when `defenseFlag` is set, else of the planet when `planetFlag` is set; with no
// flag set, or an index the planet does not have, it shows nothing. A screen ends with a pause
// and a cleared screen.
void showPlanetStatus(const Planet& planet, bool shieldFlag, int shieldIndex, bool defenseFlag,
                      int defenseIndex, bool planetFlag);
