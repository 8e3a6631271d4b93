// What things cost and pay at a station, resource by resource. A purchase price is the data
// row's price times the station's cost multiplier, worked out in single precision and truncated
// toward zero; equipment adds a quarter to its Xarn (the tax the clone facility announces). A sale
// pays a quarter of the base price per unit, whatever the multiplier. Every figure that would not
// fit in 32 bits stops at the nearest limit, so no price can wrap round into a gift.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/table_rows.h"
#include "model/character.h"
#include "model/resources.h"

// An amount of each of the nine resources, in the order of `kResources`.
using ResourceAmounts = std::array<int, kResourceCount>;

// The price of one item at one station.
struct ItemPrice {
    ResourceAmounts listed{};   // the data row's prices; the item card shows a line for each non-zero one
    ResourceAmounts amounts{};  // what the station charges for each
};

// `value` truncated toward zero, stopping at the int limits.
int truncatedToInt(double value);

// One price at a station: 0 for a price of 0, else trunc(float(price) x multiplier).
int purchaseAmount(int price, float multiplier);

// `cost` plus a quarter of it, with the fraction of the quarter dropped.
int withEquipmentTax(int cost);

ItemPrice weaponPrice(const WeaponDataRow& row, float multiplier);
ItemPrice shipPrice(const ShipDataRow& row, float multiplier);
// The eight prices of the row, Xarn with the equipment tax.
ItemPrice equipmentPrice(const EquipmentDataRow& row, float multiplier);

// The price at a station with that multiplier of data item `itemId` of `category` ("Weapon",
// "Ship" or "Equipment"); nothing when the data table has no such row. The row is left in the
// world's GameData for the caller to read.
std::optional<ItemPrice> priceOfItem(const std::string& category, int itemId, float multiplier);

// One price of a sale: trunc(float(price) x 0.25 x float(count)).
int saleAmount(int price, int count);

// What a sale pays: the resources it pays, in the order of `kResources`, and how much of each.
struct SaleValue {
    std::vector<Resource> paid;
    ResourceAmounts amounts{};
};

// What selling `count` units pays: a weapon, a planetary shield or defense every resource its row
// prices but Nuclear Waste; a ship its six prices; a resource or ore Xarn from its cost per item.
SaleValue weaponSaleValue(const WeaponDataRow& row, int count);
SaleValue equipmentSaleValue(const EquipmentDataRow& row, int count);
SaleValue shipSaleValue(const ShipDataRow& row, int count);
SaleValue costPerItemSaleValue(int costPerItem, int count);

// True when the player holds at least each amount.
bool canPay(const Player& player, const ResourceAmounts& amounts);
// Takes each amount from the player ("sub").
void charge(Player& player, const ResourceAmounts& amounts);
// Gives each amount to the player ("add").
void payOut(Player& player, const ResourceAmounts& amounts);
