// One side of an attack as the damage code sees it: a ship with its commander, a planetary shield,
// a planetary defense or a planet. Only the pointer of the side's own kind is set; a ship side is
// a `Character`, because every message names a ship by its commander.
#pragma once

#include "model/character.h"
#include "model/planet.h"

struct Combatant {
    Character* ship = nullptr;
    PlanetShield* shield = nullptr;
    PlanetDefense* defense = nullptr;
    Planet* planet = nullptr;
};

inline Combatant shipSide(Character& ship) {
    return {&ship, nullptr, nullptr, nullptr};
}
inline Combatant shieldSide(PlanetShield& shield) {
    return {nullptr, &shield, nullptr, nullptr};
}
inline Combatant defenseSide(PlanetDefense& defense) {
    return {nullptr, nullptr, &defense, nullptr};
}
inline Combatant planetSide(Planet& planet) {
    return {nullptr, nullptr, nullptr, &planet};
}
