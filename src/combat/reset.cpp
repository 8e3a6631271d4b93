#include "combat/reset.h"

#include "combat/battle_state.h"
#include "combat/damage_resolution.h"
#include "combat/fire_selection.h"
#include "shell/reset.h"

void resetCombat() {
    resetShell();
    resetBattleState();
    resetFireState();
    resetFireSelection();
}
