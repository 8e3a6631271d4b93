// The nine resources a commander holds, written out once: each one's name as the screens print it,
// the character's count of it, and the columns that price it in Ship_Data, Weapon_Data and
// Equipment_Data and reward it in a mission. The table is in the order in which the screens and
// the save tables list the resources; code that walks the resources in another order names them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/table_rows.h"
#include "model/character.h"
#include "model/mission.h"

enum class Resource : int {
    Xarn,
    Rubies,
    Diamonds,
    Draconic,
    Lithium,
    Platinum,
    Uranium,
    Plutonium,
    NuclearWaste,
};

inline constexpr std::size_t kResourceCount = 9;

struct ResourceInfo {
    Resource resource;
    std::string_view name;  // "Xarn" ... "Nuclear Waste"
    int Character::*held;   // the commander's count
    // The price and reward columns; nullptr where the table has none for this resource.
    int ShipDataRow::*shipPrice;
    int WeaponDataRow::*weaponPrice;
    int EquipmentDataRow::*equipmentPrice;
    int Mission::*missionReward;
};

inline constexpr std::array<ResourceInfo, kResourceCount> kResources = {{
    {Resource::Xarn, "Xarn", &Character::Xarn, &ShipDataRow::xarnCost, &WeaponDataRow::xarnCost,
     &EquipmentDataRow::xarnCost, &Mission::Xarn_Reward},
    {Resource::Rubies, "Rubies", &Character::Rubies, &ShipDataRow::rubyCost, &WeaponDataRow::rubyCost,
     &EquipmentDataRow::rubyCost, &Mission::Ruby_Reward},
    {Resource::Diamonds, "Diamonds", &Character::Diamonds, &ShipDataRow::diamondCost,
     &WeaponDataRow::diamondCost, &EquipmentDataRow::diamondCost, &Mission::Diamond_Reward},
    {Resource::Draconic, "Draconic", &Character::Draconic, &ShipDataRow::draconicCost,
     &WeaponDataRow::draconicCost, &EquipmentDataRow::draconicCost, &Mission::Draconic_Reward},
    {Resource::Lithium, "Lithium", &Character::Lithium, nullptr, &WeaponDataRow::lithiumCost,
     &EquipmentDataRow::lithiumCost, &Mission::Lithium_Reward},
    {Resource::Platinum, "Platinum", &Character::Platinum, nullptr, nullptr, nullptr,
     &Mission::Platinum_Reward},
    {Resource::Uranium, "Uranium", &Character::Uranium, &ShipDataRow::uraniumCost,
     &WeaponDataRow::uraniumCost, &EquipmentDataRow::uraniumCost, &Mission::Uranium_Reward},
    {Resource::Plutonium, "Plutonium", &Character::Plutonium, &ShipDataRow::plutoniumCost,
     &WeaponDataRow::plutoniumCost, &EquipmentDataRow::plutoniumCost, &Mission::Plutonium_Reward},
    {Resource::NuclearWaste, "Nuclear Waste", &Character::Nuclear_Waste, nullptr,
     &WeaponDataRow::nuclearWasteCost, &EquipmentDataRow::nuclearWasteCost, &Mission::Nuclear_Waste_Reward},
}};

constexpr const ResourceInfo& resourceInfo(Resource resource) {
    return kResources[static_cast<std::size_t>(resource)];
}

// The commander's count of a resource.
inline int& heldAmount(Character& character, Resource resource) {
    return character.*resourceInfo(resource).held;
}
inline int heldAmount(const Character& character, Resource resource) {
    return character.*resourceInfo(resource).held;
}

// A price column's value, 0 where the table does not price the resource.
template <class Row>
int priceIn(const Row& row, int Row::*column) {
    return column != nullptr ? row.*column : 0;
}
