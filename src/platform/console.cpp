#include "platform/console.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <limits>

namespace platform {
namespace {

std::istream* input = &std::cin;
std::ostream* output = &std::cout;
bool onStandardStreams = true;

bool inputIsTerminal() {
    return onStandardStreams && isatty(STDIN_FILENO) == 1;
}
bool outputIsTerminal() {
    return onStandardStreams && isatty(STDOUT_FILENO) == 1;
}

// The terminal's settings while a key press is awaited in raw mode; a signal that ends the game
// in the middle of the wait must leave the terminal as the player had it.
struct termios savedTerminal;
volatile sig_atomic_t terminalIsRaw = 0;

void restoreTerminalAndReraise(int signalNumber) {
    if (terminalIsRaw) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        terminalIsRaw = 0;
    }
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void installTerminalRestorers() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        signal(signalNumber, restoreTerminalAndReraise);
    }
}

// Raw, echo-free input for exactly as long as the object lives.
class RawKeyMode {
  public:
    RawKeyMode() {
        if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0) {
            return;
        }
        struct termios raw = savedTerminal;
        raw.c_lflag &= ~(ICANON | ECHO);  // ISIG stays on, so Ctrl-C still ends the game
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        installTerminalRestorers();
        terminalIsRaw = 1;
        if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) {
            terminalIsRaw = 0;
        }
    }
    ~RawKeyMode() {
        if (terminalIsRaw) {
            tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
            terminalIsRaw = 0;
        }
    }
    RawKeyMode(const RawKeyMode&) = delete;
    RawKeyMode& operator=(const RawKeyMode&) = delete;
};

void discardRestOfLine() {
    input->clear();
    input->ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

}  // namespace

std::ostream& out() {
    return *output;
}

std::optional<int> readNumber() {
    output->flush();
    *input >> std::ws;
    if (input->eof()) {
        throw InputEnded{};
    }
    int number = 0;
    if (!(*input >> number)) {
        discardRestOfLine();
        return std::nullopt;
    }
    return number;
}

char readCharacter() {
    output->flush();
    char character = 0;
    if (!(*input >> character)) {
        throw InputEnded{};
    }
    return character;
}

std::string readWord() {
    output->flush();
    std::string word;
    if (!(*input >> word)) {
        throw InputEnded{};
    }
    return word;
}

void clearScreen() {
    if (outputIsTerminal()) {
        *output << "\x1b[H\x1b[2J" << std::flush;
    }
}

void pause() {
    *output << "Press any key to continue . . . " << std::flush;
    if (inputIsTerminal()) {
        RawKeyMode rawMode;
        char key = 0;
        // A hang-up (nothing to read) simply ends the wait; the next prompt then sees the end.
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
    }
    *output << '\n';
}

void useStreams(std::istream& testInput, std::ostream& testOutput) {
    input = &testInput;
    output = &testOutput;
    onStandardStreams = false;
}

void useStandardStreams() {
    input = &std::cin;
    output = &std::cout;
    onStandardStreams = true;
}

}  // namespace platform
