// The menu records of the station screens, one that the station menu and its services share and
// one of the storage screens, and the questions several services ask alike: a number read for a
// menu, the frame of the item lists, and how many units of a stack to work with.
#pragma once

#include <optional>

#include "shell/menu_state.h"

// Messages every station screen uses.
inline constexpr int kChooseOptionMessage = 1;
inline constexpr int kCancelLineMessage = 2036;  // "0) Cancel"
inline constexpr int kNothingMoreMessage = 2001;
inline constexpr int kDeclinedMessage = 29;  // a declined offer
inline constexpr int kYesOrNoMessage = 12;   // a "1) Yes / 2) No" question answered otherwise

MenuState& stationMenuState();
MenuState& storageMenuState();
// Both records back to their start-up state.
void resetStationMenus();

// Reads one whole number into `state.choice` and prints `lineEnds` line ends; nothing (and
// `state.choice` 0) for input that is not a whole number, which no station menu offers.
std::optional<int> readStationNumber(MenuState& state, int lineEnds);

// Message 1 and a line end, then message 2036, a line end and an empty line: the heading of the
// item choosers.
void printChooserHeading();

// The close of a confirmation: "(Y/y)es|(N/n)o", the prompt, one character read, two line ends,
// "Pause" and "CLS". True for yes.
bool readConfirmationAndClear();

// How many units of a stack of `total` to work with: 1 without a question for a total below 2,
// otherwise asked until the answer lies in 1..total. Ends with "Pause" and "CLS" either way.
int chooseStackCount(int total, MenuState& state);
