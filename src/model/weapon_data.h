// The statistics of one weapon as a hardpoint carries it, copied from its Weapon_Data row, with
// the flag an electromagnetic pulse sets. Distances are whole kilometres, damage whole points.
#pragma once

#include <string>

struct WeaponData {
    // Targeting and optimum distances.
    int minRange = 0;
    int maxRange = 0;
    int minOptimum = 0;
    int maxOptimum = 0;

    int minDamage = 0;
    int maxDamage = 0;
    std::string damageType;  // "piercing1", "napalm1", "nanite1", "emp1", ...

    std::string name;
    int techLevel = 0;
    std::string requiredClass;  // the ship class the weapon is made for

    bool disabled = false;  // knocked out by an electromagnetic pulse
    int disabledTurns = 0;

    int weaponId = 0;
    float unitSize = 0.0f;  // cargo units one such weapon takes

    std::string getName() const { return name; }
    std::string getClass() const { return requiredClass; }
    std::string getDamageType() const { return damageType; }
};
