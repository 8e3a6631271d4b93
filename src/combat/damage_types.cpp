#include "combat/damage_types.h"

#include <cstddef>
#include <string>

#include "combat/combat_messages.h"
#include "combat/volley.h"
#include "shell/menu.h"

namespace {

// An effect over time that a damage type leaves on its target.
struct LastingType {
    const char* type;
    double factor;  // napalm: the share of the roll it burns each time; nanite: the share of a layer
    int turns;
};
constexpr LastingType kNapalmTypes[] = {{"napalm1", 0.15, 2}, {"napalm2", 0.28, 4}, {"napalm3", 0.46, 6}};
constexpr LastingType kNaniteTypes[] = {{"nanite1", 0.95, 2}, {"nanite2", 0.92, 4}, {"nanite3", 0.85, 8}};

struct PulseType {
    const char* type;
    int turns;
};
constexpr PulseType kPulseTypes[] = {{"emp1", 1}, {"emp2", 3}, {"emp3", 7}};

template <class Type, std::size_t N>
const Type* typeNamed(const Type (&types)[N], const std::string& text) {
    for (const Type& type : types) {
        if (text == type.type) {
            return &type;
        }
    }
    return nullptr;
}

void pause() {
    pauseAndClearScreen(true);
}

// --- Piercing: the roll W goes through the layers itself, with the bonus B ---

// What gets past a shield that is up empties it: the common first step of every piercing type.
void pierceShield(const Combatant& attacker, const Combatant& target) {
    Character& ship = *target.ship;
    float& w = fireState().weaponDamage;
    if (ship.SPoints > 0) {
        reportShieldSpill(w, w - ship.SPoints, attacker, target, false);
        w -= ship.SPoints;
        ship.adjustSPoints(0.0f, "set");
    }
}

// What is left meets the hull: more than it holds destroys the ship, less takes its share, and
// exactly as much changes nothing.
void pierceHull(const Combatant& target) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& w = fire.weaponDamage;
    if (w > ship.HPoints) {
        reportEffectHullDamage(target, fire.damageType, w);
        w = 0.0f;
        ship.adjustHPoints(0.0f, "set");
        fire.targetDestroyed = true;
        pause();
    } else if (w < ship.HPoints) {
        ship.adjustHPoints(w, "sub");
        reportEffectHullDamage(target, fire.damageType, w);
        pause();
    }
}

// What gets past the armor empties it.
void pierceArmor(const Combatant& target) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& w = fire.weaponDamage;
    reportEffectArmorSpill(target, fire.damageType, w, w - ship.APoints);
    w -= ship.APoints;
    ship.adjustAPoints(0.0f, "set");
}

// What stops in the armor or in the shield wears it down by that much.
void pierceArmorOnly(const Combatant& target) {
    const FireState& fire = fireState();
    target.ship->adjustAPoints(fire.weaponDamage, "sub");
    reportEffectArmorDamage(target, fire.damageType, fire.weaponDamage);
    pause();
}

void pierceShieldOnly(const Combatant& attacker, const Combatant& target) {
    const float w = fireState().weaponDamage;
    target.ship->adjustSPoints(w, "sub");
    reportShieldDamage(w, attacker, target, false);
    pause();
}

// The bonus of this share of what got this far, announced and added.
void addBonus(const Combatant& attacker, double share) {
    FireState& fire = fireState();
    fire.pierceScratch = static_cast<float>(fire.weaponDamage * share);
    reportDamageBonus(attacker, fire.damageType, fire.weaponDamage, fire.pierceScratch);
    fire.weaponDamage += fire.pierceScratch;
}

// Takes the bonus back off what got through the armor, never below nothing.
void dropBonus() {
    FireState& fire = fireState();
    fire.weaponDamage -= fire.pierceScratch;
    if (fire.weaponDamage < 0) {
        fire.weaponDamage = 0.0f;
    }
}

// The bonus of a quarter on what reaches the armor, taken off again before the hull.
void pierce1(const Combatant& attacker, const Combatant& target) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& w = fire.weaponDamage;
    if (w > ship.SPoints) {
        pierceShield(attacker, target);
        addBonus(attacker, 0.25);
        if (w > ship.APoints) {
            // An armor already gone still reports the spill.
            pierceArmor(target);
            dropBonus();
            pierceHull(target);
        } else if (w < ship.APoints && w != 0) {
            pierceArmorOnly(target);
        }
    } else if (w < ship.SPoints && w != 0) {
        pierceShieldOnly(attacker, target);
    }
}

// The bonus of 40 % on what reaches the hull.
void pierce2(const Combatant& attacker, const Combatant& target) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& w = fire.weaponDamage;
    if (w > ship.SPoints) {
        pierceShield(attacker, target);
        if (w > ship.APoints) {
            if (ship.APoints > 0) {
                pierceArmor(target);
            }
            if (w < 0) {
                w = 0.0f;
            }
            addBonus(attacker, 0.4);
            pierceHull(target);
        } else if (w < ship.APoints) {
            pierceArmorOnly(target);
        }
    } else if (w < ship.SPoints) {
        pierceShieldOnly(attacker, target);
    }
}

// The bonus of 58 % on what reaches the armor, taken off again, then 45 % on what reaches the hull.
void pierce3(const Combatant& attacker, const Combatant& target) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& w = fire.weaponDamage;
    if (w > ship.SPoints) {
        pierceShield(attacker, target);
        addBonus(attacker, 0.58);
        if (w > ship.APoints) {
            if (ship.APoints > 0) {
                pierceArmor(target);
            }
            dropBonus();
            addBonus(attacker, 0.45);
            pause();
            // Nothing of it is spent on a hull already gone, and nothing at all when nothing is left.
            if (ship.HPoints > 0 && w != 0) {
                pierceHull(target);
            }
        } else if (w < ship.APoints && w != 0) {
            pierceArmorOnly(target);
        }
    } else if (w < ship.SPoints && w != 0) {
        pierceShieldOnly(attacker, target);
    }
}

