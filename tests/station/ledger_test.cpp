// The money and item invariants of the station services, as properties: random sequences of
// purchases (ships flown or kept among them), sales, storing, retrieving, ships moved and storage
// space bought on the way, with random answers (invalid ones among them). After every operation
// the resources moved exactly as the price rules say, and every item unit is where it was or where
// the operation put it: none appears, none vanishes. The player's own ship and its weapons count
// as units too, so that flying a bought ship moves them and creates nothing; the empty hardpoints
// a flown hull leaves in the storage are worth nothing and are not counted.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/game_world.h"
#include "model/globals.h"
#include "model/hardpoint_lists.h"
#include "station/item_card.h"
#include "station/prices.h"
#include "station_fixture.h"

namespace {

// The goods of these runs and their prices (Xarn, Rubies, Diamonds, Draconic, Lithium, Uranium,
// Plutonium, Nuclear Waste; a ship's six from Xarn to Plutonium without Lithium).
struct Good {
    int id;
    const char* type;  // the item type it is kept under
    std::array<int, 8> prices;
    float unitSize;
};
constexpr Good kLaser = {1, "Weapon", {150, 20, 0, 30, 10, 0, 0, 6}, 6.0f};
constexpr Good kMissile = {31, "Weapon", {90, 0, 12, 0, 0, 5, 3, 0}, 4.0f};
constexpr Good kClone = {201, "Equipment", {301, 40, 0, 0, 0, 0, 0, 0}, 25.0f};
constexpr Good kHull = {1, "Ship", {900, 100, 0, 50, 20, 10, 0, 0}, 100.0f};  // six prices; fits in the hold
constexpr int kOreCost = 10;
constexpr int kOreId = 31;
constexpr float kMultiplier = 1.25f;

// The resources in the order of `kResources`, from a row's price list.
ResourceAmounts rowPrices(const Good& good) {
    const auto& p = good.prices;
    if (std::string(good.type) == "Ship") {
        return {p[0], p[1], p[2], p[3], 0, 0, p[4], p[5], 0};
    }
    return {p[0], p[1], p[2], p[3], p[4], 0, p[5], p[6], p[7]};
}

using ItemKey = std::tuple<int, std::string, bool>;  // id, type, holds a ship

struct Snapshot {
    ResourceAmounts held{};
    std::map<ItemKey, long long> units;  // over the cargo hold and the storage together
    float capacity = 0.0f;
};

class LedgerTest : public StationTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    void SetUp() override {
        StationTest::SetUp();
        putWeapon(kLaser.id, "Test Laser", kLaser.prices, kLaser.unitSize);
        putWeapon(kMissile.id, "Test Missile", kMissile.prices, kMissile.unitSize);
        putEquipment(kClone.id, "Test Clone", kClone.prices, kClone.unitSize);
        const auto& hull = kHull.prices;
        putShip(kHull.id, "Test Hull", {hull[0], hull[1], hull[2], hull[3], hull[4], hull[5]},
                kHull.unitSize);
        runOnDataDatabase("UPDATE Resource_Data SET Cost_Per_Item = " + std::to_string(kOreCost) +
                          ", Unit_Size = 1.0 WHERE ID = " + std::to_string(kOreId) + ";");
        addKnownStation("Vega Alpha", "Earth Alliance", kMultiplier);
        setEveryResource(20000);
        g_player.initFromShipData(kHull.id);
        g_player.installWeapon(kLaser.id, "laser");
        g_player.adjustMCSpace(200.0f, "set");
        g_player.cargoHold = {item(kOreId, 40, "Ore", 1.0f), item(kLaser.id, 3, "Weapon", kLaser.unitSize)};
        station().storage = {item(kMissile.id, 2, "Weapon", kMissile.unitSize),
                             item(kOreId, 990, "Ore", 1.0f)};
    }

    static Station& station() { return g_world.stations[0]; }

