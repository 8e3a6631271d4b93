// The volley in progress, the game's one record of it: the fire mode that says what a volley copies
// from its attacker, the weapons it holds, and the totals, the entry being rolled and the target
// that damage resolution and the damage types share while the volley is rolled and applied.
#pragma once

#include <string>
#include <vector>

#include "model/planet.h"
#include "model/ship.h"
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

// The game's one volley record.
FireState& fireState();

// Writes the mode of the first flag that is set into the fire state; with none set the mode stays.
void setFireMode(bool allOut, bool spread, bool weaponSystem, bool single);
// Fills the fire state's volley from the attacker by the fire mode: every entry of the current
// spread (an empty volley for a current spread outside 1 to 9), the first entry of spread 9, or
// nothing for any other mode.
void buildFireList(const Ship& attacker);

// The volley record back to its start-up state.
void resetFireState();
