/*
 * Rolls a volley into one sum of damage and spends that sum on a ship's layers, a planetary
 * shield, a defense or a population. The steps share the one record that fireState() returns, so
 * their order matters: the volley list is filled, the totals are cleared, the entries are rolled,
 * the target's effects run, and only then is the sum copied to `damageToApply` and applied. Ship
 * targets go through rollShipWeaponDamage, which knows distances and damage type effects; planet
 * targets and a defense's own shot go through rollPlanetFireDamage, which knows neither.
 */
#include "combat/damage_resolution.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "combat/combat_messages.h"
#include "combat/combatant.h"
#include "combat/damage_types.h"
#include "combat/volley.h"
#include "combat/weapon_picking.h"
#include "model/hardpoint_lists.h"
#include "platform/dice.h"
#include "shell/menu.h"

namespace {

// What a volley is rolled against away from ship battles.
enum class PlanetFireMode { kShield, kDefense, kBombing, kDefenseFire };

// The fire state outlives an attack, so without this a volley of 40 followed by one of 25 would
// apply 65. The volley list, the target planet and the destroyed flag are left as they are.
void clearTotals() {
    FireState& state = fireState();
    state.totalDamage = 0.0f;
    state.pierceScratch = 0.0f;
    state.damageToApply = 0.0f;
    state.weaponDamage = 0.0f;
    state.bombExtra = 0.0f;
}

// An entry that fires nothing leaves no range or damage type behind for the next one to reuse.
void clearEntry() {
    FireState& state = fireState();
    state.minDamage = 0;
    state.maxDamage = 0;
    state.damageType.clear();
}

// A whole number from the minimum to the maximum. A range whose maximum lies below its minimum
// (the modulus would be 0 or negative) deals its minimum without a roll.
float rollEntryDamage() {
    const FireState& state = fireState();
    if (state.maxDamage < state.minDamage) {
        return static_cast<float>(state.minDamage);
    }
    const int roll = platform::rand();
    // With a range of 10 to 14 the modulus is 5, so the result runs from 10 to 14 with both ends
    // included. Equal ends give a modulus of 1: the number is still drawn, but the result is the
    // minimum.
    return static_cast<float>(state.minDamage + roll % (state.maxDamage - state.minDamage + 1));
}

// The hardpoint an entry names and its kind; nullptr when the entry names nothing the ship has.
const Hardpoint* firingHardpoint(const Ship& ship, const SpreadEntry& entry, WeaponKind& kind) {
    const Hardpoint* hardpoint = hardpointOf(ship, entry);
    if (hardpoint != nullptr) {
        // The kind is looked up only once a hardpoint is found, as the lookup's result is used
        // without a test. With nullptr `kind` keeps the caller's value, so callers test the
        // pointer first.
        kind = hardpointKindOfType(entry.weaponType)->kind;
    }
    return hardpoint;
}

// Copies the range into the fire state, where the laser and missile rules can change it for this
// one roll without touching the weapon's own data.
void takeOwnRange(const WeaponData& weapon) {
    FireState& state = fireState();
    state.minDamage = weapon.minDamage;
    state.maxDamage = weapon.maxDamage;
}

// Rolls each entry in list order and adds it to the total. Damage types act right after their own
// roll, so a piercing hit can already wear down the layers that a later entry meets.
void rollShipWeaponDamage(const Combatant& attacker, const Combatant& target) {
    FireState& state = fireState();
    state.distance = roundedDistance(*attacker.ship, *target.ship);
    for (std::size_t i = 0; i < state.volleyList.size(); ++i) {
        WeaponKind kind = kLaserKind;
        const Hardpoint* hardpoint = firingHardpoint(*attacker.ship, state.volleyList[i], kind);
        // Bombs only strike planets.
        if (hardpoint == nullptr || kind == kBombKind) {
            clearEntry();
            continue;
        }
        const WeaponData& weapon = hardpoint->weapon;
        state.damageType = weapon.damageType;
        takeOwnRange(weapon);
        // Both ends of the optimum count as inside. Both ends of the range are doubled before the
        // roll, so 10 to 20 becomes 20 to 40 and odd results stay possible.
        if (kind == kLaserKind && weapon.minOptimum <= state.distance &&
            state.distance <= weapon.maxOptimum) {
            state.minDamage = 2 * weapon.minDamage;
            // A missile needs a distance strictly below its maximum: with a maximum of 500 it
            // deals 0 at exactly 500. The range of 0 to 0 still draws a number.
            state.maxDamage = 2 * weapon.maxDamage;
        } else if (kind == kMissileKind && !(state.distance < weapon.maxRange)) {
            state.minDamage = 0;
            state.maxDamage = 0;
        }
        const float roll = rollEntryDamage();
        // The roll joins the total before its damage type acts, because a piercing type subtracts
        // it again and spends it on the layers itself.
        state.totalDamage += roll;
        if (state.damageType != "null") {
            state.weaponDamage = roll;
            applyDamageTypeEffects(attacker, target);
        }
        // A piercing roll can destroy the ship in mid-volley; the entries after it are then not
        // rolled.
        if (state.targetDestroyed) {
            break;
        }
    }
}

// Sums the volley for the attacks that have a planet or its defense on one side. An entry of type
// "defense" takes its range from the attacking defense, any other from a hardpoint of the
// attacking ship; an entry the attacker cannot supply is skipped.
void rollPlanetFireDamage(const Combatant& attacker, PlanetFireMode mode) {
    FireState& state = fireState();
    for (std::size_t i = 0; i < state.volleyList.size(); ++i) {
        const SpreadEntry& entry = state.volleyList[i];
        if (entry.weaponType == "defense") {
            if (attacker.defense == nullptr) {
                clearEntry();
                continue;
            }
            state.damageType = attacker.defense->typeText;
            state.minDamage = attacker.defense->minDamage;
            state.maxDamage = attacker.defense->maxDamage;
            state.bombExtra = 0.0f;
        } else {
            WeaponKind kind = kLaserKind;
            const Hardpoint* hardpoint =
                attacker.ship != nullptr ? firingHardpoint(*attacker.ship, entry, kind) : nullptr;
            if (hardpoint == nullptr) {
                clearEntry();
                continue;
            }
            state.damageType = hardpoint->weapon.damageType;
            takeOwnRange(hardpoint->weapon);
            // Only a bomb adds to the population damage; every other entry starts without it.
            state.bombExtra = 0.0f;
            if (kind == kBombKind) {
                const int roll = platform::rand();
                const std::int64_t weight =
                    attacker.ship->bombHardpoints[static_cast<std::size_t>(entry.hardpointNumber)].weight;
                // The factor runs from 7850 to 16450 and is multiplied in 64 bits before the
                // halving, which drops a remainder. A factor of 7851 and a weight of 3 give 23553
                // / 2 = 11776.
                state.bombExtra =
                    static_cast<float>((static_cast<std::int64_t>(roll % 8601 + 7850) * weight) / 2);
            }
        }
        const float roll = rollEntryDamage();
        if (state.damageType == "null") {
            state.totalDamage += roll + state.bombExtra;
        } else if (mode == PlanetFireMode::kBombing) {
            // Damage types have nothing to work on in a planet's population.
            state.weaponDamage = roll;
            state.totalDamage += roll + state.bombExtra;
        } else if (mode != PlanetFireMode::kDefenseFire || state.damageType != "Null") {
            state.weaponDamage = roll;
            state.totalDamage += roll;
        }
    }
}

// A ship's effects over time work each time it is attacked: after the volley's rolls, before its
// damage lands.
void runEffectsOf(const Combatant& target) {
    if (!target.ship->damageEffects.empty()) {
        runShipDamageEffects(target);
    }
}

// A layer of a ship that damage meets before the hull, with its two messages.
struct OuterLayer {
    float Ship::*points;
    void (*reportDamage)(float, const Combatant&, const Combatant&, bool);
    void (*reportSpill)(float, float, const Combatant&, const Combatant&, bool);
};

// The order here is the order in which damage meets the layers. The hull is not listed because it
// ends the attack in its own way.
constexpr OuterLayer kOuterLayers[] = {
    {&Ship::SPoints, reportShieldDamage, reportShieldSpill},
    {&Ship::APoints, reportArmorDamage, reportArmorSpill},
};

// Shield, then armor, then hull, each layer taking what it can; one pause at the end.
void applyShipDamage(const Combatant& attacker, const Combatant& target, bool attackerIsDefense) {
    FireState& state = fireState();
    Character& ship = *target.ship;
    // A reference, so the fire state's own value shrinks as the layers absorb it. With 100 damage
    // against shield 30, armor 50 and hull 40, 70 pass the shield, 20 pass the armor and the hull
    // keeps 20.
    float& damage = state.damageToApply;
    for (const OuterLayer& layer : kOuterLayers) {
        float& points = ship.*layer.points;
        // Damage equal to the layer's points empties it and stops there, without a spill message.
        // Zero damage therefore ends at the shield, even an empty one.
        if (damage <= points) {
            points -= damage;
            layer.reportDamage(damage, attacker, target, attackerIsDefense);
            pauseAndClearScreen(true);
            return;
        }
        // What gets through empties the layer; a layer already empty says nothing.
        if (points != 0.0f) {
            // Reported before the subtraction below, since the message takes both the full damage
            // and what is left of it.
            layer.reportSpill(damage, damage - points, attacker, target, attackerIsDefense);
        }
        damage -= points;
        points = 0.0f;
    }
    if (damage <= ship.HPoints) {
        ship.adjustHPoints(damage, "sub");
        reportHullDamage(damage, attacker, target, attackerIsDefense);
    } else {
        ship.adjustHPoints(0.0f, "set");
        reportHullDamage(damage, attacker, target, attackerIsDefense);
        reportShipDestroyed(attacker, target, attackerIsDefense);
        state.targetDestroyed = true;
    }
    pauseAndClearScreen(true);
}

// Needs `targetPlanet` set, as the messages name the planet through it. The down time is stored
// before the collapse is reported because that message takes it as an argument.
void applyPlanetShieldDamage(const Combatant& attacker, const Combatant& target) {
    const FireState& state = fireState();
    PlanetShield& shield = *target.shield;
    const float damage = state.damageToApply;
    if (damage >= shield.strengthPoints) {
        shield.adjustStrengthPoints(0.0f, "set");
        reportPlanetShieldDamage(damage, attacker, target, *state.targetPlanet);
        shield.downTurns = 2;
        shield.collapsed = true;
        shield.collapsedNotice = true;
        reportPlanetShieldCollapse(*state.targetPlanet, target, shield.downTurns);
    } else {
        shield.adjustStrengthPoints(damage, "sub");
        reportPlanetShieldDamage(damage, attacker, target, *state.targetPlanet);
    }
    pauseAndClearScreen(true);
}

// Like the shield step this relies on `targetPlanet`. The damage message comes first in both
// branches, and the destruction message follows it when the integrity is used up.
void applyDefenseDamage(const Combatant& attacker, const Combatant& target) {
    const FireState& state = fireState();
    PlanetDefense& defense = *target.defense;
    const float damage = state.damageToApply;
    if (damage >= defense.integrity) {
        defense.adjustIntegrity(0.0f, "set");
        reportDefenseDamage(damage, attacker, target, *state.targetPlanet);
        reportDefenseDestroyed(attacker, target, *state.targetPlanet);
    } else {
        defense.adjustIntegrity(damage, "sub");
        reportDefenseDamage(damage, attacker, target, *state.targetPlanet);
    }
    pauseAndClearScreen(true);
}

void applyPopulationDamage(const Combatant& attacker, Planet& planet) {
    const FireState& state = fireState();
    const float damage = state.damageToApply;
    if (damage >= static_cast<float>(planet.Current_Pop)) {
        planet.adjustCurrentPop(0, "set");
        reportPopulationKilled(damage, attacker, planet);
        reportPopulationWiped(attacker, planet);
    } else {
        // The cast drops the fraction: 1250.9 damage takes 1250 from the population, while the
        // message still gets the unrounded figure.
        planet.adjustCurrentPop(static_cast<std::int64_t>(damage), "sub");
        reportPopulationKilled(damage, attacker, planet);
    }
    pauseAndClearScreen(true);
}

// The volley against a planet: its shield, a defense, or (bombing) the planet itself.
void resolvePlanetAttack(Character& attacker, const Combatant& target, Planet& planet, PlanetFireMode mode) {
    FireState& state = fireState();
    // Set before anything else because the shield and defense steps dereference it, and cleared at
    // the end so that no pointer to this planet outlives the attack.
    state.targetPlanet = &planet;
    buildFireList(attacker);
    clearTotals();
    const Combatant attackerSide = shipSide(attacker);
    rollPlanetFireDamage(attackerSide, mode);
    // The mode is tested first: `target.defense` is only dereferenced when the target is a
    // defense.
    if (mode == PlanetFireMode::kDefense && !target.defense->damageEffects.empty()) {
        runDefenseDamageEffects(*target.defense);
    }
    state.damageToApply = state.totalDamage;
    if (mode == PlanetFireMode::kShield) {
        applyPlanetShieldDamage(attackerSide, target);
    } else if (mode == PlanetFireMode::kDefense) {
        applyDefenseDamage(attackerSide, target);
    } else {
        applyPopulationDamage(attackerSide, planet);
    }
    state.targetPlanet = nullptr;
    state.targetDestroyed = false;
}

}  // namespace

