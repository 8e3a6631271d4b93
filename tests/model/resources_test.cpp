// The resource table: every resource names its own count and its own price and reward columns,
// in the order the screens list them, so code that walks the table pays and charges the right one.

#include "model/resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/character.h"
#include "model/mission.h"

namespace {

TEST(ResourceTable, ListsTheNineInScreenOrder) {
    std::string names;
    for (const ResourceInfo& info : kResources) {
        names += std::string(info.name) + ",";
        EXPECT_EQ(&resourceInfo(info.resource), &info);
    }
    EXPECT_EQ(names, "Xarn,Rubies,Diamonds,Draconic,Lithium,Platinum,Uranium,Plutonium,Nuclear Waste,");
}

TEST(ResourceTable, EachResourceReadsTheCountItsAdjusterChanges) {
    Player player;
    player.adjustXarn(1, "set");
    player.adjustRubies(2, "set");
    player.adjustDiamonds(3, "set");
    player.adjustDraconic(4, "set");
    player.adjustLithium(5, "set");
    player.adjustPlatinum(6, "set");
    player.adjustUranium(7, "set");
    player.adjustPlutonium(8, "set");
    player.adjustNuclearWaste(9, "set");
    int expected = 1;
    for (const ResourceInfo& info : kResources) {
        EXPECT_EQ(heldAmount(player, info.resource), expected++) << info.name;
    }
}

TEST(ResourceTable, PriceAndRewardColumnsBelongToTheirResource) {
    // Each column holds a number of its own, so a column filed under the wrong resource shows.
    ShipDataRow ship;
    ship.xarnCost = 1;
    ship.rubyCost = 2;
    ship.diamondCost = 3;
    ship.draconicCost = 4;
    ship.uraniumCost = 7;
    ship.plutoniumCost = 8;
    WeaponDataRow weapon;
    weapon.xarnCost = 1;
    weapon.rubyCost = 2;
    weapon.diamondCost = 3;
    weapon.draconicCost = 4;
    weapon.lithiumCost = 5;
    weapon.uraniumCost = 7;
    weapon.plutoniumCost = 8;
    weapon.nuclearWasteCost = 9;
    EquipmentDataRow equipment;
    equipment.xarnCost = 1;
    equipment.rubyCost = 2;
    equipment.diamondCost = 3;
    equipment.draconicCost = 4;
    equipment.lithiumCost = 5;
    equipment.uraniumCost = 7;
    equipment.plutoniumCost = 8;
    equipment.nuclearWasteCost = 9;
    Mission mission;
    mission.Xarn_Reward = 1;
    mission.Ruby_Reward = 2;
    mission.Diamond_Reward = 3;
    mission.Draconic_Reward = 4;
    mission.Lithium_Reward = 5;
    mission.Platinum_Reward = 6;
    mission.Uranium_Reward = 7;
    mission.Plutonium_Reward = 8;
    mission.Nuclear_Waste_Reward = 9;

    // Ships have no Lithium, Platinum or Nuclear Waste price, weapons and equipment no Platinum.
    const std::set<Resource> unpricedShip = {Resource::Lithium, Resource::Platinum, Resource::NuclearWaste};
    int position = 1;
    for (const ResourceInfo& info : kResources) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_EQ(priceIn(ship, info.shipPrice), unpricedShip.contains(info.resource) ? 0 : position);
        EXPECT_EQ(info.shipPrice == nullptr, unpricedShip.contains(info.resource));
        EXPECT_EQ(priceIn(weapon, info.weaponPrice), info.resource == Resource::Platinum ? 0 : position);
        EXPECT_EQ(priceIn(equipment, info.equipmentPrice),
                  info.resource == Resource::Platinum ? 0 : position);
        EXPECT_EQ(mission.*info.missionReward, position);
        ++position;
    }
}

}  // namespace
