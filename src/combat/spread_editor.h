// The weapon spread editor, reached from a station's repair docks: the player composes a stored
// weapon spread (1 to 8) out of the ship's lasers, missiles, rails and heavy weapons, one weapon
// card at a time, deletes one, or looks at them. How many spreads the ship may use is its
// `Max_Weapon_Spreads`; every spread menu lists the spreads 1 to that count - 1 and accepts the
// count itself, never past spread 8.
#pragma once

#include "model/ship.h"
#include "model/weapon_data.h"

// The editor on the player's ship: a creation first, then the editor menu until a creation is
// completed or the player is done.
void runWeaponSpreadEditor(Ship& ship);

// "1) Create a new weapon spread" ... "4) Done "; 1 to 4, and 1 for a choice not offered.
int showSpreadEditorMenu();
// The creation wizard: an empty spread chosen, then weapons added kind by kind until the player
// is done; a creation with no weapon chosen leaves every spread as it was.
void createWeaponSpread(Ship& ship);
// An empty spread to fill, or 0 (cancel, a spread that holds weapons, or a number not offered).
int chooseEmptySpread(const Ship& ship, int count);
// The kind to add weapons of, by the wizard's numbers (1 laser, 2 missile, 3 rail, 4 heavy), from
// the counts installed; 0 when the player is done. A kind not installed hands on to the next.
int chooseSpreadWeaponType(int lasers, int missiles, int rails, int heavies);
// The weapon's card and the question whether to use it: 'y' or 'Y' as typed, otherwise 'n'.
char showWeaponCard(const WeaponData& weapon);
// The spread to clear after the player has seen its weapons and agreed, or 0.
int chooseSpreadToDelete(const Ship& ship, int count);

// The editor's menu record back to its start-up state.
void resetSpreadEditor();
