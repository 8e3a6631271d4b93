/*
 * Fills weapon slots from Weapon_Data rows. selectWeaponData fetches a row into the shared
 * weaponLoaders cache, and the loadWeaponData of the slot's kind then copies the columns that kind
 * uses. Loading leaves the slot's number and type as they were.
 */
#include "model/hardpoint.h"

#include "data/game_data.h"

#include <utility>

namespace {

GameData weaponLoaders;

// Damage and bomb weights are reals in the table and whole numbers on the hardpoint.
int truncated(float value) {
    // The fraction is dropped, not rounded: 12.9 becomes 12.
    return static_cast<int>(value);
}

void copyIdentity(WeaponData& weapon, const WeaponDataRow& row) {
    weapon.weaponId = row.ID;
    weapon.name = row.name;
    weapon.requiredClass = row.requiredShipClass;
    weapon.techLevel = row.techLevel;
    weapon.damageType = row.damageType;
    weapon.minDamage = truncated(row.minDamage);
    weapon.maxDamage = truncated(row.maxDamage);
    weapon.unitSize = row.unitSize;
}

void copyDistances(WeaponData& weapon, const WeaponDataRow& row) {
    weapon.minRange = row.minTargetingDistance;
    weapon.minOptimum = row.minOptimumDistance;
    weapon.maxOptimum = row.maxOptimumDistance;
    weapon.maxRange = row.maxTargetingDistance;
}

}  // namespace

void resetWeaponLoaderState() {
    weaponLoaders = GameData();
}

Hardpoint::Hardpoint(int number, std::string type) : number(number), type(std::move(type)) {
    // hasWeapon compares this name, so a slot counts as filled once copyIdentity writes another
    // one.
    weapon.name = kNoWeaponInstalled;
    weapon.weaponId = kEmptyHardpointWeaponId;
}

void LaserHardpoint::loadWeaponData(const WeaponDataRow& row) {
    copyIdentity(weapon, row);
    copyDistances(weapon, row);
    miningCycle = row.miningCycle;
    orePerCycle = row.orePerCycle;
}

void MissileHardpoint::loadWeaponData(const WeaponDataRow& row) {
    copyIdentity(weapon, row);
    // The other three distances keep their earlier values, so a fresh slot and a reused one can
    // differ there.
    weapon.maxRange = row.maxTargetingDistance;
}

void BombHardpoint::loadWeaponData(const WeaponDataRow& row) {
    copyIdentity(weapon, row);
    weight = truncated(row.bombWeight);
}

void RailHardpoint::loadWeaponData(const WeaponDataRow& row) {
    copyIdentity(weapon, row);
    copyDistances(weapon, row);
}

// The returned row belongs to weaponLoaders; copy from it before the next query or
// resetWeaponLoaderState, which may invalidate the pointer.
const WeaponDataRow* selectWeaponData(int weaponId) {
    // The query layer cannot select a negative id, and reads the whole table for 0: neither names a
    // weapon.
    if (weaponId < 1) {
        return nullptr;
    }
    weaponLoaders.queryTable(weaponId, "Weapon_Data", kSelectFromMode);
    if (weaponLoaders.weaponDataRows.empty()) {
        return nullptr;
    }
    return &weaponLoaders.weaponDataRows.front();
}
