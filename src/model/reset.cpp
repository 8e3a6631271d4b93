/*
 * Puts the game's module state back by calling each module's own reset, from the data layer first
 * to the global objects last.
 */
#include "model/reset.h"

#include "data/reset.h"
#include "model/asteroid_belt.h"
#include "model/character.h"
#include "model/globals.h"
#include "model/hardpoint.h"
#include "model/mission.h"
#include "model/planet.h"
#include "model/ship.h"

void resetRecords() {
    resetDataAccess();
    resetShipState();
    resetWeaponLoaderState();
    resetCharacterState();
    resetMissionState();
    resetDefenseState();
    resetBeltState();
    resetGlobalObjects();
}
