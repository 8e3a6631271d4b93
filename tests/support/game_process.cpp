#include "support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

namespace {

// The -1 left behind marks the pipe as finished: poll skips negative descriptors, the loop's
// conditions test for them, and a second call does nothing.
void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// What the variable holds in this process, or nothing.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The two parts of a list of the environment, with a colon between them when both are there.
std::string joined(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ":" + second;
}

using Variables = std::map<std::string, std::string>;

// The environment of this process, with `changed` set over it.
std::vector<std::string> environmentWith(const Variables& changed) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!changed.contains(text.substr(0, text.find('=')))) {
            variables.push_back(text);
        }
    }
    for (const auto& [name, value] : changed) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

// Every test that runs the game and fails says at which times the game's clock stood, so that the
// runs can be replayed. A test may run several games at once, so the times are noted under a lock.
class ReplayNotes : public ::testing::EmptyTestEventListener {
  public:
    static void noteRunAt(std::time_t gameTime) {
        const std::lock_guard<std::mutex> noting(lock());
        timesOfThisTest().insert(gameTime);
    }

  private:
    static std::mutex& lock() {
        static std::mutex mutex;
        return mutex;
    }
    static std::set<std::time_t>& timesOfThisTest() {
        static std::set<std::time_t> times;
        return times;
    }
    void OnTestStart(const ::testing::TestInfo&) override {
        const std::lock_guard<std::mutex> noting(lock());
        timesOfThisTest().clear();
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        const std::lock_guard<std::mutex> noting(lock());
        if (test.result() != nullptr && test.result()->Failed()) {
            for (const std::time_t gameTime : timesOfThisTest()) {
                std::cout << "To replay: the game's clock read " << gameTime
                          << " (HB_FIXED_TIME) in this run\n";
            }
        }
        timesOfThisTest().clear();
    }
};

[[maybe_unused]] const bool replayNotesListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReplayNotes);
    return true;
}();

// The game reads the fixed time from its clock through the preloaded library, and sleeps not at all;
// once loaded, the library writes the time it read to `receipt`.
// The sanitizers' runtime checks that it comes first of the libraries; the preloaded one comes
// before it, which does no harm: it takes over only the clock and the sleeps.
Variables fixedClock(std::time_t gameTime, const std::filesystem::path& receipt) {
    return {{"LD_PRELOAD", joined(HB_FIXED_CLOCK_LIBRARY, variable("LD_PRELOAD"))},
            {"HB_FIXED_TIME", std::to_string(gameTime)},
            {"HB_FIXED_CLOCK_RECEIPT", receipt.string()},
            {"ASAN_OPTIONS", joined(variable("ASAN_OPTIONS"), "verify_asan_link_order=0")}};
}

// A run on the real clock passes or fails by the second it ran in and cannot be replayed, so it
// is no test at all: stop it here, with what the loader said. Only the library's receipt tells:
// a loader that ignores LD_PRELOAD complains nowhere.
void requireFixedClock(const std::filesystem::path& receipt, std::time_t gameTime, const GameRun& run) {
    std::ifstream file(receipt);
    std::string readTime;
    std::getline(file, readTime);
    if (readTime == std::to_string(gameTime)) {
        return;
    }
    const std::string problem = !file.is_open() ? std::string("left no receipt, so it did not take hold")
                                                : "read " + readTime + " instead";
    throw std::runtime_error("the game's clock was not fixed at " + std::to_string(gameTime) + ": " +
                             HB_FIXED_CLOCK_LIBRARY + " " + problem + "; the game's standard error:\n" +
                             (run.errors.empty() ? "(nothing)" : run.errors));
}

