// Shared set-up of the new-game, universe and name tests: every case runs in a fresh directory
// holding a copy of the built data file (which a case may change with SQL), with scripted input,
// the console captured, the dice at their start-up state and every static-data cache, menu
// record, the player and the world as they are when the game starts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "support/fixture_database.h"
#include "support/temp_dir.h"

class GenerationTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the rows of `table` with `values`, the text of an SQL VALUES list.
    void replaceRows(const std::string& table, const std::string& values);

    // Everything the player will type, in place of what was left unread.
    void setInput(const std::string& text);

    std::string console() const { return console_.str(); }
    std::string takeConsole();

    // Whether anything was reported to "./HB_Log.txt".
    static bool logWritten();

  private:
    std::unique_ptr<TempWorkDir> workDir_;
    std::istringstream input_;
    std::ostringstream console_;
};
