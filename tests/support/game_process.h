// Runs the real game binary as a player would: in a working folder of the test's choosing, with
// scripted standard input that closes when the script ends, capturing everything it prints.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

struct GameRun {
    int exitStatus = -1;  // the status the game exited with, -1 when it did not exit normally
    bool timedOut = false;
    bool killed = false;  // by the test, once the output showed what it waited for
    std::string output;   // standard output
    std::string errors;   // standard error
};

GameRun runGameBinary(const std::string& input, const std::filesystem::path& workingFolder,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The same, but the game is killed (SIGKILL, no chance to clean up) the moment its output holds
// `killWhenPrinted`, as a power cut would stop it.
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
