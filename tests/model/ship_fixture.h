// Shared set-up of the ship, hardpoint and cargo tests: every case runs in a fresh directory
// whose "hbDatabase.sqlite" has the game's real table layout and only the rows the case adds,
// with the console captured and the ship and weapon caches as at start-up.
#pragma once

#include <string>

#include "support/fixture_database.h"
#include "support/sandbox_test.h"

// A Weapon_Data row; the defaults make a plain laser.
struct WeaponRowValues {
    int id = 1;
    std::string name = "Pulse Laser";
    float minDamage = 10.0f;
    float maxDamage = 20.0f;
    float bombWeight = 0.0f;
    int minRange = 0;
    int minOptimum = 100;
    int maxOptimum = 200;
    int maxRange = 300;
    int techLevel = 1;
    std::string requiredClass = "Frigate";
    float unitSize = 1.0f;
    int miningCycle = 0;
    float orePerCycle = 0.0f;
    int typeCode = 1;
    std::string damageType = "piercing1";
};

class ShipDataTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // Rows of the data database. Columns without an argument (description, prices, unused
    // columns) get fillers.
    void addShipRow(int id, const std::string& name, const std::string& shipClass, int LB, int MT, int BH,
                    int RM = 0, int HWB = 0, float SG2 = 10.0f, float MCSpace = 100.0f);
    void addWeaponRow(const WeaponRowValues& row);
    void addResourceRow(int id, const std::string& name, float unitSize);
    void addEquipmentRow(int id, const std::string& name, float unitSize);
};
