// Fire selection: which of a ship's weapons fire this turn. The fire mode says what the volley
// copies from the attacker: its current spread ("allout", "spread", "wsystem") or only the first
// entry of its fire list, spread 9 ("single").
#pragma once

#include "model/ship.h"

// Writes the mode of the first flag that is set into the fire state; with none set the mode stays.
void setFireMode(bool allOut, bool spread, bool weaponSystem, bool single);

// Fills the fire state's volley from the attacker by the fire mode: every entry of the current
// spread (an empty volley for a current spread outside 1 to 9), the first entry of spread 9, or
// nothing for any other mode.
void buildFireList(const Ship& attacker);
