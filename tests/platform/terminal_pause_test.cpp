// Pauses on a real (pseudo-)terminal: a child process waits in a pause as the game does and then
// reads the next answer, while the test plays the player at the keyboard and the shell around
// the game: keys of several bytes, a stop and a resume, signals and a closed terminal.

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.h"

namespace {

constexpr int kAnswered = 0;
constexpr int kInputEnded = 3;

// What the game does around a pause: the pause, then the next answer, printed back.
[[noreturn]] void pauseThenAnswer(int ignoredSignal) {
    if (ignoredSignal != 0) {
        signal(ignoredSignal, SIG_IGN);  // as the game would inherit it from whoever started it
    }
    try {
        platform::pause();
        const std::optional<int> answer = platform::readNumber();
        platform::out() << "answer " << (answer ? std::to_string(*answer) : "none") << std::endl;
    } catch (const platform::InputEnded&) {
        _exit(kInputEnded);
    }
    _exit(kAnswered);
}

struct Ending {
    std::string output;  // all the child printed, echoes included
    int status = 0;      // as waitpid gives it
};

class PauseOnTerminal : public ::testing::Test {
  protected:
    // Starts the child on a new terminal; `ignoredSignal`, when not 0, is ignored from its start.
    void start(int ignoredSignal = 0) {
        std::fflush(stdout);  // the child must not print this program's own buffered lines
        child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        ASSERT_GE(child_, 0) << "cannot make a terminal";
        if (child_ == 0) {
            pauseThenAnswer(ignoredSignal);
        }
        ASSERT_EQ(tcgetattr(terminal_, &lineMode_), 0);
    }
    void TearDown() override {
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
        closeTerminal();
    }

    // Whether the terminal reaches key mode (raw) or line mode. The bound only ends a wait that
    // a fault would make endless.
    bool waitForKeyMode(bool raw) const {
        for (int tries = 0; tries < 10000; ++tries) {
            struct termios now = {};
            if (tcgetattr(terminal_, &now) == 0 && ((now.c_lflag & ICANON) == 0) == raw) {
                return true;
            }
            usleep(1000);
        }
        return false;
    }
    // Presses a key once the pause waits for it, and lets it end.
    void pressKeyInPause(const std::string& bytes) {
        ASSERT_TRUE(waitForKeyMode(true)) << "the pause did not wait for a key";
        type(bytes);
        ASSERT_TRUE(waitForKeyMode(false)) << "the pause did not end";
    }
    void type(const std::string& bytes) const {
        ASSERT_EQ(write(terminal_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    bool inLineModeWithEcho() const {
        struct termios now = {};
        return tcgetattr(terminal_, &now) == 0 && (now.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO);
    }
    // The shell's part while the game is stopped: the terminal back in line mode.
    void restoreLineMode() const { ASSERT_EQ(tcsetattr(terminal_, TCSANOW, &lineMode_), 0); }
    void closeTerminal() {
        if (terminal_ >= 0) {
            close(terminal_);
            terminal_ = -1;
        }
    }

    // Reads what the child prints until it closes the terminal, then waits for its end. The
    // bounds only end waits that a fault would make endless.
    Ending finish() {
        Ending ending;
        char buffer[512];
        pollfd printed = {terminal_, POLLIN, 0};
        while (terminal_ >= 0 && poll(&printed, 1, 10000) > 0) {
            const ssize_t got = read(terminal_, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            ending.output.append(buffer, static_cast<std::size_t>(got));
        }
        for (int tries = 0; tries < 10000 && waitpid(child_, &ending.status, WNOHANG) == 0; ++tries) {
            usleep(1000);
        }
        if (kill(child_, SIGKILL) == 0) {  // still there: it hangs
            waitpid(child_, &ending.status, 0);
        }
        child_ = -1;
        return ending;
    }

    pid_t child_ = -1;
    int terminal_ = -1;  // the player's side of the terminal
    struct termios lineMode_ = {};
};

// The child ended on its own after reading 7, the number typed after the pause, as its answer.
::testing::AssertionResult answeredSeven(const Ending& ending) {
    if (WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == kAnswered &&
        ending.output.find("answer 7") != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "status " << ending.status << ", printed: " << ending.output;
}

TEST_F(PauseOnTerminal, AKeyOfSeveralBytesEndsThePauseWhole) {
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"a letter", "x"},
        {"arrow up", "\x1b[A"},
        {"F1", "\x1bOP"},
        {"delete", "\x1b[3~"},
        {"a letter beyond ASCII", "\xc3\xa9"},
        {"a character of three bytes", "\xe2\x82\xac"},
    };
    for (const auto& [what, bytes] : keys) {
        SCOPED_TRACE(what);
        start();
        pressKeyInPause(bytes);
        type("7\n");
        const Ending ending = finish();
        EXPECT_TRUE(answeredSeven(ending)) << "the rest of the key was read as the answer";
        EXPECT_NE(ending.output.find("Press any key to continue . . . \r\n"), std::string::npos)
            << ending.output;
        closeTerminal();
    }
}

TEST_F(PauseOnTerminal, APauseResumedAfterAStopWaitsForAKeyAgain) {
    start();
    ASSERT_TRUE(waitForKeyMode(true));
    // Ctrl-Z. The child leads a session of its own, whose group the kernel spares the terminal's
    // stop signal (no shell could resume it), so it is stopped the way that cannot be refused.
    ASSERT_EQ(kill(child_, SIGSTOP), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child_, &status, WUNTRACED), child_);
    ASSERT_TRUE(WIFSTOPPED(status));
    restoreLineMode();
    ASSERT_EQ(kill(child_, SIGCONT), 0);  // fg

    pressKeyInPause("x");
    EXPECT_TRUE(inLineModeWithEcho());
    type("7\n");
    EXPECT_TRUE(answeredSeven(finish()));
}

TEST_F(PauseOnTerminal, ASignalEndsThePauseWithTheTerminalRestoredUnlessIgnoredFromTheStart) {
    struct Case {
        const char* what;
        int signalNumber;
        bool ignoredFromStart;
    };
    const std::vector<Case> cases = {
        {"Ctrl-C", SIGINT, false},
        {"a request to end", SIGTERM, false},
        {"a hang-up", SIGHUP, false},
        {"Ctrl-C ignored", SIGINT, true},
        {"a hang-up ignored (nohup)", SIGHUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.ignoredFromStart ? c.signalNumber : 0);
        ASSERT_TRUE(waitForKeyMode(true));
        ASSERT_EQ(kill(child_, c.signalNumber), 0);
        if (c.ignoredFromStart) {
            pressKeyInPause("x");
            type("7\n");
        }
        const Ending ending = finish();
        if (c.ignoredFromStart) {
            EXPECT_TRUE(answeredSeven(ending));
        } else {
            EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == c.signalNumber)
                << "status " << ending.status;
        }
        EXPECT_TRUE(inLineModeWithEcho());
        closeTerminal();
    }
}

TEST_F(PauseOnTerminal, ClosingTheTerminalWithHangUpsIgnoredEndsTheInputInstead) {
    start(SIGHUP);
    ASSERT_TRUE(waitForKeyMode(true));
    closeTerminal();
    const Ending ending = finish();
    EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == kInputEnded)
        << "status " << ending.status;
}

}  // namespace
