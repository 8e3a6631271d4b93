#include "records_fixture.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/bug_report.h"
#include "data/database.h"
#include "data/message_catalogue.h"
#include "model/asteroid_belt.h"
#include "model/character.h"
#include "model/globals.h"
#include "model/mission.h"
#include "model/planet.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

// The schema of the data database as the build makes it, so the fixtures keep its column order.
std::string dataSchemaSql() {
    const auto schema = std::filesystem::path(HB_SAVE_SCHEMA_SQL).parent_path() / "data" / "00_schema.sql";
    std::ifstream file(schema);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

void RecordsDataTest::SetUp() {
    workDir_ = std::make_unique<TempWorkDir>();
    platform::useStreams(noInput_, console_);
    platform::resetDice();
    resetDatabases();
    resetBugReport();
    resetCaches();
    const std::string schema = dataSchemaSql();
    ASSERT_FALSE(schema.empty()) << "the data schema was not found";
    runSql(schema);
}

void RecordsDataTest::TearDown() {
    resetDatabases();
    resetBugReport();
    resetCaches();
    resetGlobalObjects();
    platform::resetDice();
    platform::useStandardStreams();
    workDir_.reset();
}

void RecordsDataTest::resetCaches() {
    missionGameData() = GameData();
    characterGameData() = GameData();
    defenseGameData() = GameData();
    beltGameData() = GameData();
    menuGameData() = GameData();
}

void RecordsDataTest::runSql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(kDataDatabasePath, &db), SQLITE_OK);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error << "\nin: " << sql;
}

std::string RecordsDataTest::takeConsole() {
    std::string text = console_.str();
    console_.str("");
    return text;
}

void RecordsDataTest::addMessage(int id, const std::string& text) {
    runSql("INSERT INTO Msg_Data VALUES (" + std::to_string(id) + ", " + quoted(text) + ")");
}

void RecordsDataTest::addMission(int id, const std::string& name, const std::string& itemReward) {
    runSql("INSERT INTO Mission_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
           ", 'a mission', 1, 'Frigate', 'Pulse Laser', 5, 'Easy', 'Sector 1', 'Sol', 'Nobody', 'Frigate', "
           "0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 50, " +
           quoted(itemReward) + ", 'Mining')");
}

void RecordsDataTest::addOre(int id, const std::string& name, float unitSize, float baseValue) {
    runSql("INSERT INTO Resource_Data VALUES (" + std::to_string(id) + ", " + quoted(name) + ", 'about " +
           name + "', " + std::to_string(unitSize) + ", '', 0, " + std::to_string(baseValue) + ", '', 'Raw " +
           name + "', 0, 0, 0, 0.0, 5)");
}

void RecordsDataTest::addShip(int id, const std::string& name) {
    runSql("INSERT INTO Ship_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
           ", 'a hull', 'Frigate', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0)");
}

void RecordsDataTest::addWeapon(int id, const std::string& name) {
    runSql(
        "INSERT INTO Weapon_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
        ", 'a weapon', 1, 2, 0, 0, 0, 0, 0, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'piercing1')");
}
