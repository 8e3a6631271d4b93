// Shared set-up of the combat tests: every case runs in a fresh directory holding a copy of the
// built data file (which a case may change with SQL), with scripted input and rolls, the console
// captured with numbers printed as the game prints them (two decimals), and the combat library,
// the shell, the records and the data layer as at start-up. Ships are built by hand, so a case
// knows every point and every weapon.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/ship.h"
#include "support/fixture_database.h"
#include "support/sandbox_test.h"

class CombatTest : public SandboxTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    void resetModuleState() override;

    // How many pauses the text holds.
    static int pauses(const std::string& text);

    // The move menu of a battle with this many kilometres left to move.
    static std::string directionMenu(int kilometresLeft);

    // A commander and ship with these points (also their maxima), at the origin, with no hardpoints.
    static Enemy makeShip(const std::string& commander, float shield, float armor, float hull);

    // Appends a hardpoint holding a weapon to the ship's list of `kind` and counts it in use. The
    // hardpoint's type is the kind's own unless `type` names another ("mining laser"). The weapon
    // has no distances; the caller sets them on the weapon returned (valid until the next hardpoint
    // of that kind is added).
    static WeaponData& arm(Ship& ship, WeaponKind kind, int minDamage, int maxDamage,
                           const std::string& damageType = "null", const std::string& type = "");
    // Appends a hardpoint without a weapon to the ship's list of `kind`.
    static void addEmptyHardpoint(Ship& ship, WeaponKind kind);

    // Every sleep the code asked for, in milliseconds; none is slept.
    std::vector<std::uint32_t> sleeps;
};
