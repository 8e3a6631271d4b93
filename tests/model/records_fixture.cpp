/*
 * Gives each record test its tables and writes test rows into them as SQL text. SetUp builds the
 * sandbox before it creates the tables, and the row helpers need both steps done. The inserts name
 * no columns, so the values must follow the table's column order and fill every column; a change
 * to a table's layout has to be repeated in the matching helper.
 */
#include "records_fixture.h"

#include "model/reset.h"

void RecordsDataTest::SetUp() {
    SandboxTest::SetUp();
    createDataTables();
}

void RecordsDataTest::resetModuleState() {
    // Rows cached by one test would otherwise answer lookups in the next, whose database holds
    // different rows.
    resetRecords();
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
