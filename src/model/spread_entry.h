// One weapon of a weapon spread: which hardpoint fires, named by its kind ("laser", "mining laser",
// "missile", "bomb", "rail" or "heavy") and its number within the ship's list of that kind.
#pragma once

#include <string>

struct SpreadEntry {
    int hardpointNumber = 0;
    std::string weaponType;

    SpreadEntry() = default;
    SpreadEntry(int hardpointNumber, std::string weaponType);

    std::string getType() const { return weaponType; }
    void setType(const std::string& type) { weaponType = type; }
};
