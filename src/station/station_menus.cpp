/*
 * Holds the two menu records of the station screens and the prompts that read into them. The chain
 * starts at readStationNumber, which stores the answer in the record it is given and also returns
 * it, so callers can test the optional first and use state.choice afterwards. chooseStackCount
 * builds its question loop on it. The records live as long as the program and are handed out by
 * reference, so one screen's answer is overwritten by the next that uses the same record.
 */
#include "station/station_menus.h"

#include <ostream>

#include "data/message_catalogue.h"
#include "platform/console.h"
#include "shell/menu.h"

namespace {

MenuState stationMenus;
MenuState storageMenus;

constexpr int kStackCountRangeMessage = 2039;

}  // namespace

MenuState& stationMenuState() {
    return stationMenus;
}

MenuState& storageMenuState() {
    return storageMenus;
}

// Fresh values are assigned to the existing objects, so references obtained earlier stay valid and
// see the reset state.
void resetStationMenus() {
    stationMenus = MenuState();
    storageMenus = MenuState();
}

std::optional<int> readStationNumber(MenuState& state, int lineEnds) {
    const std::optional<int> number = platform::readNumber();
    for (int line = 0; line < lineEnds; ++line) {
        platform::out() << '\n';
    }
    // A typed 0 and unreadable input both leave 0 in the record; only the returned optional tells
    // them apart.
    state.choice = number.value_or(0);
    return number;
}

void printChooserHeading() {
    printMessage(kChooseOptionMessage);
    printMessage(kCancelLineMessage);
    platform::out() << '\n';
}

int chooseStackCount(int total, MenuState& state) {
    if (total < 2) {
        state.choice = 1;
    } else {
        state.done = false;
        while (!state.done) {
            platform::out() << "Detected stacked item.  Please choose how many items you wish to work with "
                               "out of a total of "
                            << total << ":\n\n>";
            const std::optional<int> count = readStationNumber(state, 2);
            // With a total of 5, the answers 1 to 5 end the loop, while 0, 6 or a word print the
            // range message followed by "5." and ask again. state.choice needs no further change,
            // as the read has already stored the accepted count.
            if (count && *count >= 1 && *count <= total) {
                state.done = true;
            } else {
                platform::out() << fetchMessage(kStackCountRangeMessage) << total << ".\n";
                pauseAndClearScreen(true);
            }
        }
    }
    pauseAndClearScreen(true);
    return state.choice;
}

bool readConfirmationAndClear() {
    platform::out() << "(Y/y)es|(N/n)o" << '\n' << ">";
    const bool yes = readYesNo(stationMenuState());
    platform::out() << "\n\n";
    pauseAndClearScreen(true);
    return yes;
}
