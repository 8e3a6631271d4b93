// The numbers that make a career possible: what a new commander can afford, whether a new
// commander's fights are winnable, and the rules that tie one table's values to another's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"

namespace {

// A new commander's resources.
struct Holdings {
    double xarn, rubies, diamonds, draconic, lithium, platinum, uranium, plutonium, nuclearWaste;
};
constexpr Holdings kStart = {200, 120, 100, 200, 160, 0, 40, 25, 10};

// Repair prices per percentage point in Xarn, Rubies, Diamonds and Draconic.
struct RepairBand {
    std::string name;
    double xarn, rubies, diamonds, draconic;
};
const RepairBand kFriendlyRepair = {"friendly (affinity 77 and above)", 2, 1, 1, 3};
const RepairBand kNeutralRepair = {"neutral (affinity 1 to 25)", 8, 5, 4, 10};

// A defeated enemy pays its own hull's prices in full, at 15 % or at 25 %, with chances of 40, 35
// and 25 in 100. A new commander meets the frigates 1 to 5.
constexpr double kLowestLootShare = 0.15;
constexpr double kAverageLootShare = 0.40 * 1.0 + 0.35 * 0.15 + 0.25 * 0.25;
constexpr int kFirstEnemyHulls[] = {1, 2, 3, 4, 5};

// Both fleets start anywhere in a cube of 100 km a side: at most this far apart.
const double kFarthestBattleStart = std::sqrt(3.0) * 100.0;

double averageDamage(const StoredRow& weapon) {
    return (std::trunc(realAt(weapon, weapon_col::kMinDamage)) +
            std::trunc(realAt(weapon, weapon_col::kMaxDamage))) /
           2.0;
}

double totalPoints(const StoredRow& ship) {
    return realAt(ship, ship_col::kShield) + realAt(ship, ship_col::kArmor) + realAt(ship, ship_col::kHull);
}

class CareerBalance : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        ships_ = new std::map<int, StoredRow>(readTable("Ship_Data"));
        weapons_ = new std::map<int, StoredRow>(readTable("Weapon_Data"));
    }
    static void TearDownTestSuite() {
        delete ships_;
        delete weapons_;
        ships_ = nullptr;
        weapons_ = nullptr;
    }
    static const StoredRow& ship(int id) { return ships_->at(id); }
    static const StoredRow& weapon(int id) { return weapons_->at(id); }
    static const std::map<int, StoredRow>& weapons() { return *weapons_; }
    static const std::map<int, StoredRow>& ships() { return *ships_; }

    // The least a first enemy's hull is priced at in this price column.
    static double cheapestFirstEnemy(int column) {
        double cheapest = 1e18;
        for (int id : kFirstEnemyHulls) {
            cheapest = std::min(cheapest, realAt(ship(id), column));
        }
        return cheapest;
    }

    // Whether the starting holdings plus the loot of the cheapest first enemy at this share pay a
    // repair of this many percentage points.
    static void expectRepairPayable(const RepairBand& band, double points, double lootShare) {
        struct Need {
            const char* resource;
            double held;
            double perPoint;
        };
        const std::vector<Need> needs = {
            {"Xarn", kStart.xarn + lootShare * cheapestFirstEnemy(ship_col::kXarn), band.xarn},
            {"Rubies", kStart.rubies + lootShare * cheapestFirstEnemy(ship_col::kRubies), band.rubies},
            {"Diamonds", kStart.diamonds + lootShare * cheapestFirstEnemy(ship_col::kDiamonds),
             band.diamonds},
            {"Draconic", kStart.draconic + lootShare * cheapestFirstEnemy(ship_col::kDraconic),
             band.draconic},
        };
        for (const Need& need : needs) {
            EXPECT_GE(std::trunc(need.held), points * need.perPoint)
                << "Ship_Data 1-5 prices: after one fight at a loot share of " << lootShare << " a " << points
                << "-point repair at a " << band.name << " station lacks " << need.resource;
        }
    }

  private:
    static std::map<int, StoredRow>* ships_;
    static std::map<int, StoredRow>* weapons_;
};

std::map<int, StoredRow>* CareerBalance::ships_ = nullptr;
std::map<int, StoredRow>* CareerBalance::weapons_ = nullptr;

TEST_F(CareerBalance, WeaponClassesAreShipClassesThatExist) {
    std::set<std::string> shipClasses;
    for (const auto& [id, row] : ships()) {
        shipClasses.insert(textAt(row, ship_col::kClass));
    }
    for (const auto& [id, row] : weapons()) {
        const std::string& required = textAt(row, weapon_col::kClass);
        if (id == 999999) {
            EXPECT_EQ(required, "None");
        } else {
            EXPECT_TRUE(shipClasses.count(required))
                << "Weapon_Data " << id << ": requires the class \"" << required << "\" that no ship has";
        }
    }
}

