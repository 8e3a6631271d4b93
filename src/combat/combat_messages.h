// The sentences that tell the player what a volley, an effect over time or a planetary defense
// did. Each prints one sentence and two line ends; none pauses or clears the screen. A ship side
// is named by its commander; an attacker flagged as a defense by the defense's own name. Amounts
// print in the console's number format (two decimals in play).
#pragma once

#include <string>

#include "combat/combatant.h"

// --- A ship's shield, armor and hull ---
void reportShieldDamage(float damage, const Combatant& attacker, const Combatant& target,
                        bool attackerIsDefense);
void reportShieldSpill(float damage, float spilled, const Combatant& attacker, const Combatant& target,
                       bool attackerIsDefense);
void reportArmorDamage(float damage, const Combatant& attacker, const Combatant& target,
                       bool attackerIsDefense);
void reportArmorSpill(float damage, float spilled, const Combatant& attacker, const Combatant& target,
                      bool attackerIsDefense);
void reportHullDamage(float damage, const Combatant& attacker, const Combatant& target,
                      bool attackerIsDefense);
void reportShipDestroyed(const Combatant& attacker, const Combatant& target, bool attackerIsDefense);

// --- A planet's shields, defenses and population ---
void reportPlanetShieldDamage(float damage, const Combatant& attacker, const Combatant& shield,
                              const Planet& planet);
void reportDefenseDamage(float damage, const Combatant& attacker, const Combatant& defense,
                         const Planet& planet);
void reportDefenseDestroyed(const Combatant& attacker, const Combatant& defense, const Planet& planet);
void reportPopulationKilled(float damage, const Combatant& attacker, const Planet& planet);
void reportPopulationWiped(const Combatant& attacker, const Planet& planet);
void reportPlanetShieldCollapse(const Planet& planet, const Combatant& shield, int turns);

// --- Damage types and effects over time (`kind` names the effect or damage type) ---
void reportEffectInflicted(const Combatant& attacker, const Combatant& target, int turns,
                           const std::string& kind);
void reportEffectShieldDamage(const Combatant& sufferer, const std::string& kind, float damage);
// Prints the damage before and after the bonus: `damage`, then `damage + bonus`.
void reportDamageBonus(const Combatant& attacker, const std::string& kind, float damage, float bonus);
void reportEmPulse(const Combatant& sufferer, int turns);
void reportEffectArmorDamage(const Combatant& sufferer, const std::string& kind, float damage);
void reportEffectArmorSpill(const Combatant& sufferer, const std::string& kind, float damage, float spilled);
void reportEffectHullDamage(const Combatant& sufferer, const std::string& kind, float damage);

// --- A planetary defense's shot ---
void reportAttackMissed(const Combatant& defense);
