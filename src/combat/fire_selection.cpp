#include "combat/fire_selection.h"

#include "combat/damage_resolution.h"

void setFireMode(bool allOut, bool spread, bool weaponSystem, bool single) {
    std::string& mode = fireState().fireMode;
    if (allOut) {
        mode = "allout";
    } else if (spread) {
        mode = "spread";
    } else if (weaponSystem) {
        mode = "wsystem";
    } else if (single) {
        mode = "single";
    }
}

void buildFireList(const Ship& attacker) {
    FireState& state = fireState();
    state.volleyList.clear();
    if (state.fireMode == "allout" || state.fireMode == "spread" || state.fireMode == "wsystem") {
        state.volleyList = attacker.copySpread(attacker.currentSpread);
        state.spreadNumber = attacker.currentSpread;
    } else if (state.fireMode == "single" && !attacker.fireList.empty()) {
        state.volleyList.push_back(attacker.fireList.front());
    }
}
