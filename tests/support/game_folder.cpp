#include "support/game_folder.h"

#include "support/game_process.h"

void GameFolder::SetUp() {
    installDatabases(folder, /*withEmptySave=*/true);
}

std::string scriptUpTo(const std::vector<std::string>& lines, std::size_t count) {
    std::string script;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) {
        script += lines[i] + "\n";
    }
    return script;
}
