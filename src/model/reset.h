// The game records' module state as a program that has just started has it: the player, the
// world and the battle opponent empty, and every records module's static-data cache empty.
#pragma once

// Brings the records library, and the data layer below it, back to their start-up state.
void resetRecords();