// The coordinates become floats before they are subtracted. Scaling by 100, adding a half and
// flooring turns 1.41421 into 141.921, then 141, then 1.41. Range tests see the rounded value, so
// 499.996 counts as 500.
float roundedDistance(const Ship& first, const Ship& second) {
    const float dx = static_cast<float>(first.XPos) - static_cast<float>(second.XPos);
    const float dy = static_cast<float>(first.YPos) - static_cast<float>(second.YPos);
    const float dz = static_cast<float>(first.ZPos) - static_cast<float>(second.ZPos);
    const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    return static_cast<float>(std::floor(distance * 100.0 + 0.5) / 100.0);
}

void shipAttacksShip(Character& attacker, Character& target) {
    FireState& state = fireState();
    const Combatant attackerSide = shipSide(attacker);
    const Combatant targetSide = shipSide(target);
    buildFireList(attacker);
    clearTotals();
    rollShipWeaponDamage(attackerSide, targetSide);
    // Runs after the rolls, so an effect this very volley has left on the ship already works in
    // this attack. It may also lower the layers before the sum lands on them.
    runEffectsOf(targetSide);
    state.damageToApply = state.totalDamage;
    applyShipDamage(attackerSide, targetSide, false);
    // A flag left up would end the next ship volley after its first rolled entry.
    state.targetDestroyed = false;
}