// Runs the program; `killWhenPrinted`, when not empty, kills it the moment its output holds it.
// `startedAsMeant`, when given, is asked once, at the program's first output: false kills it there.
GameRun runWatched(const std::filesystem::path& program, const std::string& input,
                   const std::filesystem::path& workingFolder, std::chrono::milliseconds timeout,
                   const Variables& changed, const std::string& killWhenPrinted,
                   const std::function<bool()>& startedAsMeant = {}) {
    // Made before the fork: the child only swaps its descriptors and starts the program.
    const std::string programPath = program.string();
    std::vector<std::string> variables = environmentWith(changed);
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    // Closed on exec, so that a game started at the same time from another thread holds no end of
    // these pipes (which would keep this game's input open, or its output from ending).
    int toChild[2];
    int fromChild[2];
    int errorsFromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 ||
        pipe2(errorsFromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes for the game");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot start the game");
    }
    if (child == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        dup2(errorsFromChild[1], STDERR_FILENO);
        for (int fd :
             {toChild[0], toChild[1], fromChild[0], fromChild[1], errorsFromChild[0], errorsFromChild[1]}) {
            close(fd);
        }
        if (chdir(workingFolder.c_str()) != 0) {
            _exit(126);
        }
        char* arguments[] = {const_cast<char*>(programPath.c_str()), nullptr};
        execve(programPath.c_str(), arguments, environment.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    close(errorsFromChild[1]);
    int inputFd = toChild[1];
    int outputFd = fromChild[0];
    int errorFd = errorsFromChild[0];
    fcntl(inputFd, F_SETFL, O_NONBLOCK);
    signal(SIGPIPE, SIG_IGN);  // the game may end before it has read the whole script

    GameRun run;
    std::size_t written = 0;
    if (input.empty()) {
        closeIfOpen(inputFd);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (outputFd >= 0 || errorFd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd fds[3] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}, {inputFd, POLLOUT, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    if (i == 0 && run.output.empty() && startedAsMeant && !startedAsMeant()) {
                        kill(child, SIGKILL);
                    }
                    (i == 0 ? run.output : run.errors).append(buffer, static_cast<std::size_t>(got));
                    if (i == 0 && !killWhenPrinted.empty() && !run.killed &&
                        run.output.find(killWhenPrinted) != std::string::npos) {
                        kill(child, SIGKILL);
                        run.killed = true;
                    }
                } else {
                    closeIfOpen(i == 0 ? outputFd : errorFd);
                }
            }
        }
        if (inputFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t sent = write(inputFd, input.data() + written, input.size() - written);
            if (sent > 0) {
                written += static_cast<std::size_t>(sent);
            }
            if (sent < 0 && errno != EAGAIN) {
                closeIfOpen(inputFd);
            }
            if (written == input.size()) {
                closeIfOpen(inputFd);
            }
        }
    }
    closeIfOpen(inputFd);
    closeIfOpen(outputFd);
    closeIfOpen(errorFd);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the game at `gameTime`; its receipt lies in a folder of its own, away from the game's
// working folder and everything a test looks for there. The library writes it before the game
// starts, so a game that prints without one is stopped at once rather than played out on the real
// clock. (Only the standard output tells: the loader may write to the errors before it loads.)
GameRun runAtFixedTime(const std::string& input, const std::filesystem::path& workingFolder,
                       std::chrono::milliseconds timeout, std::time_t gameTime,
                       const std::string& killWhenPrinted) {
    const TempFolder receiptFolder;
    const std::filesystem::path receipt = receiptFolder.path() / "fixed-clock-receipt";
    GameRun run = runWatched(HB_GAME_BINARY, input, workingFolder, timeout, fixedClock(gameTime, receipt),
                             killWhenPrinted, [&receipt] { return std::filesystem::exists(receipt); });
    requireFixedClock(receipt, gameTime, run);
    ReplayNotes::noteRunAt(gameTime);
    return run;
}

}  // namespace

GameRun runGameBinary(const std::string& input, const std::filesystem::path& workingFolder,
                      std::chrono::milliseconds timeout, std::time_t gameTime) {
    return runAtFixedTime(input, workingFolder, timeout, gameTime, "");
}

GameRun runGameBinaryUntil(const std::string& input, const std::filesystem::path& workingFolder,
                           const std::string& killWhenPrinted, std::chrono::milliseconds timeout) {
    return runAtFixedTime(input, workingFolder, timeout, kGameTime, killWhenPrinted);
}

GameRun runProgram(const std::filesystem::path& program, const std::string& input,
                   const std::filesystem::path& workingFolder, std::chrono::milliseconds timeout,
                   const std::filesystem::path& searchedFirst) {
    Variables changed;
    if (!searchedFirst.empty()) {
        changed["PATH"] = joined(searchedFirst.string(), variable("PATH"));
    }
    return runWatched(program, input, workingFolder, timeout, changed, "");
}

void installDatabases(const std::filesystem::path& folder, bool withEmptySave) {
    namespace fs = std::filesystem;
    fs::copy_file(HB_DATA_DB, folder / "hbDatabase.sqlite", fs::copy_options::overwrite_existing);
    // Without the flag, a save already in the folder is left as it is.
    if (withEmptySave) {
        fs::copy_file(HB_EMPTY_SAVE_DB, folder / "hbSave.sqlite", fs::copy_options::overwrite_existing);
    }
}

std::string catalogueMessage(int id) {
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open_v2(HB_DATA_DB, &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM Msg_Data WHERE ID = ?", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_int(statement, 1, id);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                // Bound parameters count from 1 but columns from 0, so this is the table's second
                // column and depends on the column order of Msg_Data.
                text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            }
        }
        sqlite3_finalize(statement);
    }
    // Runs after a failed open too, since SQLite may still have handed out a handle; the statement
    // must be finalized first or the close is refused.
    sqlite3_close(db);
    // A message whose text is empty counts as missing.
    if (text.empty()) {
        throw std::runtime_error("the data file has no message " + std::to_string(id));
    }
    return text;
}
