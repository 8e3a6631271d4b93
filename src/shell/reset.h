// The shared shell's module state as a program that has just started has it: the name generator
// and its cache fresh.
#pragma once

// Brings the shell, and the records and data layer below it, back to their start-up state.
void resetShell();
