// The ground of an end-to-end run: a fresh folder holding the built data file and an empty save,
// and a player's script typed into the game line by line; and the same script cut short.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/temp_dir.h"

class GameFolder : public ::testing::Test {
  protected:
    void SetUp() override;

    TempFolder temp;
    const std::filesystem::path folder = temp.path();
};

// The input ends after the first `GetParam()` lines of a script, wherever that leaves the game.
// Each script's test file names a suite of its own for it and runs the cuts it covers.
class ScriptCutShort : public GameFolder, public ::testing::WithParamInterface<std::size_t> {
  protected:
    // Types `typedFirst` in full and then the cut script; the game must end at once, with status 0
    // and no log (every static query on the way finds its row).
    void expectAPromptCleanEnd(const std::vector<std::string>& lines, const std::string& typedFirst = "");
};

// The first `count` lines of `lines`, each with its line end.
std::string scriptUpTo(const std::vector<std::string>& lines, std::size_t count);

// Runs the game on `script` in `folder`, expecting it to end by itself with status 0.
GameRun playToItsEnd(const std::string& script, const std::filesystem::path& folder);

// A game played in a folder of its own, laid out as a GameFolder and removed afterwards: for tests
// that play several games, or several at once.
struct GameInAFreshFolder {
    GameRun run;
    bool leftALog = false;  // HB_Log.txt, written for a static query that misses its row
};
GameInAFreshFolder playInAFreshFolder(const std::string& script, std::time_t gameTime,
                                      std::chrono::milliseconds timeout);

// Whether `output` shows a phase menu of a planet battle: the shield, the defenses or the surface.
bool planetBattleShown(const std::string& output);

// Success when every text is found in `output`, each after the one before it; otherwise the first
// text missing, and the output from where it was looked for.
::testing::AssertionResult appearInOrder(const std::string& output, const std::vector<std::string>& texts);
