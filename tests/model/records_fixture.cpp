#include "records_fixture.h"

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

void RecordsDataTest::SetUp() {
    workDir_ = std::make_unique<TempWorkDir>();
    platform::useStreams(noInput_, console_);
    platform::resetDice();
    resetDatabases();
    resetBugReport();
    resetCaches();
    createDataTables();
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

std::string RecordsDataTest::takeConsole() {
    std::string text = console_.str();
    console_.str("");
    return text;
}

void RecordsDataTest::addMessage(int id, const std::string& text) {
    runOnDataDatabase("INSERT INTO Msg_Data VALUES (" + std::to_string(id) + ", " + quoted(text) + ")");
}

void RecordsDataTest::addMission(int id, const std::string& name, const std::string& itemReward) {
    runOnDataDatabase(
        "INSERT INTO Mission_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
        ", 'a mission', 1, 'Frigate', 'Pulse Laser', 5, 'Easy', 'Sector 1', 'Sol', 'Nobody', 'Frigate', "
        "0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 50, " +
        quoted(itemReward) + ", 'Mining')");
}

void RecordsDataTest::addOre(int id, const std::string& name, float unitSize, float baseValue) {
    runOnDataDatabase("INSERT INTO Resource_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'about " + name + "', " + std::to_string(unitSize) + ", '', 0, " +
                      std::to_string(baseValue) + ", '', 'Raw " + name + "', 0, 0, 0, 0.0, 5)");
}

void RecordsDataTest::addShip(int id, const std::string& name) {
    runOnDataDatabase("INSERT INTO Ship_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'a hull', 'Frigate', 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0)");
}

void RecordsDataTest::addWeapon(int id, const std::string& name) {
    runOnDataDatabase(
        "INSERT INTO Weapon_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
        ", 'a weapon', 1, 2, 0, 0, 0, 0, 0, 1, 'Frigate', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'piercing1')");
}
