// The station services' module state as a program that has just started has it.
#pragma once

// Brings the station services, and combat and everything below it, back to their start-up state.
void resetStations();
