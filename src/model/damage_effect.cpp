#include "model/damage_effect.h"

#include <utility>

DamageEffect::DamageEffect(int turns, std::string kind, float amount)
    : amount(amount), turnsLeft(turns), kind(std::move(kind)) {}