// --- Effects over time ---

// A napalm effect strikes the armor first; a nanite swarm needs no layer.
void inflict(const Combatant& attacker, const Combatant& target, int turns, const char* kind, float amount,
             const char* layer) {
    Character& ship = *target.ship;
    ship.addDamageEffect(turns, kind, amount);
    if (layer != nullptr) {
        ship.damageEffects.back().setLayer(layer);
    }
    reportEffectInflicted(attacker, target, turns, fireState().damageType);
    pause();
}

// The armor burns first; once it is gone the effect moves to the hull for good. In the run that
// moves it, the hull takes what was left over and then the hull step's own burn.
void burnNapalm(const Combatant& target, DamageEffect& effect) {
    Character& ship = *target.ship;
    FireState& fire = fireState();
    float& amount = fire.effectScratch;
    const std::string& kind = fire.effectKindScratch;
    if (effect.layer == "Armor") {
        if (amount < ship.APoints) {
            ship.adjustAPoints(amount, "sub");
            reportEffectArmorDamage(target, kind, amount);
            pause();
        } else if (ship.APoints > 0 && amount > ship.APoints) {
            reportEffectArmorSpill(target, kind, amount, amount - ship.APoints);
            amount -= ship.APoints;
            ship.adjustAPoints(0.0f, "set");
            effect.setLayer("Hull");
            if (amount > ship.HPoints) {
                ship.adjustHPoints(0.0f, "set");
                fire.targetDestroyed = true;
            } else {
                ship.adjustHPoints(amount, "sub");
            }
        } else if (ship.APoints == 0) {
            effect.setLayer("Hull");
            if (amount > ship.HPoints) {
                ship.adjustHPoints(0.0f, "set");
                reportEffectHullDamage(target, kind, amount);
                pause();
                fire.targetDestroyed = true;
            } else {
                ship.adjustHPoints(amount, "sub");
                reportEffectHullDamage(target, kind, amount);
                pause();
            }
        }
    }
    if (effect.layer == "Hull" && ship.HPoints > 0) {
        if (amount < ship.HPoints) {
            ship.adjustHPoints(amount, "sub");
            reportEffectHullDamage(target, kind, amount);
            pause();
        } else if (amount > ship.HPoints) {
            ship.adjustHPoints(0.0f, "set");
            reportEffectHullDamage(target, kind, amount);
            pause();
            fire.targetDestroyed = true;
        }
    }
}

// Each layer with points left loses the swarm's share of them; a layer never reaches 0 this way.
void eatNanites(const Combatant& target) {
    Character& ship = *target.ship;
    const FireState& fire = fireState();
    struct Layer {
        float Ship::*points;
        void (*report)(const Combatant&, const std::string&, float);
    };
    const Layer layers[] = {{&Ship::SPoints, reportEffectShieldDamage},
                            {&Ship::APoints, reportEffectArmorDamage},
                            {&Ship::HPoints, reportEffectHullDamage}};
    for (const Layer& layer : layers) {
        float& points = ship.*layer.points;
        if (points > 0) {
            const float eaten = points * fire.effectScratch;
            layer.report(target, fire.effectKindScratch, eaten);
            points -= eaten;
            pause();
        }
    }
}

}  // namespace

void applyDamageTypeEffects(const Combatant& attacker, const Combatant& target) {
    if (target.ship == nullptr) {
        return;
    }
    FireState& fire = fireState();
    const std::string& type = fire.damageType;
    if (type == "piercing1" || type == "piercing2" || type == "piercing3") {
        fire.totalDamage -= fire.weaponDamage;
        if (type == "piercing1") {
            pierce1(attacker, target);
        } else if (type == "piercing2") {
            pierce2(attacker, target);
        } else {
            pierce3(attacker, target);
        }
    } else if (const LastingType* napalm = typeNamed(kNapalmTypes, type)) {
        inflict(attacker, target, napalm->turns, "Napalm",
                static_cast<float>(fire.weaponDamage * napalm->factor), "Armor");
    } else if (const LastingType* nanite = typeNamed(kNaniteTypes, type)) {
        inflict(attacker, target, nanite->turns, "Nanite", static_cast<float>(nanite->factor), nullptr);
    } else if (const PulseType* pulse = typeNamed(kPulseTypes, type)) {
        // A shield that holds even a little keeps the pulse off.
        Character& ship = *target.ship;
        if (!ship.empDisabled && ship.SPoints == 0) {
            ship.applyEmPulse(pulse->turns);
            reportEmPulse(target, pulse->turns);
            pause();
        }
    }
}

void runShipDamageEffects(const Combatant& target) {
    std::vector<DamageEffect>& effects = target.ship->damageEffects;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].turnsLeft != 0) {
            runDamageEffect(target, static_cast<int>(i));
            --effects[i].turnsLeft;
        }
    }
    target.ship->removeExpiredDamageEffects();
}

void runDamageEffect(const Combatant& target, int index) {
    DamageEffect& effect = target.ship->damageEffects[static_cast<std::size_t>(index)];
    FireState& fire = fireState();
    fire.effectScratch = effect.amount;
    fire.effectKindScratch = effect.kind;
    if (effect.kind == "Napalm") {
        burnNapalm(target, effect);
    } else if (effect.kind == "Nanite") {
        eatNanites(target);
    }
}

void runDefenseDamageEffects(PlanetDefense& defense) {
    defense.removeExpiredDamageEffects();
}
