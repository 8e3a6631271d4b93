// The saved games' module state as a program that has just started has it.
#pragma once

// Brings saving and loading, and the records and data layer below them, back to their start-up
// state.
void resetSaves();
