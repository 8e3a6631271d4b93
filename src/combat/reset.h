// The battle code's module state as a program that has just started has it.
#pragma once

// Brings combat, and the shell, records and data layer below it, back to their start-up state.
void resetCombat();
