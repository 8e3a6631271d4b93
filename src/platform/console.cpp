#include "platform/console.h"

#include <poll.h>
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

// The terminal's settings while a key press is awaited in raw mode: the player's own, which a
// signal that ends the game in the middle of the wait must leave behind, and the raw ones the
// wait needs, which a game stopped (Ctrl-Z) and resumed must get back, since the shell puts the
// terminal in line mode while the game is stopped.
struct termios playerTerminal;
struct termios keyTerminal;
volatile sig_atomic_t terminalIsRaw = 0;

void restoreTerminalAndReraise(int signalNumber) {
    if (terminalIsRaw) {
        tcsetattr(STDIN_FILENO, TCSANOW, &playerTerminal);
        terminalIsRaw = 0;
    }
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void reapplyKeyMode(int) {
    const int savedErrno = errno;  // the interrupted read looks at errno
    if (terminalIsRaw) {
        tcsetattr(STDIN_FILENO, TCSANOW, &keyTerminal);
    }
    errno = savedErrno;
}

// Reads that a handled signal interrupts go on: a prompt must not take a resumed game for the
// end of its input.
void handleWith(int signalNumber, void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}

bool ignoredAtStart(int signalNumber) {
    struct sigaction current = {};
    return sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void installTerminalHandlers() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    // A signal the game was started with ignored (nohup, a hang-up the caller does not want to
    // end the game) stays ignored: nothing in the game changes a disposition before this.
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        if (!ignoredAtStart(signalNumber)) {
            handleWith(signalNumber, restoreTerminalAndReraise);
        }
    }
    handleWith(SIGCONT, reapplyKeyMode);
}

// Raw, echo-free input for exactly as long as the object lives.
class RawKeyMode {
  public:
    RawKeyMode() {
        if (tcgetattr(STDIN_FILENO, &playerTerminal) != 0) {
            return;
        }
        keyTerminal = playerTerminal;
        keyTerminal.c_lflag &= ~(ICANON | ECHO);  // ISIG stays on, so Ctrl-C still ends the game
        keyTerminal.c_cc[VMIN] = 1;
        keyTerminal.c_cc[VTIME] = 0;
        installTerminalHandlers();
        terminalIsRaw = 1;
        if (tcsetattr(STDIN_FILENO, TCSANOW, &keyTerminal) != 0) {
            terminalIsRaw = 0;
        }
    }
    ~RawKeyMode() {
        // A resume between giving the player's settings back and lowering the flag would make
        // the terminal raw again for good.
        sigset_t resume;
        sigset_t previous;
        sigemptyset(&resume);
        sigaddset(&resume, SIGCONT);
        sigprocmask(SIG_BLOCK, &resume, &previous);
        if (terminalIsRaw) {
            tcsetattr(STDIN_FILENO, TCSANOW, &playerTerminal);
            terminalIsRaw = 0;
        }
        sigprocmask(SIG_SETMASK, &previous, nullptr);
    }
    RawKeyMode(const RawKeyMode&) = delete;
    RawKeyMode& operator=(const RawKeyMode&) = delete;
};

// Waits for one key and takes all of it: an arrow key or a letter beyond ASCII sends several
// bytes at once, and what is left of them must not become the start of the next answer. A
// hang-up (nothing to read) simply ends the wait; the next prompt then sees the end.
void takeOneKey() {
    char bytes[64];
    ssize_t got = 0;
    while ((got = read(STDIN_FILENO, bytes, sizeof bytes)) < 0 && errno == EINTR) {
    }
    if (got <= 0) {
        return;
    }
    pollfd arrivedWithIt = {STDIN_FILENO, POLLIN, 0};
    while (poll(&arrivedWithIt, 1, 0) > 0 && (arrivedWithIt.revents & POLLIN) != 0 &&
           read(STDIN_FILENO, bytes, sizeof bytes) > 0) {
    }
}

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
        takeOneKey();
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
