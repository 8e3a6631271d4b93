/*
 * Turns the price columns of data rows into what a station charges or pays, and moves those
 * amounts in and out of the player's holdings. Two templates walk kResources and read each
 * resource's column through a member pointer, which lets weapons, ships and equipment share the
 * same arithmetic. Results pass through truncatedToInt on the way to an int. canPay, charge and
 * payOut then work on the finished amounts, and a caller that must not overdraw the player has to
 * call canPay before charge.
 */
#include "station/prices.h"

#include <climits>
#include <cmath>

#include "data/game_data.h"
#include "model/adjust.h"
#include "model/globals.h"

namespace {

// Equal to the tax rate below but independent of it: changing one must not be expected to change
// the other.
constexpr float kSaleShare = 0.25f;
constexpr float kEquipmentTaxRate = 0.25f;

// `column` selects a member of ResourceInfo that is itself a pointer to a column of Row, so
// `info.*column` names the row's price column for that resource.
template <class Row>
ItemPrice priceOf(const Row& row, int Row::*ResourceInfo::*column, float multiplier) {
    ItemPrice price;
    for (const ResourceInfo& info : kResources) {
        const std::size_t r = static_cast<std::size_t>(info.resource);
        // The base price is kept beside the charged one because completePurchase needs it to split
        // a clone's cost into base and tax.
        price.listed[r] = priceIn(row, info.*column);
        price.amounts[r] = purchaseAmount(price.listed[r], multiplier);
    }
    return price;
}

// A sale pays every resource its row prices except Nuclear Waste, which no buyer takes back.
template <class Row>
SaleValue saleValueOf(const Row& row, int Row::*ResourceInfo::*column, int count) {
    SaleValue value;
    for (const ResourceInfo& info : kResources) {
        // The test is on the column, not on the price: a resource whose column exists but holds 0
        // is still listed in `paid`, with an amount of 0.
        if (info.*column != nullptr && info.resource != Resource::NuclearWaste) {
            value.paid.push_back(info.resource);
            value.amounts[static_cast<std::size_t>(info.resource)] =
                saleAmount(priceIn(row, info.*column), count);
        }
    }
    return value;
}

}  // namespace

int truncatedToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, where converting it to int is
    // undefined; the limits are tested first for the same reason.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int purchaseAmount(int price, float multiplier) {
    if (price == 0) {
        return 0;
    }
    // Single precision holds whole numbers exactly only up to 16777216, so a price of 16777217 at
    // a multiplier of 1 comes out as 16777216.
    return truncatedToInt(static_cast<float>(price) * multiplier);
}

int withEquipmentTax(int cost) {
    const int tax = truncatedToInt(static_cast<float>(cost) * kEquipmentTaxRate);
    // Added as double so the sum cannot overflow an int: 2000000000 plus its tax of 500000000
    // stops at 2147483647. A cost of 10 has a tax of 2.5, cut to 2, and gives 12.
    return truncatedToInt(static_cast<double>(cost) + tax);
}

ItemPrice weaponPrice(const WeaponDataRow& row, float multiplier) {
    return priceOf(row, &ResourceInfo::weaponPrice, multiplier);
}

ItemPrice shipPrice(const ShipDataRow& row, float multiplier) {
    return priceOf(row, &ResourceInfo::shipPrice, multiplier);
}

ItemPrice equipmentPrice(const EquipmentDataRow& row, float multiplier) {
    ItemPrice price = priceOf(row, &ResourceInfo::equipmentPrice, multiplier);
    int& xarn = price.amounts[static_cast<std::size_t>(Resource::Xarn)];
    // The tax falls on the price after the multiplier, and `listed` stays untaxed. A listed 15 at
    // 1.5 becomes 22, its tax 5.5 is cut to 5, and the charge is 27.
    xarn = withEquipmentTax(xarn);
    return price;
}

std::optional<ItemPrice> priceOfItem(const std::string& category, int itemId, float multiplier) {
    if (itemId <= 0) {
        return std::nullopt;
    }
    GameData& data = worldGameData();
    if (category == "Weapon") {
        data.queryTable(itemId, "Weapon_Data", kSelectFromMode);
        if (data.foundRow()) {
            return weaponPrice(data.weaponDataRows.front(), multiplier);
        }
    } else if (category == "Ship") {
        data.queryTable(itemId, "Ship_Data", kSelectFromMode);
        if (data.foundRow()) {
            return shipPrice(data.shipDataRows.front(), multiplier);
        }
    } else if (category == "Equipment") {
        data.queryTable(itemId, "Equipment_Data", kSelectFromMode);
        if (data.foundRow()) {
            return equipmentPrice(data.equipmentDataRows.front(), multiplier);
        }
    }
    return std::nullopt;
}

int saleAmount(int price, int count) {
    // Truncates once for the whole lot: three units at 10 pay 7.5, cut to 7, while three single
    // sales would pay 2 each, 6 in all.
    return truncatedToInt(static_cast<float>(price) * kSaleShare * static_cast<float>(count));
}

SaleValue weaponSaleValue(const WeaponDataRow& row, int count) {
    return saleValueOf(row, &ResourceInfo::weaponPrice, count);
}

SaleValue equipmentSaleValue(const EquipmentDataRow& row, int count) {
    return saleValueOf(row, &ResourceInfo::equipmentPrice, count);
}

SaleValue shipSaleValue(const ShipDataRow& row, int count) {
    return saleValueOf(row, &ResourceInfo::shipPrice, count);
}

SaleValue costPerItemSaleValue(int costPerItem, int count) {
    SaleValue value;
    value.paid.push_back(Resource::Xarn);
    value.amounts[static_cast<std::size_t>(Resource::Xarn)] = saleAmount(costPerItem, count);
    return value;
}

bool canPay(const Player& player, const ResourceAmounts& amounts) {
    for (const ResourceInfo& info : kResources) {
        const int amount = amounts[static_cast<std::size_t>(info.resource)];
        // An amount of 0 or less passes whatever the player holds.
        if (amount > 0 && amount > heldAmount(player, info.resource)) {
            return false;
        }
    }
    return true;
}

void charge(Player& player, const ResourceAmounts& amounts) {
    for (const ResourceInfo& info : kResources) {
        applyAdjustment(heldAmount(player, info.resource), amounts[static_cast<std::size_t>(info.resource)],
                        "sub");
    }
}

void payOut(Player& player, const ResourceAmounts& amounts) {
    for (const ResourceInfo& info : kResources) {
        applyAdjustment(heldAmount(player, info.resource), amounts[static_cast<std::size_t>(info.resource)],
                        "add");
    }
}
