// The planet battle: the player (and wingmen) against a planet, first its planetary shields, then
// its planetary defenses, and last its surface, bombed until no one lives there. The phase of each
// of the player's turns follows from the planet as it stands: shields while any is up, defenses
// while any is still in the battle, then the bombardment. The defenses fire back; collapsed
// shields come back after their down turns.
#pragma once

#include <string>
#include <vector>

#include "model/character.h"
#include "model/game_world.h"
#include "model/planet.h"

// The whole battle. A player whose hull is gone wakes in a stored clone ("Used Clone") or is lost
// ("Destroyed"); otherwise the planet pays its rewards and the result is "Won" (also after a
// retreat, which pays nothing).
std::string runPlanetBattle(Player& player, Planet& planet, GameWorld& world);

// --- Its steps ---
// The roster of the player, the battle's wingmen and every defense with integrity left (initiative
// 0, "In Battle"), sorted by initiative from the highest down.
void buildPlanetBattleRoster(Player& player, std::vector<PlanetDefense>& defenses);
// Rounds over the roster until the battle is over: the planet has no people left, or the player is
// out of the battle or got away.
void runPlanetBattleRounds(Player& player, Planet& planet);
// Counts the shields that are up into the battle's `shieldCount` (above 0 exactly when one is) and
// makes the first one that is up the target when the target is -1 or down.
void scanPlanetShields(const Planet& planet, int& target);

// The battle's menu record back to its start-up state.
void resetPlanetBattle();
