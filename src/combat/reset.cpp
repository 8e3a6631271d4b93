#include "combat/reset.h"

#include "combat/damage_resolution.h"
#include "shell/reset.h"

void resetCombat() {
    resetShell();
    resetFireState();
}
