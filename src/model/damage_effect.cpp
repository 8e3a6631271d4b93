/*
 * Builds effects over time and drops those whose turns have run out, reporting how many remain.
 */
#include "model/damage_effect.h"

#include <utility>

DamageEffect::DamageEffect(int turns, std::string kind, float amount)
    : amount(amount), turnsLeft(turns), kind(std::move(kind)) {}

int removeExpiredEffects(std::vector<DamageEffect>& effects) {
    std::erase_if(effects, [](const DamageEffect& effect) { return effect.turnsLeft == 0; });
    return static_cast<int>(effects.size());
}