    static Snapshot snapshot() {
        Snapshot s;
        for (const ResourceInfo& info : kResources) {
            s.held[static_cast<std::size_t>(info.resource)] = heldAmount(g_player, info.resource);
        }
        for (const auto* list : {&g_player.cargoHold, &station().storage}) {
            for (const StoredItem& entry : *list) {
                if (entry.IID != kEmptyHardpointWeaponId) {
                    s.units[{entry.IID, entry.IType, entry.isShip}] += entry.IAmount;
                }
            }
        }
        s.units[{g_player.SID, "Ship", true}] += 1;
        forEachHardpointList(g_player, [&s](const HardpointKindInfo&, const auto& list) {
            for (const auto& hardpoint : list) {
                if (hardpoint.hasWeapon()) {
                    s.units[{hardpoint.weapon.weaponId, "Weapon", false}] += 1;
                }
            }
        });
        s.capacity = station().Max_Player_Storage_Space;
        return s;
    }

    // The answers of one operation: what it draws, then a tail that declines, cancels or gives a
    // valid count at any question it might still ask, so every operation runs to its end.
    std::string answers(const std::vector<std::string>& drawn) {
        std::string script;
        for (const std::string& line : drawn) {
            script += line + "\n";
        }
        for (int i = 0; i < 12; ++i) {
            script += "0\n2\n";
        }
        return script + "0\n0\n0\n";
    }

    std::string draw(std::initializer_list<const char*> choices) {
        std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
        return *(choices.begin() + pick(rng));
    }

    std::mt19937 rng;
};

// The resource changes the price rules allow for one operation.
ResourceAmounts minus(ResourceAmounts amounts) {
    for (int& amount : amounts) {
        amount = -amount;
    }
    return amounts;
}

ResourceAmounts purchasePrice(const Good& good) {
    ResourceAmounts price = rowPrices(good);
    for (int& amount : price) {
        amount = amount == 0 ? 0 : static_cast<int>(static_cast<float>(amount) * kMultiplier);
    }
    if (std::string(good.type) == "Equipment") {
        price[0] += static_cast<int>(static_cast<float>(price[0]) * 0.25f);
    }
    return price;
}

ResourceAmounts salePayment(const ItemKey& key, long long units) {
    const auto& [id, type, isShip] = key;
    ResourceAmounts base{};
    if (type == "Ore") {
        base[0] = kOreCost;
    } else if (type == "Ship") {
        base = rowPrices(kHull);
    } else if (id == kEmptyHardpointWeaponId) {
        return base;  // an empty hardpoint is worth nothing
    } else {
        base = rowPrices(id == kLaser.id ? kLaser : kMissile);
        base[static_cast<std::size_t>(Resource::NuclearWaste)] = 0;  // never paid back
    }
    for (int& amount : base) {
        amount = static_cast<int>(static_cast<float>(amount) * 0.25f * static_cast<float>(units));
    }
    return base;
}

ResourceAmounts delta(const Snapshot& before, const Snapshot& after) {
    ResourceAmounts d{};
    for (std::size_t r = 0; r < kResourceCount; ++r) {
        d[r] = after.held[r] - before.held[r];
    }
    return d;
}

// The units that changed, by item.
std::map<ItemKey, long long> unitChanges(const Snapshot& before, const Snapshot& after) {
    std::map<ItemKey, long long> changes;
    for (const auto& [key, units] : after.units) {
        changes[key] += units;
    }
    for (const auto& [key, units] : before.units) {
        changes[key] -= units;
    }
    std::erase_if(changes, [](const auto& change) { return change.second == 0; });
    return changes;
}

