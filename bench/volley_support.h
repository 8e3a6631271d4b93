// What the volley benchmarks share: the dropped console (the combat messages and pauses cost their
// formatting, not a terminal's time), and hand-built hardpoints, so no benchmark reads the data
// file.
#pragma once

#include <string>
#include <vector>

#include "dropped_console.h"

// Appends a hardpoint of plain damage in that range, in focus from 10 to 60 km and reaching 250 km,
// and counts it in the hull and in use.
template <class Kind>
Kind& install(std::vector<Kind>& list, int& inUse, int& hullCount, int minDamage, int maxDamage,
              const std::string& type) {
    Kind& hardpoint = list.emplace_back(static_cast<int>(list.size()), type);
    hardpoint.weapon.name = type;
    hardpoint.weapon.minDamage = minDamage;
    hardpoint.weapon.maxDamage = maxDamage;
    hardpoint.weapon.minOptimum = 10;
    hardpoint.weapon.maxOptimum = 60;
    hardpoint.weapon.maxRange = 250;
    hardpoint.weapon.damageType = "null";
    ++inUse;
    ++hullCount;
    return hardpoint;
}
