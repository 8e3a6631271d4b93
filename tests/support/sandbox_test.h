// The base of every test that runs game code: each case works in a fresh directory (where the
// game's relative files land), reads scripted input, prints into a captured console, and starts
// and ends with the dice and the module state of the code under test as at start-up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

class SandboxTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The one reset of the library under test (which resets the libraries below it too).
    virtual void resetModuleState() = 0;

    // Everything the player will type, in place of what was left unread.
    void setInput(const std::string& text);

    // What the code under test printed so far; `takeConsole` also empties it.
    std::string console() const { return console_.str(); }
    std::string takeConsole();

    const std::filesystem::path& workFolder() const { return workDir_->path(); }

    // Whether anything was reported to "./HB_Log.txt".
    static bool logWritten();

    // "Press any key to continue . . . " as the console prints it away from a terminal.
    static const std::string kPause;

    // The text of catalogue message `id` in the built data file and its line end, as the game
    // prints it.
    static std::string message(int id);

  private:
    std::unique_ptr<TempWorkDir> workDir_;
    std::istringstream input_;
    std::ostringstream console_;
};
