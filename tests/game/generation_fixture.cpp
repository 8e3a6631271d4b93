#include "generation_fixture.h"

#include <sqlite3.h>

#include <filesystem>

#include "data/bug_report.h"
#include "data/database.h"
#include "data/message_catalogue.h"
#include "game/name_generator.h"
#include "game/new_game.h"
#include "model/asteroid_belt.h"
#include "model/character.h"
#include "model/globals.h"
#include "model/hardpoint.h"
#include "model/mission.h"
#include "model/planet.h"
#include "model/ship.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "support/game_process.h"

void GenerationTest::SetUp() {
    workDir_ = std::make_unique<TempWorkDir>();
    installDatabases(workDir_->path(), false);
    platform::useStreams(input_, console_);
    resetGameState();
}

void GenerationTest::TearDown() {
    resetGameState();
    platform::useStandardStreams();
    workDir_.reset();
}

void GenerationTest::resetGameState() {
    platform::resetDice();
    resetDatabases();
    resetBugReport();
    resetGlobalObjects();
    menuGameData() = GameData();
    shipGameData() = GameData();
    weaponLoaderGameData() = GameData();
    characterGameData() = GameData();
    missionGameData() = GameData();
    defenseGameData() = GameData();
    beltGameData() = GameData();
    nameGeneratorGameData() = GameData();
    nameGenerator() = NameGenerator();
    newGameMenuState() = MenuState();
}

void GenerationTest::runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(kDataDatabasePath, &db), SQLITE_OK);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error << "\nin: " << sql;
}

void GenerationTest::replaceRows(const std::string& table, const std::string& values) {
    runSql("DELETE FROM " + table + "; INSERT INTO " + table + " VALUES " + values + ";");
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
