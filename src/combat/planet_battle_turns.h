// The computer's turns in a planet battle: a planetary defense fires at the player's ship, misses
// or does nothing; a wingman attacks the planet's shields, a defense or the planet itself, does
// nothing, or tries to retreat.
#pragma once

#include "model/character.h"
#include "model/planet.h"

// What a wingman's planet-battle turn is aimed at.
enum class PlanetBattleTarget { kShields, kDefense, kBombing };

// One turn of the defense, by a d20 and a d80: it fires (always at the player) 45 times in 100 of
// its d20 rolls 1 to 15.
void planetDefenseTurn(PlanetDefense& defense, Character& player);

// One turn of a wingman by a d30: an attack (the weapons picked by a d100 as in a ship battle, the
// bombs when it bombs) on the wingmen's shield or defense target or on the planet, nothing, or the
// retreat test.
void planetBattleShipTurn(Character& ship, Planet& planet, PlanetBattleTarget target);
