/*
 * Runs three resets in turn: combat, station menus, mission offices.
 */
#include "station/reset.h"

#include "combat/reset.h"
#include "station/mission_offices.h"
#include "station/station_menus.h"

void resetStations() {
    resetCombat();
    resetStationMenus();
    resetMissionOffices();
}
