// The conventions every numbered menu follows: read one whole number, answer a number the menu
// does not offer with message 5 and the menu's fallback; yes/no questions take "Y" or "y" as yes.
#pragma once

#include <functional>

#include "shell/menu_state.h"

// Message 5 of the catalogue: the notice for a choice a menu does not offer.
inline constexpr int kInvalidOptionMessage = 5;

// Reads the menu's choice into `state.choice` and prints `lineEndsAfterRead` line ends (menus
// differ in how many they print there, always before the notice). A number for which `offered`
// is false, or input that is not a whole number, then prints message 5 and stores and returns
// `fallback`.
int readMenuChoice(MenuState& state, const std::function<bool(int)>& offered, int fallback,
                   int lineEndsAfterRead = 0);

// Same, for menus that offer every number from `lowest` to `highest`.
int readMenuChoice(MenuState& state, int lowest, int highest, int fallback, int lineEndsAfterRead = 0);

// Prints message 5 and a line end.
void printInvalidOption();

// Reads one character into `state.answer`; true exactly for "Y" or "y".
bool readYesNo(MenuState& state);

// Runs "Pause" first when asked, then always clears the screen.
void pauseAndClearScreen(bool pauseFirst);
