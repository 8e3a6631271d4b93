/*
 * Keeps the one volley record and fills its weapon list from the attacker, so setFireMode has to
 * run before buildFireList.
 */
#include "combat/volley.h"

namespace {

FireState state;

}  // namespace

FireState& fireState() {
    return state;
}

void setFireMode(bool allOut, bool spread, bool weaponSystem, bool single) {
    std::string& mode = state.fireMode;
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
    // Emptied first, so an unknown mode or a "single" shot with an empty fire list leaves no
    // weapons from the last volley.
    state.volleyList.clear();
    if (state.fireMode == "allout" || state.fireMode == "spread" || state.fireMode == "wsystem") {
        state.volleyList = attacker.copySpread(attacker.currentSpread);
    } else if (state.fireMode == "single" && !attacker.fireList.empty()) {
        state.volleyList.push_back(attacker.fireList.front());
    }
}

void resetFireState() {
    state = FireState();
}
