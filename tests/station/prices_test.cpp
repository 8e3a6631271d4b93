// Prices at a station and what sales pay: the multiplier in single precision, the equipment tax,
// the quarter a sale pays, figures that would not fit in 32 bits, paying at exact equality, and
// holdings that stop at the int limits.

#include <gtest/gtest.h>

#include <climits>

#include "model/globals.h"
#include "station/prices.h"
#include "station_fixture.h"

namespace {

// The price functions are tested as plain calls on values and data rows. Only the last two tests
// touch shared state, the holdings in g_player, and each zeroes them first.
class PricesTest : public StationTest {};

constexpr std::size_t kXarn = static_cast<std::size_t>(Resource::Xarn);
constexpr std::size_t kLithium = static_cast<std::size_t>(Resource::Lithium);
constexpr std::size_t kNuclearWaste = static_cast<std::size_t>(Resource::NuclearWaste);

TEST_F(PricesTest, APurchasePriceIsThePriceTimesTheMultiplierTruncated) {
    struct Case {
        int price;
        float multiplier;
        int amount;
    };
    // The product is cut toward zero, so 101 x 1.5 = 151.5 gives 151. A product outside int stops
    // at the nearer limit: 2000000000 x 1.5 is 3000000000, which gives INT_MAX.
    for (const Case& c : {Case{101, 1.5f, 151}, Case{100, 1.0f, 100}, Case{3, 0.5f, 1}, Case{0, 2.0f, 0},
                          Case{16777217, 1.0f, 16777216},  // single precision drops the last unit
                          Case{2000000000, 1.5f, INT_MAX}, Case{-2000000000, 1.5f, INT_MIN}}) {
        EXPECT_EQ(purchaseAmount(c.price, c.multiplier), c.amount) << c.price << " x " << c.multiplier;
    }
}

TEST_F(PricesTest, EquipmentAddsAQuarterToItsXarnOnly) {
    struct Case {
        int cost;
        int withTax;
    };
    // The fraction of the taxed total is dropped: 301 x 1.25 = 376.25 gives 376, and 3 stays 3
    // because 3.75 is cut.
    for (const Case& c : {Case{100, 125}, Case{3, 3}, Case{301, 376}, Case{0, 0}, Case{INT_MAX, INT_MAX}}) {
        EXPECT_EQ(withEquipmentTax(c.cost), c.withTax) << c.cost;
    }
    EquipmentDataRow row;
    row.xarnCost = 301;
    row.lithiumCost = 50;
    // The listed figure stays untaxed while amounts carries the tax. Lithium would be 62 if it
    // were taxed too.
    const ItemPrice price = equipmentPrice(row, 1.0f);
    EXPECT_EQ(price.listed[kXarn], 301);
    EXPECT_EQ(price.amounts[kXarn], 376);
    EXPECT_EQ(price.amounts[kLithium], 50);
}

TEST_F(PricesTest, ASalePaysAQuarterOfTheBasePriceForEachUnit) {
    WeaponDataRow laser;
    laser.xarnCost = 50;
    laser.lithiumCost = 9;
    laser.nuclearWasteCost = 40;
    const ResourceAmounts paid = weaponSaleValue(laser, 3).amounts;
    // The quarter is taken from the whole lot, not from each unit: 50 x 3 / 4 = 37.5 gives 37,
    // whereas cutting each unit to 12 first would give 36.
    EXPECT_EQ(paid[kXarn], 37);
    EXPECT_EQ(paid[kLithium], 6);
    EXPECT_EQ(paid[kNuclearWaste], 0) << "nuclear waste is never paid";
    EXPECT_EQ(weaponSaleValue(laser, 3).paid.size(), 7u);

    EXPECT_EQ(costPerItemSaleValue(10, 1).amounts[kXarn], 2);
    // The full product, 200000000000, already exceeds 32 bits before the division, and its quarter
    // still does, so the result stops at INT_MAX.
    EXPECT_EQ(saleAmount(2000000000, 100), INT_MAX);

    ShipDataRow hull;
    hull.xarnCost = 1000;
    hull.plutoniumCost = 10;
    const SaleValue forShip = shipSaleValue(hull, 1);
    // The vector comparison also fixes the order of the paid resources, not just which ones they
    // are.
    EXPECT_EQ(forShip.paid,
              (std::vector<Resource>{Resource::Xarn, Resource::Rubies, Resource::Diamonds, Resource::Draconic,
                                     Resource::Uranium, Resource::Plutonium}));
    EXPECT_EQ(forShip.amounts[kXarn], 250);
    EXPECT_EQ(forShip.amounts[static_cast<std::size_t>(Resource::Plutonium)], 2);
}

TEST_F(PricesTest, HoldingExactlyThePriceIsEnoughAndEveryResourceMovesByItsOwnAmount) {
    ResourceAmounts price{};
    price[kXarn] = 150;
    price[kLithium] = 30;
    // Zeroing first gives the Platinum check at the end its meaning: a resource priced at 0 must
    // not move.
    setEveryResource(0);
    g_player.Xarn = 150;
    g_player.Lithium = 30;
    EXPECT_TRUE(canPay(g_player, price));
    g_player.Lithium = 29;
    EXPECT_FALSE(canPay(g_player, price));

    g_player.Lithium = 30;
    charge(g_player, price);
    EXPECT_EQ(g_player.Xarn, 0);
    EXPECT_EQ(g_player.Lithium, 0);
    payOut(g_player, price);
    EXPECT_EQ(g_player.Xarn, 150);
    EXPECT_EQ(g_player.Lithium, 30);
    EXPECT_EQ(g_player.Platinum, 0);
}

TEST_F(PricesTest, APaymentOrAChargeStopsAtTheIntLimits) {
    setEveryResource(0);
    // Five below INT_MAX, so adding 10 would overflow.
    g_player.Xarn = 2147483642;
    g_player.Lithium = INT_MIN + 3;
    ResourceAmounts amounts{};
    amounts[kXarn] = 10;
    amounts[kLithium] = 10;
    payOut(g_player, amounts);
    EXPECT_EQ(g_player.Xarn, INT_MAX);
    EXPECT_EQ(g_player.Lithium, INT_MIN + 13);

    charge(g_player, amounts);
    // The second charge reaches the floor: Lithium goes from INT_MIN + 13 to INT_MIN + 3, then
    // stops at INT_MIN.
    charge(g_player, amounts);
    EXPECT_EQ(g_player.Xarn, INT_MAX - 20);
    EXPECT_EQ(g_player.Lithium, INT_MIN);
}

}  // namespace