TEST_P(LedgerTest, RandomTradingNeitherCreatesNorDestroysResourcesOrItems) {
    const unsigned seed = GetParam();
    rng.seed(seed);
    {
        for (int step = 0; step < 200; ++step) {
            const Snapshot before = snapshot();
            const int operation = std::uniform_int_distribution<int>(0, 5)(rng);
            const Good* bought = nullptr;
            std::string script;
            switch (operation) {
                case 0: {  // a purchase, answered at the card and in any space dialog
                    const Good* goods[] = {&kLaser, &kMissile, &kClone, &kHull};
                    bought = goods[std::uniform_int_distribution<int>(0, 3)(rng)];
                    // The card, the space dialog and, for a ship, whether to fly it.
                    script = answers({draw({"1", "1", "1", "2", "3"}),
                                      draw({"1", "2", "0", "-3", "5", "99999999"}), draw({"1", "2", "x"}),
                                      draw({"1", "1", "2", "3"}), draw({"1", "1", "2", "3"})});
                    setInput(script);
                    GameWorld& world = g_world;
                    world.selectedItemId = bought->id;
                    world.itemCategory = bought->type;
                    world.itemSubCategory = std::string(bought->type) == "Equipment" ? "Clone" : "";
                    if (showItemAndConfirmPurchase(world.selectedItemId, g_player, station(),
                                                   world.itemCategory, world.itemSubCategory)) {
                        world.completePurchase(station());
                    }
                    break;
                }
                case 1:  // a sale of items or ships, from either place
                    script = answers(
                        {draw({"1", "1", "2"}), draw({"1", "2"}), draw({"1", "2", "1", "2", "3", "0", "9"}),
                         draw({"1", "2", "7", "600", "y"}), draw({"y", "y", "n"}), draw({"y", "n"})});
                    setInput(script);
                    g_world.runSellMenu(station());
                    break;
                case 2:  // hold to storage
                    script = answers({"2", "2", draw({"1", "2", "3", "0"}), draw({"1", "2", "40", "41"}),
                                      draw({"1", "2", "0"}), draw({"1", "2"})});
                    setInput(script);
                    g_world.storeItem(station(), false);
                    break;
                case 3:  // storage to hold through the storage menu
                    script = answers({"2", "1", draw({"1", "2", "3", "5"}), draw({"1", "2", "150", "600"})});
                    setInput(script);
                    g_world.storeItem(station(), false);
                    break;
                case 4:  // a ship moved either way through the storage menu
                    script = answers({"1", draw({"1", "2", "0"}), draw({"1", "2", "3", "4", "5", "9"}),
                                      draw({"1", "2", "3", "5"}), draw({"1", "2"})});
                    setInput(script);
                    g_world.storeItem(station(), false);
                    break;
                default:  // storage to hold through the retrieval
                    script = answers({"1", draw({"1", "2", "3", "5"}), draw({"1", "2", "150", "600", "y"}),
                                      draw({"y", "y", "n"})});
                    setInput(script);
                    g_world.retrieveStoredItems(station());
                    break;
            }
            takeConsole();
            const Snapshot after = snapshot();
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) +
                                      ", operation " + std::to_string(operation) + ", answers " + script;

            // Storage space is only ever bought, in units of 500 at 100 Xarn.
            const float bought500s = (after.capacity - before.capacity) / 500.0f;
            ASSERT_GE(bought500s, 0.0f) << where;
            ASSERT_EQ(bought500s, static_cast<float>(static_cast<int>(bought500s))) << where;
            ResourceAmounts expected{};
            expected[0] = -100 * static_cast<int>(bought500s);

            const std::map<ItemKey, long long> changes = unitChanges(before, after);
            if (operation == 0 && !changes.empty()) {
                const ItemKey key{bought->id, bought->type, std::string(bought->type) == "Ship"};
                ASSERT_EQ(changes, (std::map<ItemKey, long long>{{key, 1}})) << where;
                const ResourceAmounts price = minus(purchasePrice(*bought));
                for (std::size_t r = 0; r < kResourceCount; ++r) {
                    expected[r] += price[r];
                }
            } else if (operation == 1 && !changes.empty()) {
                ASSERT_EQ(changes.size(), 1u) << where;
                const auto& [key, units] = *changes.begin();
                ASSERT_LT(units, 0) << where;
                expected = salePayment(key, -units);
            } else {
                ASSERT_TRUE(changes.empty()) << where;
            }
            ASSERT_EQ(delta(before, after), expected) << where;
            for (const ResourceInfo& info : kResources) {
                ASSERT_GE(heldAmount(g_player, info.resource), 0) << info.name << " " << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LedgerTest, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