TEST_F(CareerBalance, ANewCommanderCanBuyAndFitTheBasicMiningLaser) {
    const StoredRow& laser = weapon(901);
    using namespace weapon_col;
    const std::vector<std::pair<int, double>> prices = {
        {kXarn, kStart.xarn},           {kRubies, kStart.rubies},
        {kDiamonds, kStart.diamonds},   {kDraconic, kStart.draconic},
        {kLithium, kStart.lithium},     {kUranium, kStart.uranium},
        {kPlutonium, kStart.plutonium}, {kNuclearWaste, kStart.nuclearWaste}};
    for (const auto& [column, held] : prices) {
        EXPECT_LE(intAt(laser, column), held)
            << "Weapon_Data 901 price column " << column << ": unaffordable at start";
    }
    // Fitting installs a mining laser only into a ship of exactly its class.
    for (int id = 1; id <= 5; ++id) {
        EXPECT_EQ(textAt(laser, kClass), textAt(ship(id), ship_col::kClass))
            << "Weapon_Data 901: cannot be fitted to starting ship " << id;
    }
}

TEST_F(CareerBalance, OneFightPaysTheFirstRepair) {
    // Even the smallest loot share pays a full repair where the commander is liked.
    expectRepairPayable(kFriendlyRepair, 100, kLowestLootShare);
    // An average fight pays half a repair anywhere neutral.
    expectRepairPayable(kNeutralRepair, 50, kAverageLootShare);
}

// A new commander meets frigates armed with lasers 1-5 and missiles 32-36. The computer fires in
// one turn of four and, over its four fire modes, with about half of what it carries; the player
// can fire everything every turn. Even the weakest starting loadout, outside its laser's focus
// band, must destroy the toughest such frigate before the strongest one, always inside its focus
// bands, destroys the weakest starting ship.
TEST_F(CareerBalance, EveryStartingLoadoutOutlastsTheStrongestFirstEnemy) {
    double weakestLaser = 1e9, weakestMissile = 1e9;
    for (int id = 1; id <= 6; ++id) {
        weakestLaser = std::min(weakestLaser, averageDamage(weapon(id)));
    }
    for (int id = 31; id <= 36; ++id) {
        weakestMissile = std::min(weakestMissile, averageDamage(weapon(id)));
    }
    double playerPerRound = weakestLaser + weakestMissile;

    double strongestLaser = 0, strongestMissile = 0;
    for (int id = 1; id <= 5; ++id) {
        strongestLaser = std::max(strongestLaser, 2 * averageDamage(weapon(id)));
    }
    for (int id = 32; id <= 36; ++id) {
        strongestMissile = std::max(strongestMissile, averageDamage(weapon(id)));
    }

    double toughestEnemy = 0, weakestStart = 1e9, strongestVolley = 0;
    for (int id = 1; id <= 5; ++id) {
        toughestEnemy = std::max(toughestEnemy, totalPoints(ship(id)));
        weakestStart = std::min(weakestStart, totalPoints(ship(id)));
        strongestVolley = std::max(strongestVolley, intAt(ship(id), ship_col::kLB) * strongestLaser +
                                                        intAt(ship(id), ship_col::kMT) * strongestMissile);
    }
    double enemyPerRound = strongestVolley * 0.5 * 0.25;

    double roundsToWin = std::ceil(toughestEnemy / playerPerRound);
    double roundsToLose = std::ceil(weakestStart / enemyPerRound);
    EXPECT_LT(roundsToWin, roundsToLose) << "frigates 1-5 and weapons 1-6, 31-36: the weakest start needs "
                                         << roundsToWin << " rounds but lasts " << roundsToLose;
}

TEST_F(CareerBalance, FirstEnemiesCarryNoCripplingDamageTypes) {
    // Nanite swarms strip most of every layer and long pulses take many turns away: kept for the
    // top classes, never in the weapons a new commander meets or chooses.
    std::vector<int> early = {1, 2, 3, 4, 5, 6};
    for (int id = 31; id <= 37; ++id) {
        early.push_back(id);
    }
    for (int id : early) {
        const std::string& type = textAt(weapon(id), weapon_col::kDamageType);
        bool firstStep = type.back() == '1' && type.rfind("nanite", 0) != 0;
        EXPECT_TRUE(type == "null" || firstStep)
            << "Weapon_Data " << id << ": damage type \"" << type << "\" is too strong for a first fight";
    }
}

TEST_F(CareerBalance, EveryMissileReachesTheFarthestBattleStart) {
    for (const auto& [id, row] : weapons()) {
        if (intAt(row, weapon_col::kTypeCode) == 2) {
            EXPECT_GT(intAt(row, weapon_col::kMaxTarget), kFarthestBattleStart)
                << "Weapon_Data " << id << ": cannot hit ships a battle may start with";
        }
    }
}

}  // namespace