void shipAttacksPlanetShield(Character& attacker, PlanetShield& shield, Planet& planet) {
    resolvePlanetAttack(attacker, shieldSide(shield), planet, PlanetFireMode::kShield);
}

void shipAttacksDefense(Character& attacker, PlanetDefense& defense, Planet& planet) {
    resolvePlanetAttack(attacker, defenseSide(defense), planet, PlanetFireMode::kDefense);
}

void shipBombsPlanet(Character& attacker, Planet& planet) {
    resolvePlanetAttack(attacker, planetSide(planet), planet, PlanetFireMode::kBombing);
}

void defenseFiresAtShip(PlanetDefense& defense, Character& target) {
    FireState& state = fireState();
    // Replaces whatever volley was listed before with a single entry, whose type makes the roll
    // use the defense's own damage range instead of a hardpoint's.
    state.volleyList.assign(1, SpreadEntry(0, "defense"));
    clearTotals();
    const Combatant attackerSide = defenseSide(defense);
    rollPlanetFireDamage(attackerSide, PlanetFireMode::kDefenseFire);
    const Combatant targetSide = shipSide(target);
    runEffectsOf(targetSide);
    state.damageToApply = state.totalDamage;
    applyShipDamage(attackerSide, targetSide, true);
    state.targetDestroyed = false;
}
