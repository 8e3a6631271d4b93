// One attack carried out: the attacker's selected weapons become a volley, every weapon of it is
// rolled, and the sum is applied to the target's shield, armor and hull, to a planetary shield, to
// a planetary defense or to a planet's population, with the combat messages and one pause. The
// volley in progress is the one `FireState` record of the game.
#pragma once

#include <string>
#include <vector>

#include "model/character.h"
#include "model/planet.h"
#include "model/spread_entry.h"

struct FireState {
    // --- The volley ---
    std::vector<SpreadEntry> volleyList;
    std::string fireMode;  // "allout", "spread", "wsystem" or "single": what `buildFireList` copies

    // --- Totals, cleared at the start of every roll ---
    float totalDamage = 0.0f;
    float pierceScratch = 0.0f;  // working value of the piercing damage types
    float damageToApply = 0.0f;  // what the apply step still has to spend, layer by layer
    float weaponDamage = 0.0f;   // the roll of the entry being handled, for its damage type
    float bombExtra = 0.0f;      // the extra population damage of the bomb being rolled

    // --- The effect over time being run ---
    float effectScratch = 0.0f;     // its amount
    std::string effectKindScratch;  // its kind, "Napalm" or "Nanite"

    // --- The entry being rolled (kept until the next roll sets them) ---
    int minDamage = 0;
    int maxDamage = 0;
    std::string damageType;  // "null" for plain damage

    // --- The target ---
    float distance = 0.0f;                 // between attacker and target ship, rounded to two decimals
    bool targetDestroyed = false;          // stops the roll of the entries left
    const Planet* targetPlanet = nullptr;  // set only while a shield, defense or population is attacked
};

// The game's one volley record, and its reset to the start-up state.
FireState& fireState();
void resetFireState();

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
