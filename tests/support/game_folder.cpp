/*
 * Prepares folders with the databases, feeds scripts to the game through runGameBinary and checks
 * how the run ended and what it printed. The databases must be in the folder before the game
 * starts, and the log is looked for only after it has ended.
 */
#include "support/game_folder.h"

#include <chrono>

#include "support/game_process.h"

void GameFolder::SetUp() {
    installDatabases(folder, /*withEmptySave=*/true);
}

// `typedFirst` needs its own final line end, as the script is joined straight onto it. A game that
// keeps waiting or looping once its input has closed runs into the 20 second limit and fails as
// timed out.
void ScriptCutShort::expectAPromptCleanEnd(const std::vector<std::string>& lines,
                                           const std::string& typedFirst) {
    const GameRun run =
        runGameBinary(typedFirst + scriptUpTo(lines, GetParam()), folder, std::chrono::seconds(20));
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "HB_Log.txt"));
}

std::string scriptUpTo(const std::vector<std::string>& lines, std::size_t count) {
    std::string script;
    // A count past the end gives the whole script, and 0 gives "": 2 of {"a", "b", "c"} gives
    // "a\nb\n".
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        script += lines[i] + "\n";
    }
    return script;
}

GameRun playToItsEnd(const std::string& script, const std::filesystem::path& folder) {
    GameRun run = runGameBinary(script, folder);
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
    return run;
}

GameInAFreshFolder playInAFreshFolder(const std::string& script, std::time_t gameTime,
                                      std::chrono::milliseconds timeout) {
    const TempFolder temp;
    installDatabases(temp.path(), /*withEmptySave=*/true);
    GameInAFreshFolder played{runGameBinary(script, temp.path(), timeout, gameTime)};
    // Looked up now, because `temp` removes the folder when this function returns.
    played.leftALog = std::filesystem::exists(temp.path() / "HB_Log.txt");
    return played;
}

bool planetBattleShown(const std::string& output) {
    return output.find("1) Attack Shield\n") != std::string::npos ||
           output.find("1) Attack Targeted Defense\n") != std::string::npos ||
           output.find("1) Planetary Information\n") != std::string::npos;
}

::testing::AssertionResult appearInOrder(const std::string& output, const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = output.find(text, from);
        if (at == std::string::npos) {
            return ::testing::AssertionFailure() << "missing, or out of order: " << text << "\n"
                                                 << output.substr(from);
        }
        // The search goes on after the whole match, so texts cannot overlap and a repeated text
        // must appear twice: "aba" fails for {"ab", "ba"}.
        from = at + text.size();
    }
    return ::testing::AssertionSuccess();
}
