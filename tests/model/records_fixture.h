// Shared set-up of the character, mission, planet, belt, station and world tests: every case runs
// in a fresh directory whose "hbDatabase.sqlite" has the game's real table layout and only the
// rows the case adds, with the console captured, the dice back at their start-up state and the
// records' static-data caches empty.
#pragma once

#include <string>

#include "support/fixture_database.h"
#include "support/sandbox_test.h"

class RecordsDataTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // Rows of the data database; the columns the records do not read get fillers.
    void addMessage(int id, const std::string& text);
    // A catalogue mission with "Null"-free texts and the given item reward code.
    void addMission(int id, const std::string& name, const std::string& itemReward = "0");
    // An ore of Resource_Data: its unit size (column 3) and the base value of its asteroids (6).
    void addOre(int id, const std::string& name, float unitSize, float baseValue);
    void addShip(int id, const std::string& name);
    void addWeapon(int id, const std::string& name);
};
