// The program's spine: the title menu, the game menu, and the loop that sends each of the
// player's choices to the screen that serves it and turns a battle's outcome into the next step.
#pragma once

// Prints the banner and the title menu; returns 1 (new game), 2 (continue) or 3 (quit).
int showTitleMenu();

// Prints the game menu; returns 1, 2, 3, 4, 6 or 8.
int showGameMenu();

// The whole program run: seeds the dice, sets number output, runs the title loop and then the
// game loop. Returns the exit status, which is 0 however the game ends.
int runGame();

// Test seam: every module's static-data caches, menu records and databases, the bug report, the
// player and the world back to their start-up state, as in a program that has just started. The
// platform layer (streams, clock, dice) is left as the caller set it.
void resetGameState();
