/*
 * Reads menu choices and yes/no answers from the console into the caller's MenuState; the range
 * form of readMenuChoice hands its bounds to the predicate form, so refusals are handled in one
 * place.
 */
#include "shell/menu.h"

#include <ostream>

#include "data/message_catalogue.h"
#include "platform/console.h"

int readMenuChoice(MenuState& state, const std::function<bool(int)>& offered, int fallback,
                   int lineEndsAfterRead) {
    const std::optional<int> number = platform::readNumber();
    for (int line = 0; line < lineEndsAfterRead; ++line) {
        platform::out() << '\n';
    }
    // `offered` is called only when a number was read, and `fallback` is stored without being
    // checked against it.
    if (number && offered(*number)) {
        state.choice = *number;
    } else {
        printInvalidOption();
        state.choice = fallback;
    }
    return state.choice;
}

int readMenuChoice(MenuState& state, int lowest, int highest, int fallback, int lineEndsAfterRead) {
    // Both bounds count: with 1 to 4, a 4 is taken and a 5 gets the fallback.
    return readMenuChoice(
        state, [lowest, highest](int number) { return number >= lowest && number <= highest; }, fallback,
        lineEndsAfterRead);
}

void printInvalidOption() {
    printMessage(kInvalidOptionMessage);
}

bool readYesNo(MenuState& state) {
    state.answer = platform::readCharacter();
    return state.answer == 'Y' || state.answer == 'y';
}

void pauseAndClearScreen(bool pauseFirst) {
    if (pauseFirst) {
        platform::pause();
    }
    platform::clearScreen();
}
