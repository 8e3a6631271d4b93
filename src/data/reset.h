// The data layer's module state as a program that has just started has it: the three databases
// closed, no last error report, the message catalogue's cache empty.
#pragma once

// Brings the data layer back to its start-up state.
void resetDataAccess();
