/*
 * Starts a program as a child process, feeds it scripted input and collects what it prints. The
 * run functions all end in `runWatched`, which forks, then serves three pipes from one poll loop
 * until both output pipes close, the deadline passes or polling fails, and finally reaps the
 * child. The remaining functions work on the built databases: one copies them into a folder, the
 * other reads message texts with SQLite.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The -1 left behind marks the pipe as finished: poll skips negative descriptors, the loop's
// conditions test for them, and a second call does nothing.
void closeIfOpen(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// The environment of this process, with `searchedFirst` put in front of the PATH.
std::vector<std::string> environmentSearching(const std::filesystem::path& searchedFirst) {
    std::vector<std::string> variables;
    bool pathSeen = false;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        std::string entry = *variable;
        if (!searchedFirst.empty() && entry.rfind("PATH=", 0) == 0) {
            // `substr(5)` drops "PATH=", so with "/tmp/x" searched first, "PATH=/usr/bin" becomes
            // "PATH=/tmp/x:/usr/bin".
            entry = "PATH=" + searchedFirst.string() + ":" + entry.substr(5);
            pathSeen = true;
        }
        variables.push_back(std::move(entry));
    }
    if (!searchedFirst.empty() && !pathSeen) {
        variables.push_back("PATH=" + searchedFirst.string());
    }
    return variables;
}

// Runs the program; `killWhenPrinted`, when not empty, kills it the moment its output holds it.
GameRun runWatched(const std::filesystem::path& program, const std::string& input,
                   const std::filesystem::path& workingFolder, std::chrono::milliseconds timeout,
                   const std::filesystem::path& searchedFirst, const std::string& killWhenPrinted) {
    // Made before the fork: the child only swaps its descriptors and starts the program.
    const std::string programPath = program.string();
    std::vector<std::string> variables = environmentSearching(searchedFirst);
    // These pointers reach into the strings of `variables`, which must stay alive and unchanged
    // until execve; the null added below ends the list.
    std::vector<char*> environment;
    for (std::string& variable : variables) {
        environment.push_back(variable.data());
    }
    environment.push_back(nullptr);
    int toChild[2];
    int fromChild[2];
    int errorsFromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0 || pipe(errorsFromChild) != 0) {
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
        // The duplicates on 0, 1 and 2 remain. If the child kept its copy of toChild[1], its
        // standard input would never reach end of file, even after the parent closed its own end.
        for (int fd :
             {toChild[0], toChild[1], fromChild[0], fromChild[1], errorsFromChild[0], errorsFromChild[1]}) {
            close(fd);
        }
        if (chdir(workingFolder.c_str()) != 0) {
            _exit(126);
        }
        char* arguments[] = {const_cast<char*>(programPath.c_str()), nullptr};
        execve(programPath.c_str(), arguments, environment.data());
        // Reached only when execve fails. `_exit` skips the exit handlers and stream buffers
        // copied from the test process; 127 here, or 126 above, then shows up as the run's exit
        // status.
        _exit(127);
    }
    // With the parent still holding the write ends, reading the output pipes would never report
    // end of file and the loop would run until the deadline.
    close(toChild[0]);
    close(fromChild[1]);
    close(errorsFromChild[1]);
    int inputFd = toChild[1];
    int outputFd = fromChild[0];
    int errorFd = errorsFromChild[0];
    // A blocking write of a long script could stall on a full pipe while the child stalls on its
    // own full output pipe, each waiting for the other.
    fcntl(inputFd, F_SETFL, O_NONBLOCK);
    signal(SIGPIPE, SIG_IGN);  // the game may end before it has read the whole script

    GameRun run;
    std::size_t written = 0;
    // Nothing to send, so the child sees end of input at once.
    if (input.empty()) {
        closeIfOpen(inputFd);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (outputFd >= 0 || errorFd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Leaving here at zero also keeps a negative timeout from poll, which would wait without
        // limit.
        if (left.count() <= 0) {
            run.timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd fds[3] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}, {inputFd, POLLOUT, 0}};
        // An interrupted poll leaves `revents` at the zeros set above, so this round does nothing
        // and the next one recomputes the time left.
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP can arrive without POLLIN when the child closes its end; the read then
            // returns 0 and the descriptor is closed.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
                if (got > 0) {
                    (i == 0 ? run.output : run.errors).append(buffer, static_cast<std::size_t>(got));
                    // The search covers all output so far, not just this chunk, so a text split
                    // over two reads is still found. After the kill the loop keeps draining, so
                    // `output` may run on past that text.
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
            // EAGAIN means the pipe is full for now and the rest waits for the next round. Other
            // errors, such as EPIPE from a child that has ended, give up on the script.
            if (sent < 0 && errno != EAGAIN) {
                closeIfOpen(inputFd);
            }
            // Closing after the last byte is what gives the child its end of input.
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
    // A child ended by a signal, including the SIGKILLs above, gets -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

GameRun runGameBinary(const std::string& input, const std::filesystem::path& workingFolder,
                      std::chrono::milliseconds timeout) {
    return runProgram(HB_GAME_BINARY, input, workingFolder, timeout);
}

GameRun runGameBinaryUntil(const std::string& input, const std::filesystem::path& workingFolder,
                           const std::string& killWhenPrinted, std::chrono::milliseconds timeout) {
    return runWatched(HB_GAME_BINARY, input, workingFolder, timeout, {}, killWhenPrinted);
}

GameRun runProgram(const std::filesystem::path& program, const std::string& input,
                   const std::filesystem::path& workingFolder, std::chrono::milliseconds timeout,
                   const std::filesystem::path& searchedFirst) {
    return runWatched(program, input, workingFolder, timeout, searchedFirst, "");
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
