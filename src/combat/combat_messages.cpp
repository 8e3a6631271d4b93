/*
 * Words the results of attacks and lasting effects as console sentences. The functions only print:
 * damage, spill and turns arrive already worked out, and no ship or planet is changed. Each side
 * comes as a Combatant, whose pointers show what it is, and its name is looked up from them.
 * Reports on a ship's layers also take a flag telling whether a planetary defense fired, and share
 * helpers that differ only in the layer named.
 */
#include "combat/combat_messages.h"

#include <ostream>

#include "platform/console.h"

namespace {

// The name a side goes by: a ship's commander, or the shield, defense or planet's own name.
std::string nameOf(const Combatant& side) {
    // The first pointer set decides, in the order ship, defense, shield, planet. A side with none
    // of them gets an empty name, and the sentence is printed all the same.
    if (side.ship != nullptr) {
        return side.ship->Name;
    }
    if (side.defense != nullptr) {
        return side.defense->name;
    }
    if (side.shield != nullptr) {
        return side.shield->name;
    }
    return side.planet != nullptr ? side.planet->Name : std::string();
}

// The flag alone chooses which pointer is read, with no fallback: if it says defense and no
// defense is set, the name is empty even when a ship is present.
std::string attackerName(const Combatant& attacker, bool attackerIsDefense) {
    if (attackerIsDefense) {
        return attacker.defense != nullptr ? attacker.defense->name : std::string();
    }
    return attacker.ship != nullptr ? attacker.ship->Name : std::string();
}

// Every sentence ends with two line ends.
constexpr const char* kEnd = "\n\n";

// "A has done d damage to T's <layer>."
void reportLayerDamage(const char* layer, float damage, const Combatant& attacker, const Combatant& target,
                       bool attackerIsDefense) {
    // Reads, for example, "A has done 12.5 damage to B's shields."
    platform::out() << attackerName(attacker, attackerIsDefense) << " has done " << damage << " damage to "
                    << nameOf(target) << "'s " << layer << "." << kEnd;
}

// The same for the layer that gave way, then what spilled onto the next one (two blanks between).
void reportLayerSpill(const char* layer, const char* nextLayer, float damage, float spilled,
                      const Combatant& attacker, const Combatant& target, bool attackerIsDefense) {
    // Looked up once because the sentence names the target twice.
    const std::string t = nameOf(target);
    // Both numbers are printed as given, with nothing subtracted: 40 and 15 read as 40 damage to
    // the layer and 15 spilled, so the caller decides whether the 40 includes the 15.
    platform::out() << attackerName(attacker, attackerIsDefense) << " has done " << damage << " damage to "
                    << t << "'s " << layer << ".  " << spilled << " damage has spilled over onto " << t
                    << "'s " << nextLayer << "." << kEnd;
}

// "N has suffered d damage to their <layer> caused by K."
void reportEffectLayerDamage(const char* layer, const Combatant& sufferer, const std::string& kind,
                             float damage) {
    // Told from the sufferer's side, since a lasting effect works on without an attacker to name;
    // the kind of damage stands in as the cause.
    platform::out() << nameOf(sufferer) << " has suffered " << damage << " damage to their " << layer
                    << " caused by " << kind << "." << kEnd;
}

}  // namespace

void reportShieldDamage(float damage, const Combatant& attacker, const Combatant& target,
                        bool attackerIsDefense) {
    reportLayerDamage("shields", damage, attacker, target, attackerIsDefense);
}

void reportShieldSpill(float damage, float spilled, const Combatant& attacker, const Combatant& target,
                       bool attackerIsDefense) {
    // Spill follows the order of the layers, from shields to armor and from armor to hull.
    reportLayerSpill("shields", "armor", damage, spilled, attacker, target, attackerIsDefense);
}

void reportArmorDamage(float damage, const Combatant& attacker, const Combatant& target,
                       bool attackerIsDefense) {
    reportLayerDamage("armor", damage, attacker, target, attackerIsDefense);
}

void reportArmorSpill(float damage, float spilled, const Combatant& attacker, const Combatant& target,
                      bool attackerIsDefense) {
    reportLayerSpill("armor", "hull", damage, spilled, attacker, target, attackerIsDefense);
}

void reportHullDamage(float damage, const Combatant& attacker, const Combatant& target,
                      bool attackerIsDefense) {
    // The hull is the last layer, so it has no spill report; what follows it is the report of the
    // ship's destruction.
    reportLayerDamage("hull", damage, attacker, target, attackerIsDefense);
}

