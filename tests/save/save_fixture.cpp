#include "save_fixture.h"

#include "data/database.h"
#include "save/reset.h"
#include "support/game_process.h"

void SaveTest::SetUp() {
    SandboxTest::SetUp();
    installDatabases(workFolder(), false);
}

void SaveTest::resetModuleState() {
    resetSaves();
}

std::vector<std::vector<std::string>> SaveTest::saveFileRows(const std::string& sql) {
    return queryRows(kSaveDatabasePath, sql);
}

std::string SaveTest::saveFileValue(const std::string& sql) {
    const std::vector<std::vector<std::string>> rows = saveFileRows(sql);
    return rows.empty() || rows.front().empty() ? "" : rows.front().front();
}

void SaveTest::runOnSaveFile(const std::string& sql) {
    runOnDatabase(kSaveDatabasePath, sql);
}
