#include "support/game_folder.h"

#include <chrono>

#include "support/game_process.h"

void GameFolder::SetUp() {
    installDatabases(folder, /*withEmptySave=*/true);
}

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

::testing::AssertionResult appearInOrder(const std::string& output, const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = output.find(text, from);
        if (at == std::string::npos) {
            return ::testing::AssertionFailure() << "missing, or out of order: " << text << "\n"
                                                 << output.substr(from);
        }
        from = at + text.size();
    }
    return ::testing::AssertionSuccess();
}
