/*
 * Puts a combat test into a known state and builds the ships it uses. Set-up runs the sandbox's
 * part first, then installs the databases, sets two decimals and replaces real sleeping with a
 * recorder. Ships come from makeShip without weapons; arm and addEmptyHardpoint then append to one
 * weapon kind's list and keep the ship's counters in step with it.
 */
#include "combat_fixture.h"

#include <iomanip>
#include <ostream>

#include "combat/reset.h"
#include "model/hardpoint_lists.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "support/game_process.h"

void CombatTest::SetUp() {
    SandboxTest::SetUp();
    installDatabases(workFolder(), false);
    platform::out() << std::fixed << std::setprecision(2);
    platform::setSleeper([this](std::uint32_t milliseconds) { sleeps.push_back(milliseconds); });
}

void CombatTest::TearDown() {
    // The installed sleeper holds a pointer to this test object, so it must be dropped before the
    // object is gone.
    platform::useRealClock();
    SandboxTest::TearDown();
}

void CombatTest::resetModuleState() {
    resetCombat();
}

int CombatTest::pauses(const std::string& text) {
    int count = 0;
    for (std::size_t at = text.find(kPause); at != std::string::npos; at = text.find(kPause, at + 1)) {
        ++count;
    }
    return count;
}

std::string CombatTest::directionMenu(int kilometresLeft) {
    return "Sir, we have " + std::to_string(kilometresLeft) +
           " Kilometers left to move before the engines need to be recharged.  Which direction do you want "
           "to go?\n\n1) Up (Y+)\n2) Forward (Z+)\n3) Backward (Z-)\n4) Left (X-)\n5) Right (X+)\n"
           "6) Down (Y-)\n7) Return to Battle\n> ";
}

Enemy CombatTest::makeShip(const std::string& commander, float shield, float armor, float hull) {
    Enemy ship;
    ship.Name = commander;
    ship.shipName = commander + "'s ship";
    ship.Rank = "Private";
    ship.SPoints = ship.MSPoints = shield;
    ship.APoints = ship.MAPoints = armor;
    ship.HPoints = ship.MHPoints = hull;
    return ship;
}

// The hardpoint's index is the list size before the append and the weapon's id the size after it,
// so the first weapon has index 0, id 1 and a name ending in 1.
WeaponData& CombatTest::arm(Ship& ship, WeaponKind kind, int minDamage, int maxDamage,
                            const std::string& damageType, const std::string& type) {
    WeaponData* weapon = nullptr;
    visitHardpointList(ship, kind, [&](const HardpointKindInfo& info, auto& list) {
        auto& hardpoint =
            list.emplace_back(static_cast<int>(list.size()), type.empty() ? std::string(info.type) : type);
        hardpoint.weapon.name = std::string(info.type) + " " + std::to_string(list.size());
        hardpoint.weapon.weaponId = static_cast<int>(list.size());
        hardpoint.weapon.minDamage = minDamage;
        hardpoint.weapon.maxDamage = maxDamage;
        hardpoint.weapon.damageType = damageType;
        ++(ship.*info.inUse);
        ++(ship.*info.hullCount);
        weapon = &hardpoint.weapon;
    });
    return *weapon;
}

void CombatTest::addEmptyHardpoint(Ship& ship, WeaponKind kind) {
    visitHardpointList(ship, kind, [&](const HardpointKindInfo& info, auto& list) {
        list.emplace_back(static_cast<int>(list.size()), std::string(info.type));
        // Only the hull's count grows; the in-use count stays, which is what marks the slot as
        // empty.
        ++(ship.*info.hullCount);
    });
}
