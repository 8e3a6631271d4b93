// One attack carried out: the attacker's selected weapons become a volley, every weapon of it is
// rolled, and the sum is applied to the target's shield, armor and hull, to a planetary shield, to
// a planetary defense or to a planet's population, with the combat messages and one pause. The
// volley it rolls and applies is the game's one record of it, in combat/volley.h.
#pragma once

#include "model/character.h"
#include "model/planet.h"

// The distance between two ships' whole-kilometre positions, rounded half up to two decimals.
float roundedDistance(const Ship& first, const Ship& second);

// --- The five attacks; each builds the attacker's volley by the fire mode of the fire state ---
// A ship's volley against a ship. Lasers double their damage inside their optimum distances,
// missiles reach only inside their maximum range.
void shipAttacksShip(Character& attacker, Character& target);
// A ship's volley against one of the planet's shields; damage equal to its points collapses it.
void shipAttacksPlanetShield(Character& attacker, PlanetShield& shield, Planet& planet);
// A ship's volley against one of the planet's defenses; damage equal to its integrity destroys it.
void shipAttacksDefense(Character& attacker, PlanetDefense& defense, Planet& planet);
// A ship's bombs (and whatever else its volley holds) against the planet's population.
void shipBombsPlanet(Character& attacker, Planet& planet);
// A planetary defense's shot at a ship.
void defenseFiresAtShip(PlanetDefense& defense, Character& target);
