/*
 * Returns the combat modules to their start-up state by calling each one's own reset, after the
 * shell's. A combat module that gains static state needs its reset called here too.
 */
#include "combat/reset.h"

#include "combat/battle_movement.h"
#include "combat/battle_screens.h"
#include "combat/battle_state.h"
#include "combat/computer_turns.h"
#include "combat/fire_selection.h"
#include "combat/planet_battle.h"
#include "combat/planet_battle_screens.h"
#include "combat/spread_editor.h"
#include "combat/volley.h"
#include "shell/reset.h"

void resetCombat() {
    resetShell();
    resetBattleState();
    resetBattleMovement();
    resetBattleScreens();
    resetComputerTurns();
    resetFireState();
    resetFireSelection();
    resetPlanetBattle();
    resetPlanetBattleScreens();
    resetSpreadEditor();
}
