// One row of a static table of the data database as it sits in memory: one field per column the
// game reads, in column order. Texts start empty and numbers at 0 until a reader fills them.
// Callers that need a column without a getter read these fields directly.
#pragma once

#include <string>

// Ship_Data: the hulls the player and the enemies fly.
struct ShipDataRow {
    int ID = 0;
    std::string name;
    std::string description;
    std::string shipClass;  // "Frigate" ... "Titan", or "Mining Barge"

    float maxShield = 0.0f;
    float maxArmor = 0.0f;
    float maxHull = 0.0f;

    // Weapon locations and the hardpoints of each kind.
    int WHP = 0;
    int LB = 0;   // laser banks
    int MT = 0;   // missile tubes
    int RM = 0;   // railgun mounts
    int HWB = 0;  // heavy weapon bays
    int BH = 0;   // bomb holds

    int MInit = 0;         // movement initiative
    float SG2 = 0.0f;      // storage units the ship takes when stored
    float MCSpace = 0.0f;  // cargo hold capacity
    int TLevel = 0;        // technology level

    // Prices; a ship has no Lithium, Platinum or Nuclear Waste price.
    int xarnCost = 0;
    int rubyCost = 0;
    int diamondCost = 0;
    int draconicCost = 0;
    int uraniumCost = 0;
    int plutoniumCost = 0;
};

// Weapon_Data: every laser, missile, bomb, railgun, heavy weapon and mining laser.
struct WeaponDataRow {
    int ID = 0;
    std::string name;
    std::string description;

    float minDamage = 0.0f;
    float maxDamage = 0.0f;
    float bombWeight = 0.0f;

    // Distances in kilometres.
    int minTargetingDistance = 0;
    int minOptimumDistance = 0;
    int maxOptimumDistance = 0;
    int maxTargetingDistance = 0;

    int techLevel = 0;
    std::string requiredShipClass;
    float unitSize = 0.0f;  // cargo units one weapon takes

    // Mining lasers only.
    int miningCycle = 0;
    float orePerCycle = 0.0f;

    int xarnCost = 0;
    int rubyCost = 0;
    int diamondCost = 0;
    int draconicCost = 0;
    int lithiumCost = 0;
    int uraniumCost = 0;
    int plutoniumCost = 0;
    int nuclearWasteCost = 0;

    int weaponTypeCode = 0;  // 1 laser, 2 missile, 3 bomb, 4 rail, 5 heavy, 6 mining laser
    std::string damageType;
};

// Mission_Data of the data database: the mission catalogue. The fields bear the column names of
// the saved missions, which hold the same values in another order. The text "Null" in the item,
// locale and target columns means the mission gives no such information.
struct MissionDataRow {
    int ID = 0;
    std::string Name;
    std::string Description;
    int CBE_Lvl_Req = 0;
    std::string Ship_Class_Req;
    std::string Item_Req;
    int Duration = 0;
    std::string Difficulty;
    std::string Locale_Sector;
    std::string Locale_System;
    std::string Target_Name;
    std::string Target_Ship_Class;

    int Bounty = 0;
    int Xarn_Reward = 0;
    int Ruby_Reward = 0;
    int Diamond_Reward = 0;
    int Draconic_Reward = 0;
    int Lithium_Reward = 0;
    int Platinum_Reward = 0;
    int Uranium_Reward = 0;
    int Plutonium_Reward = 0;
    int Nuclear_Waste_Reward = 0;
    int CEXP_Reward = 0;

    std::string Item_Reward;  // "0", or "S"/"W" followed by a Ship_Data/Weapon_Data id
    std::string Type;         // "Mining", "Transport", "Stock", "Survey", "Bounty", "Main", "EA"
};

// Equipment_Data: modules, clones, planetary shields and planetary defenses.
struct EquipmentDataRow {
    int ID = 0;
    std::string name;
    std::string description;
    std::string column3Text;  // kept, used by nothing
    std::string column4Text;  // kept, used by nothing

    // Planetary shields and defenses.
    int techLevel = 0;
    float integrity = 0.0f;     // a defense's integrity, a shield's strength
    float maxIntegrity = 0.0f;  // their maxima
    float regenerationRate = 0.0f;
    std::string typeText;  // a defense's type
    float minDamage = 0.0f;
    float maxDamage = 0.0f;
    int column12Value = 0;

    float unitSize = 0.0f;  // storage units one item takes

    int xarnCost = 0;
    int rubyCost = 0;
    int diamondCost = 0;
    int draconicCost = 0;
    int lithiumCost = 0;
    int uraniumCost = 0;
    int plutoniumCost = 0;
    int nuclearWasteCost = 0;

    std::string column22Text;  // kept, used by nothing
    int rewardValue = 0;       // paid when a defense is destroyed
};

// Resource_Data read as a resource (the nine currencies of trade).
struct ResourceDataRow {
    std::string name;
    std::string description;
    float unitSize = 0.0f;    // cargo units one unit takes
    std::string column4Text;  // kept, used by nothing
    int costPerItem = 0;      // in Xarn
};

// Resource_Data read as an ore (what asteroids are made of).
struct OreDataRow {
    std::string name;
    std::string description;
    float unitSize = 0.0f;
    std::string column4Text;        // kept, used by nothing
    int column5Value = 0;           // kept, used by nothing
    float asteroidSizeBase = 0.0f;  // base of an asteroid's size
    std::string column7Text;        // kept, used by nothing
    std::string asteroidOreName;    // the ore name an asteroid of this ore carries
    float column9Value = 0.0f;      // an integer column kept as a real, used by nothing
    int column10Value = 0;          // kept, used by nothing
    int column11Value = 0;          // kept, used by nothing
    float column12Value = 0.0f;     // kept, used by nothing
    int costPerItem = 0;
};

// Planet_Names: one planet of the universe per row.
struct PlanetNamesRow {
    std::string name;
};
