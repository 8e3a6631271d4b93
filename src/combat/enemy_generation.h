// Who the player meets: how many escorts fly with the enemy leader (by the player's combat level),
// and the leader and every escort built for the player's rank title, with commander, race, rank,
// ship and weapons from the data tables. The same count also counts the planetary defenses that
// take part in a planet battle.
#pragma once

#include "model/character.h"
#include "model/planet.h"

// Sets the battle's `escortCount` and `wingmanCount`. A ship battle rolls the escorts by the
// player's level into `enemyCountRoll`; a planet battle adds one for each of the planet's defenses
// that has integrity left.
void rollEnemyCount(const Player& player, bool isPlanetBattle, const Planet* planet);

// The opponent becomes a fresh leader with `escortCount` fresh escorts, each rolled in the ranges
// of the player's rank title. A title the game does not know builds as "Private" does.
void generateEnemiesForRank(const Player& player, Enemy& opponent);