void reportShipDestroyed(const Combatant& attacker, const Combatant& target, bool attackerIsDefense) {
    platform::out() << attackerName(attacker, attackerIsDefense) << " has destroyed " << nameOf(target)
                    << "'s ship! " << kEnd;
}

void reportPlanetShieldDamage(float damage, const Combatant& attacker, const Combatant& shield,
                              const Planet& planet) {
    // There is no defense flag here, so the attacker's name comes from whichever pointer is set.
    // The planet is passed separately because the sentence names both the planet and the shield,
    // and a Combatant yields just one name.
    platform::out() << nameOf(attacker) << " has done " << damage << " damage to " << planet.Name << "'s "
                    << nameOf(shield) << " planetary shield system." << kEnd;
}

void reportDefenseDamage(float damage, const Combatant& attacker, const Combatant& defense,
                         const Planet& planet) {
    // Same pattern as the shield report, but with the defense's own name between the planet's and
    // the fixed text.
    platform::out() << nameOf(attacker) << " has done " << damage << " damage to " << planet.Name << "'s "
                    << nameOf(defense) << " planetary defense system." << kEnd;
}

void reportDefenseDestroyed(const Combatant& attacker, const Combatant& defense, const Planet& planet) {
    platform::out() << nameOf(attacker) << " has destroyed " << planet.Name << "'s " << nameOf(defense)
                    << " planetary defense system!" << kEnd;
}

void reportPopulationKilled(float damage, const Combatant& attacker, const Planet& planet) {
    // The number of people is a float, so with the stream's default format large losses appear in
    // short form: 1500000 prints as 1.5e+06.
    platform::out() << nameOf(attacker) << " has killed " << damage << " of " << planet.Name << "'s "
                    << "population." << kEnd;
}

void reportPopulationWiped(const Combatant& attacker, const Planet& planet) {
    platform::out() << nameOf(attacker) << " has wiped " << planet.Name << " of inhabitants." << kEnd;
}

void reportPlanetShieldCollapse(const Planet& planet, const Combatant& shield, int turns) {
    // The turn count is printed as passed in; keeping the shield down for that long is up to the
    // caller.
    platform::out() << planet.Name << "'s " << nameOf(shield)
                    << " planetary shield system has collapsed and will not regenerate for " << turns
                    << " turn(s)." << kEnd;
}

void reportEffectInflicted(const Combatant& attacker, const Combatant& target, int turns,
                           const std::string& kind) {
    // Announces the effect once, when it takes hold; the damage it does later is reported by the
    // effect functions below, which no longer name the attacker.
    platform::out() << nameOf(attacker) << "  has inflicted " << nameOf(target) << " with " << kind
                    << " damage for the next " << turns << "turn(s)." << kEnd;
}

void reportEffectShieldDamage(const Combatant& sufferer, const std::string& kind, float damage) {
    reportEffectLayerDamage("shields", sufferer, kind, damage);
}

void reportDamageBonus(const Combatant& attacker, const std::string& kind, float damage, float bonus) {
    // Expects the damage before the bonus and adds the two itself: 40 with a bonus of 10 reads
    // "from 40 to 50". Passing a damage that already includes the bonus would count it twice.
    platform::out() << "ALERT: Damage from " << nameOf(attacker) << " has increased from " << damage << " to "
                    << damage + bonus << " due to damage bonuses associated with " << kind << " type damage."
                    << kEnd;
}

void reportEmPulse(const Combatant& sufferer, int turns) {
    // Names the sufferer alone, and reports the turns without setting the ship's downtime.
    platform::out() << "An EM pulse has disabled " << nameOf(sufferer) << "'s ship for " << turns
                    << " turn(s)." << kEnd;
}

void reportEffectArmorDamage(const Combatant& sufferer, const std::string& kind, float damage) {
    reportEffectLayerDamage("armor", sufferer, kind, damage);
}

void reportEffectArmorSpill(const Combatant& sufferer, const std::string& kind, float damage, float spilled) {
    // Has its own text instead of using reportLayerSpill, whose sentence opens with an attacker;
    // here the effect's kind is the cause and the hull is the layer that takes the rest.
    platform::out() << nameOf(sufferer) << " has suffered " << damage << " damage to their armor caused by "
                    << kind << ".  " << spilled << " damage has spilled over onto their hull." << kEnd;
}

void reportEffectHullDamage(const Combatant& sufferer, const std::string& kind, float damage) {
    reportEffectLayerDamage("hull", sufferer, kind, damage);
}

void reportAttackMissed(const Combatant& defense) {
    // Names the side that fired, not the one it aimed at. The name comes through nameOf, so a
    // Combatant with a ship set would be named by its commander.
    platform::out() << nameOf(defense) << "'s attack missed!" << kEnd;
}
