/*
 * Gives each ship test its tables and turns typed arguments into rows of the ship, weapon,
 * resource and equipment tables. SetUp creates the tables after the sandbox is ready, and the row
 * helpers rely on that order. As the inserts name no columns, each value's position decides the
 * field it reaches, with fixed fillers for whatever the caller cannot choose.
 */
#include "ship_fixture.h"

#include "model/reset.h"

void ShipDataTest::SetUp() {
    SandboxTest::SetUp();
    createDataTables();
}

void ShipDataTest::resetModuleState() {
    resetRecords();
}

void ShipDataTest::addShipRow(int id, const std::string& name, const std::string& shipClass, int LB, int MT,
                              int BH, int RM, int HWB, float SG2, float MCSpace) {
    // The total hardpoint column is computed from the five counts, so a row cannot contradict
    // itself: LB 2, MT 0 and BH 1 give 3. The table stores the counts as LB, MT, RM, HWB, BH,
    // which differs from the parameter order, so keep the two apart when editing.
    runOnDataDatabase("INSERT INTO Ship_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'a hull', " + quoted(shipClass) + ", 100.0, 200.0, 300.0, " +
                      std::to_string(LB + MT + BH + RM + HWB) + ", " + std::to_string(LB) + ", " +
                      std::to_string(MT) + ", " + std::to_string(RM) + ", " + std::to_string(HWB) + ", " +
                      std::to_string(BH) + ", 50, " + std::to_string(SG2) + ", " + std::to_string(MCSpace) +
                      ", 1, 0, 0, 0, 0, 0, 0)");
}

void ShipDataTest::addWeaponRow(const WeaponRowValues& row) {
    runOnDataDatabase("INSERT INTO Weapon_Data VALUES (" + std::to_string(row.id) + ", " + quoted(row.name) +
                      ", 'a weapon', " + std::to_string(row.minDamage) + ", " +
                      std::to_string(row.maxDamage) + ", " + std::to_string(row.bombWeight) + ", " +
                      std::to_string(row.minRange) + ", " + std::to_string(row.minOptimum) + ", " +
                      std::to_string(row.maxOptimum) + ", " + std::to_string(row.maxRange) + ", " +
                      std::to_string(row.techLevel) + ", " + quoted(row.requiredClass) + ", " +
                      std::to_string(row.unitSize) + ", " + std::to_string(row.miningCycle) + ", " +
                      std::to_string(row.orePerCycle) + ", 0, 0, 0, 0, 0, 0, 0, 0, " +
                      std::to_string(row.typeCode) + ", " + quoted(row.damageType) + ")");
}

void ShipDataTest::addResourceRow(int id, const std::string& name, float unitSize) {
    runOnDataDatabase("INSERT INTO Resource_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'a resource', " + std::to_string(unitSize) + ", '', 0, 1.0, '', 'Ore of " + name +
                      "', 0, 0, 0, 0.0, 5)");
}

void ShipDataTest::addEquipmentRow(int id, const std::string& name, float unitSize) {
    // The unit size is column 13, counted from 0; the values before it are fillers whose number
    // must not change.
    runOnDataDatabase("INSERT INTO Equipment_Data VALUES (" + std::to_string(id) + ", " + quoted(name) +
                      ", 'equipment', '', '', 1, 0.0, 0.0, 0.0, '', 0.0, 0.0, 0, " +
                      std::to_string(unitSize) + ", 0, 0, 0, 0, 0, 0, 0, 0, '', 0)");
}
