#include "generation_fixture.h"

#include <filesystem>

#include "game/game_loop.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "support/game_process.h"

void GenerationTest::SetUp() {
    workDir_ = std::make_unique<TempWorkDir>();
    installDatabases(workDir_->path(), false);
    platform::useStreams(input_, console_);
    platform::resetDice();
    resetGameState();
}

void GenerationTest::TearDown() {
    platform::resetDice();
    resetGameState();
    platform::useStandardStreams();
    workDir_.reset();
}

void GenerationTest::replaceRows(const std::string& table, const std::string& values) {
    runOnDataDatabase("DELETE FROM " + table + "; INSERT INTO " + table + " VALUES " + values + ";");
}

void GenerationTest::setInput(const std::string& text) {
    input_.str(text);
    input_.clear();
}

std::string GenerationTest::takeConsole() {
    std::string text = console_.str();
    console_.str("");
    return text;
}

bool GenerationTest::logWritten() {
    return std::filesystem::exists("HB_Log.txt");
}
