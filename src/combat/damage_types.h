// Damage types and effects over time. A weapon whose damage type is not "null" adds to its roll:
// piercing damage goes through the target ship's layers by itself with a bonus, napalm and nanite
// leave an effect on the ship that works each time it is attacked, and an electromagnetic pulse
// disables a ship whose shield is down. The types act on ships only, never on planets.
#pragma once

#include "combat/combatant.h"
#include "model/planet.h"

// What the damage type of the entry just rolled adds: the fire state's `weaponDamage` of type
// `damageType`. "piercing1" to "piercing3", "napalm1" to "napalm3", "nanite1" to "nanite3" and
// "emp1" to "emp3" act; any other text, or a target that is not a ship, does nothing. Piercing
// takes its roll back out of the volley's total and spends it on the layers itself.
void applyDamageTypeEffects(const Combatant& attacker, const Combatant& target);

// Runs each of the target ship's effects that has turns left, in list order, one turn each, and
// then drops the effects that have run out.
void runShipDamageEffects(const Combatant& target);
// Effect `index` of the target ship: napalm burns the armor and, once it is gone, the hull; a
// nanite swarm eats a share of every layer that has points left.
void runDamageEffect(const Combatant& target, int index);
// A planetary defense carries no effects of its own making; the expired ones are dropped.
void runDefenseDamageEffects(PlanetDefense& defense);
