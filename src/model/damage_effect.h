// An effect over time working on a ship or a planetary defense: a "Napalm" or "Nanite" charge that
// strikes one layer ("Armor" or "Hull") for a number of turns. An effect at 0 turns has expired.
#pragma once

#include <string>
#include <vector>

struct DamageEffect {
    float amount = 0.0f;  // strength per turn
    int turnsLeft = 0;
    std::string kind;
    std::string layer;  // empty until the damage code sets it

    DamageEffect() = default;
    DamageEffect(int turns, std::string kind, float amount);

    std::string getKind() const { return kind; }
    std::string getLayer() const { return layer; }
    void setLayer(const std::string& newLayer) { layer = newLayer; }
};

// Removes the effects at exactly 0 turns, keeping the order; returns how many are left.
int removeExpiredEffects(std::vector<DamageEffect>& effects);
