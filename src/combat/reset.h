// The combat library's module state as a program that has just started has it: no battle and no
// volley in progress, every combat screen's menu record fresh.
#pragma once

// Brings the combat library, and the shell, records and data layer below it, back to their
// start-up state.
void resetCombat();
