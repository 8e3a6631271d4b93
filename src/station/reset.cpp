#include "station/reset.h"

#include "combat/reset.h"

void resetStations() {
    resetCombat();
}
