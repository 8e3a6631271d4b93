#include "combat/reset.h"

#include "shell/reset.h"

void resetCombat() {
    resetShell();
}
