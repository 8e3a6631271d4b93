/*
 * Prices an item, prints the card that fits its category, and asks whether to buy only if the
 * player can pay. The price lookup has to come first: the printers take the front row of the
 * matching table in the shared game data, which that lookup must have filled. The result is only
 * an answer; the player and the station are read but not changed, and carrying out the purchase is
 * left to the caller.
 */
#include "station/item_card.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/globals.h"
#include "platform/console.h"
#include "platform/text_units.h"
#include "station/prices.h"
#include "station/station_menus.h"

namespace {

// The card's label of each resource, in the order of `kResources`; Platinum is never priced.
constexpr std::string_view kCostLabels[kResourceCount] = {
    "Xarn:\t\t\t",   "Rubies:\t\t",  "Diamonds:\t\t",  "Draconic:\t\t",   "Lithium:\t\t",
    "Platinum:\t\t", "Uranium:\t\t", "Plutonium:\t\t", "Nuclear Waste: ",
};

void printCostLines(const ItemPrice& price) {
    // One index serves the labels, the listed costs and the amounts, so all three must keep the
    // same resource order.
    for (std::size_t r = 0; r < kResourceCount; ++r) {
        // The listed cost decides whether a line appears, while the amount printed is the one the
        // player is tested against. A resource with a listed cost of 0 gets no line.
        if (price.listed[r] != 0) {
            platform::out() << kCostLabels[r] << price.amounts[r] << '\n';
        }
    }
}

void printWeaponCard(const WeaponDataRow& row, const std::string& keyword, const ItemPrice& price) {
    std::ostream& out = platform::out();
    out << row.name << "\n\n"
        << "Description:\n"
        << row.description << "\n\n"
        << "Required Ship Class: " << row.requiredShipClass << '\n';
    // The keyword, not the row, selects the figures. A mining laser shows its cycle and ore in
    // place of damage; a bomb shows damage and weight but no distances; a missile shows damage and
    // only the maximum distance; a laser shows damage and all four distances.
    if (keyword == "mining laser") {
        out << "Mining Cycle Length: " << row.miningCycle << " seconds\n"
            << "Ore Extraction: " << row.orePerCycle << ' ' << platform::kStorageUnit << "/per Cycle\n";
    } else {
        out << "Minimum Damage: " << row.minDamage << '\n' << "Maximum Damage: " << row.maxDamage << '\n';
    }
    if (keyword == "bomb") {
        out << "Weight: " << row.bombWeight << '\n';
    } else {
        if (keyword != "missile") {
            out << "Minimum Targeting Distance: " << row.minTargetingDistance << '\n';
        }
        if (keyword == "laser") {
            out << "Minimum Optimum Targeting Distance: " << row.minOptimumDistance << '\n'
                << "Maximum Optimum Targeting Distance: " << row.maxOptimumDistance << '\n';
        }
        out << "Maximum Targeting Distance: " << row.maxTargetingDistance << '\n';
    }
    out << "Technology Level: " << row.techLevel << "\n\n"
        << "Resource Cost: \n\n";
    printCostLines(price);
    out << '\n';
}

void printShipCard(const ShipDataRow& row, const ItemPrice& price) {
    platform::out() << row.name << '\n'
                    << "Description:\n"
                    << row.description << '\n'
                    << "Ship Class: " << row.shipClass << '\n'
                    << "Maximum Shield Capacity: " << row.maxShield << '\n'
                    << "Armor Strength: " << row.maxArmor << '\n'
                    << "Maximum Hull Integrity: " << row.maxHull << '\n'
                    << "Total Hardpoint Locations: " << row.WHP << '\n'
                    << "Laser Hardpoint Locations: " << row.LB << '\n'
                    << "Missile Hardpoint Locations: " << row.MT << '\n'
                    << "Bomb Holds: " << row.BH << '\n'
                    << "Railgun Hardpoint Locations: " << row.RM << '\n'
                    << "Heavy Weapons Bays: " << row.HWB << '\n'
                    << "Movement Initiative: " << row.MInit << '\n'
                    << "Technology Level: " << row.TLevel << "\n\n"
                    << "Resource Cost: \n\n";
    printCostLines(price);
}

void printEquipmentCard(const EquipmentDataRow& row, const ItemPrice& price) {
    platform::out() << row.name << '\n' << "Description:\n" << row.description << '\n';
    printCostLines(price);
}

// 1 (Yes) or 2 (No), asked until the answer is one of them.
bool askToBuy(std::string_view question) {
    MenuState& state = stationMenuState();
    // The state is shared with the other station menus, so a flag left true would skip the
    // question and answer with an old choice.
    state.done = false;
    while (!state.done) {
        platform::out() << question << '\n' << "1) Yes\n2) No\n>";
        const std::optional<int> answer = readStationNumber(state, 2);
        // An empty result equals neither 1 nor 2, so failed input repeats the question just as a
        // wrong number does.
        if (answer == 1 || answer == 2) {
            state.done = true;
        } else {
            printMessage(kYesOrNoMessage);
        }
    }
    // Depends on the reader having stored the accepted number in the shared state.
    return state.choice == 1;
}

}  // namespace

bool showItemAndConfirmPurchase(int itemId, const Player& player, const Station& station,
                                const std::string& category, const std::string& subCategory) {
    const std::optional<ItemPrice> price = priceOfItem(category, itemId, station.Cost_Multiplier);
    // Returning here also protects the `front()` calls below, which need at least one row.
    if (!price) {
        platform::out() << "We currently do not have any items of this type." << '\n';
        return false;
    }
    const GameData& data = worldGameData();
    if (category == "Weapon") {
        // The sub-category matters to the card only for weapons; ships and equipment each have one
        // fixed layout.
        printWeaponCard(data.weaponDataRows.front(), subCategory, *price);
    } else if (category == "Ship") {
        printShipCard(data.shipDataRows.front(), *price);
    } else {
        printEquipmentCard(data.equipmentDataRows.front(), *price);
    }
    // Comes after the card, so a player who cannot pay still sees the figures and costs; only the
    // question is withheld.
    if (!canPay(player, price->amounts)) {
        platform::out() << "You do not have enough resources to purchase this item." << '\n';
        return false;
    }
    return askToBuy(category == "Equipment" ? "Do you want to purchase this item?"
                                            : "Do you want to purchase this weapon?");
}
