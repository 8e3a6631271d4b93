// A ship's weapon slots: one hardpoint kind per weapon kind, each holding the statistics of the
// weapon installed in it. A slot without a weapon carries the name "No Weapon Installed" and the
// weapon id 999999. The kinds differ only in the fields they add and in which columns of the
// weapon's Weapon_Data row their loader copies.
#pragma once

#include <string>
#include <string_view>

#include "model/weapon_data.h"

struct WeaponDataRow;

inline constexpr std::string_view kNoWeaponInstalled = "No Weapon Installed";
inline constexpr int kEmptyHardpointWeaponId = 999999;

struct Hardpoint {
    int number = 0;    // position within its list, from 0
    std::string type;  // "laser", "mining laser", "missile", "bomb", "rail" or "heavy"
    WeaponData weapon;

    // An empty slot: no weapon, every number 0.
    Hardpoint() : Hardpoint(0, "") {}
    Hardpoint(int number, std::string type);

    std::string getType() const { return type; }
    void setType(const std::string& newType) { type = newType; }

    bool hasWeapon() const { return weapon.name != kNoWeaponInstalled; }
};

// Laser banks hold plain lasers and mining lasers alike.
struct LaserHardpoint : Hardpoint {
    using Hardpoint::Hardpoint;

    int miningCycle = 0;       // length of one mining cycle
    float orePerCycle = 0.0f;  // ore extracted per cycle

    // Copies every weapon column and the two mining columns.
    void loadWeaponData(const WeaponDataRow& row);
};

struct MissileHardpoint : Hardpoint {
    using Hardpoint::Hardpoint;

    // Copies the weapon's identity, damage, maximum range and size; the other distances stay.
    void loadWeaponData(const WeaponDataRow& row);
};

struct BombHardpoint : Hardpoint {
    using Hardpoint::Hardpoint;

    int weight = 0;

    // Copies the weapon's identity, damage, size and weight; a bomb has no distances.
    void loadWeaponData(const WeaponDataRow& row);
};

struct RailHardpoint : Hardpoint {
    using Hardpoint::Hardpoint;

    // Copies every weapon column.
    void loadWeaponData(const WeaponDataRow& row);
};

// Heavy weapon bays carry what a railgun mount carries and load through the rail loader.
struct HeavyHardpoint : RailHardpoint {
    using RailHardpoint::RailHardpoint;
};

// Queries the Weapon_Data row of `weaponId` on the weapon loaders' own GameData. Returns the row
// read, or nullptr when the data database has none (a loader then has nothing to copy).
const WeaponDataRow* selectWeaponData(int weaponId);

// Empties the weapon loaders' static-data cache, as at start-up.
void resetWeaponLoaderState();
