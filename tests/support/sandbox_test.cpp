/*
 * Sets up and tears down the surroundings of each sandboxed test: working folder, streams, dice
 * and module state.
 */
#include "support/sandbox_test.h"

#include "platform/console.h"
#include "platform/dice.h"
#include "support/game_process.h"

const std::string SandboxTest::kPause = "Press any key to continue . . . \n";

void SandboxTest::SetUp() {
    workDir_ = std::make_unique<TempWorkDir>();
    platform::useStreams(input_, console_);
    platform::resetDice();
    resetModuleState();
}

void SandboxTest::TearDown() {
    resetModuleState();
    platform::resetDice();
    platform::useStandardStreams();
    // Destroying the object returns to the previous working directory and deletes the folder.
    workDir_.reset();
}

void SandboxTest::setInput(const std::string& text) {
    input_.str(text);
    // `str` leaves the end-of-file flag of an earlier read standing; without this, reads of the
    // new text would fail.
    input_.clear();
}

std::string SandboxTest::takeConsole() {
    std::string text = console_.str();
    console_.str("");
    return text;
}

bool SandboxTest::logWritten() {
    return std::filesystem::exists("HB_Log.txt");
}

std::string SandboxTest::message(int id) {
    return catalogueMessage(id) + "\n";
}
