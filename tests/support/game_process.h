// Runs the real game binary as a player would: in a working folder of the test's choosing, with
// scripted standard input that closes when the script ends, capturing everything it prints; and
// with its clock held at a time the test knows, so that any run can be replayed.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

struct GameRun {
    int exitStatus = -1;  // the status the game exited with, -1 when it did not exit normally
    bool timedOut = false;
    bool killed = false;  // by the test, once the output showed what it waited for
    std::string output;   // standard output
    std::string errors;   // standard error
};

// Every run reads a fixed time from its clock: the game seeds its dice with it, so the same time
// and script replay the same game. Its sleeps return at once (while its tick count moves on as if
// they had slept), so a run never waits on the game's pacing. A run whose clock did not take hold
// throws, saying why, so no test can pass or fail on the real clock.
// Games may be run from several threads at once.
inline constexpr std::time_t kGameTime = 1'400'000'000;

GameRun runGameBinary(const std::string& input, const std::filesystem::path& workingFolder,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30),
                      std::time_t gameTime = kGameTime);

// The same at `kGameTime`, but the game is killed (SIGKILL, no chance to clean up) the moment its
// output holds `killWhenPrinted`, as a power cut would stop it.
GameRun runGameBinaryUntil(const std::string& input, const std::filesystem::path& workingFolder,
                           const std::string& killWhenPrinted,
                           std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Runs another program the same way (the `play` script, say); when `searchedFirst` is given, the
// programs in it are found before those on the PATH, so a test can stand in for a tool.
GameRun runProgram(const std::filesystem::path& program, const std::string& input,
                   const std::filesystem::path& workingFolder, std::chrono::milliseconds timeout,
                   const std::filesystem::path& searchedFirst = {});

// The text of a catalogue message in the built data file, so checks follow the content as written.
std::string catalogueMessage(int id);

// Lays the built data file (and, when asked, the built empty save file) into a folder.
void installDatabases(const std::filesystem::path& folder, bool withEmptySave);
