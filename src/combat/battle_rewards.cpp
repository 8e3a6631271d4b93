/*
 * Turns the outcome of a battle into pay for the player. Each defeated or surrendered enemy has
 * its cargo rolled by class, and shares of it are summed in the shared battle state; a planet adds
 * its plunder and the value of its destroyed defenses. The totals are then shown, added to the
 * player and cleared, in that order, because the screen works out the new values from what the
 * player holds before the payment.
 */
#include "combat/battle_rewards.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "data/game_data.h"
#include "model/adjust.h"
#include "model/resources.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"

namespace {

constexpr std::uint32_t kLinePauseMs = 650;
constexpr std::uint32_t kExperiencePauseMs = 850;

// A roll of `first` to `last`; 0, without a roll, for a class that has no such candidate.
struct CandidateRange {
    int first;
    int last;
};

// The ship classes a kill counts for, with the kill counter and the reward screen's label, and the
// loot candidates each class carries.
struct ShipClassLoot {
    std::string_view shipClass;
    int Player::*kills;
    const char* killLabel;
    CandidateRange platinum, lithium, nuclearWaste, experience;
};
// A row's position is also the index of its class in the battle's kill counts, so both must keep
// the same order. A range of {0, 0} means the class has no such candidate.
constexpr std::array<ShipClassLoot, kKillClassCount> kShipClasses = {{
    {"Frigate", &Player::FKills, "Frigate Kills: ", {0, 0}, {45, 120}, {0, 0}, {80, 460}},
    {"Destroyer", &Player::DKills, "Destroyer Kills: ", {0, 0}, {260, 480}, {8, 25}, {120, 525}},
    {"Cruiser", &Player::CKills, "Cruiser Kills: ", {0, 0}, {345, 590}, {19, 36}, {245, 780}},
    {"Battle Cruiser", &Player::BCKills, "Battlecruiser Kills: ", {1, 3}, {490, 680}, {34, 75}, {470, 989}},
    {"Battleship", &Player::BKills, "Battleship Kills: ", {1, 5}, {690, 800}, {58, 120}, {525, 1020}},
    {"Mothership", &Player::MKills, "Mothership Kills: ", {1, 6}, {745, 932}, {70, 145}, {635, 1345}},
    {"Titan", &Player::TKills, "Titan Kills: ", {1, 12}, {980, 1350}, {95, 988}, {1025, 4560}},
}};

// The class of that exact text, or nullptr.
const ShipClassLoot* shipClassOf(const std::string& shipClass) {
    // The match is exact, including case and spaces: "Battle Cruiser" is found, while the label's
    // spelling "Battlecruiser" is not.
    for (const ShipClassLoot& loot : kShipClasses) {
        if (loot.shipClass == shipClass) {
            return &loot;
        }
    }
    return nullptr;
}

int rollCandidate(const CandidateRange& range) {
    // The formula below would give 0 for {0, 0} as well, but it would use up a roll and shift all
    // later ones.
    if (range.last == 0) {
        return 0;
    }
    // Both ends are included: {45, 120} gives rand() % 76 + 45, so 45 to 120.
    return platform::rand() % (range.last - range.first + 1) + range.first;
}

// All, 15 % or 25 % of the amount, by a d100 the enemy keeps.
int lootShare(Enemy& enemy, int amount) {
    // A roll of 1 to 40 gives everything, 41 to 75 gives 15 % and 76 to 100 gives 25 %, with
    // fractions cut off. An amount of 90 therefore yields 90, 13 or 22. Each call overwrites
    // `lootRoll`.
    enemy.lootRoll = platform::rand() % 100 + 1;
    if (enemy.lootRoll <= 40) {
        return amount;
    }
    return static_cast<int>(amount * (enemy.lootRoll <= 75 ? 0.15 : 0.25));
}

// The nine loot rolls, in the order of the resource table.
constexpr std::array<int (Enemy::*)(), kResourceCount> kResourceLootRolls = {
    &Enemy::rollXarnLoot,     &Enemy::rollRubiesLoot,    &Enemy::rollDiamondsLoot,
    &Enemy::rollDraconicLoot, &Enemy::rollLithiumLoot,   &Enemy::rollPlatinumLoot,
    &Enemy::rollUraniumLoot,  &Enemy::rollPlutoniumLoot, &Enemy::rollNuclearWasteLoot,
};

// One defeated enemy's loot into the totals, its resources `resourceTimes` over.
void collectLoot(Enemy& enemy, int resourceTimes) {
    RewardTotals& totals = battleState().rewardTotals;
    // Must come before the shares, which are taken from the amounts and the experience it sets.
    enemy.rollCargoByClass();
    for (std::size_t r = 0; r < kResourceCount; ++r) {
        const int share = (enemy.*kResourceLootRolls[r])();
        // `r` indexes the loot rolls and the totals alike, so the order of the roll table decides
        // which resource is credited.
        totals.resources[r] += resourceTimes * share;
    }
    // Experience is added once, even when the resources count twice.
    totals.experience += enemy.rollExpLoot();
}

void collectFrom(Enemy& enemy) {
    // Hull is tested first, so a destroyed ship counts as a kill even if its status says it
    // surrendered. A ship that is neither destroyed nor surrendered adds nothing.
    if (enemy.HPoints <= 0) {
        collectLoot(enemy, 1);
        if (const ShipClassLoot* loot = shipClassOf(enemy.Class)) {
            // The distance from the start of the table is the row's index, 2 for a Cruiser. A
            // class that is not in the table still gives loot but raises no counter.
            ++battleState().classKills[static_cast<std::size_t>(loot - kShipClasses.data())];
        }
    } else if (enemy.battleStatus == "Surrendered") {
        // A ship that gave itself up hands over twice its cargo, and is no kill.
        collectLoot(enemy, 2);
    }
}

// The totals (and kill counts, after a ship battle) added to the player; the experience last,
// which raises the level by one at most.
void payOut(Player& player, bool withKills) {
    const BattleState& battle = battleState();
    for (const ResourceInfo& resource : kResources) {
        applyAdjustment(heldAmount(player, resource.resource),
                        battle.rewardTotals.resources[static_cast<std::size_t>(resource.resource)], "add");
    }
    if (withKills) {
        for (std::size_t k = 0; k < kKillClassCount; ++k) {
            applyAdjustment(player.*kShipClasses[k].kills, battle.classKills[k], "add");
        }
    }
    player.adjustCEXP(battle.rewardTotals.experience, "add");
    // `battle` refers to the shared state itself, so the clearing has to wait until everything has
    // been paid. It also keeps the same totals from being paid a second time.
    resetRewardTotals();
}

void printRewardLine(std::string_view label, int current, int added, std::uint32_t pauseMs) {
    // The new value is the one the payment gives, which stops at the int limit.
    platform::out() << label << current << " -> " << sumWithinLimits(current, added) << "(+" << added
                    << ")\n";
    platform::sleepMs(pauseMs);
}

}  // namespace

// --- The loot of one enemy ---

void Enemy::rollCargoByClass() {
    GameData& data = characterGameData();
    data.queryTable(lootShipId, "Ship_Data", kSelectFromMode);
    for (const ResourceInfo& resource : kResources) {
        // Resources with a ship price take their amount from the ship's data row, or 0 if the
        // query found none. Those without one keep what the enemy already holds.
        if (resource.shipPrice != nullptr) {
            heldAmount(*this, resource.resource) =
                data.shipDataRows.empty() ? 0 : priceIn(data.shipDataRows.front(), resource.shipPrice);
        }
    }
    // This d150 decides which candidates replace the amounts just loaded: none up to 25, lithium
    // to 50, nuclear waste to 75, both to 145, and platinum as well from 146. A Titan that rolls
    // 100 carries 980 to 1350 lithium and 95 to 988 nuclear waste, and its platinum stays as
    // loaded.
    lootRoll = platform::rand() % 150 + 1;
    // For a class outside the table the four candidates keep their earlier values.
    if (const ShipClassLoot* loot = shipClassOf(Class)) {
        lootPlatinum = rollCandidate(loot->platinum);
        lootLithium = rollCandidate(loot->lithium);
        lootNuclearWaste = rollCandidate(loot->nuclearWaste);
        lootExperience = rollCandidate(loot->experience);
    }
    if (lootRoll >= 26 && lootRoll <= 50) {
        Lithium = lootLithium;
    } else if (lootRoll >= 51 && lootRoll <= 75) {
        Nuclear_Waste = lootNuclearWaste;
    } else if (lootRoll >= 76 && lootRoll <= 145) {
        Lithium = lootLithium;
        Nuclear_Waste = lootNuclearWaste;
    } else if (lootRoll >= 146) {
        Platinum = lootPlatinum;
        Lithium = lootLithium;
        Nuclear_Waste = lootNuclearWaste;
    }
    expReward = lootExperience;
}

// Every resource makes its own d100 roll, so one ship can give up all of one cargo and only 15 %
// of another.
int Enemy::rollXarnLoot() {
    return lootShare(*this, Xarn);
}
int Enemy::rollRubiesLoot() {
    return lootShare(*this, Rubies);
}
int Enemy::rollDiamondsLoot() {
    return lootShare(*this, Diamonds);
}
int Enemy::rollDraconicLoot() {
    return lootShare(*this, Draconic);
}
int Enemy::rollLithiumLoot() {
    return lootShare(*this, Lithium);
}
int Enemy::rollPlatinumLoot() {
    return lootShare(*this, Platinum);
}
int Enemy::rollUraniumLoot() {
    return lootShare(*this, Uranium);
}
int Enemy::rollPlutoniumLoot() {
    return lootShare(*this, Plutonium);
}
int Enemy::rollNuclearWasteLoot() {
    return lootShare(*this, Nuclear_Waste);
}
int Enemy::rollExpLoot() {
    return lootShare(*this, expReward);
}

// --- The payments ---

bool rewardsEarned(const Player& player) {
    // Any one of the three costs the player the rewards: a retreat, a surrender or a capture.
    return !battleState().retreated && player.battleStatus != "Surrendered" &&
           player.battleStatus != "Captured";
}

void grantShipBattleRewards(Player& player, Enemy& opponent) {
    if (!rewardsEarned(player)) {
        platform::out() << "No rewards\n";
        pauseAndClearScreen(true);
        return;
    }
    collectFrom(opponent);
    // Escorts are judged one by one, so a destroyed escort pays even if the others got away.
    for (int i = 0; i < escortsInBattle(opponent); ++i) {
        collectFrom(opponent.escorts[static_cast<std::size_t>(i)]);
    }
    const BattleState& battle = battleState();
    // Has to precede the payment, which changes the player's current values and empties the totals
    // this screen reads.
    showRewards(player, battle.rewardTotals, battle.classKills, false);
    payOut(player, true);
}

void grantPlanetBattleRewards(Player& player, const Planet& planet) {
    BattleState& battle = battleState();
    // A planet emptied in an earlier battle has nothing left to pay, however often it is attacked.
    if (rewardsEarned(player) && battle.planetPopulatedAtStart) {
        for (const PlanetDefense& defense : planet.defenses) {
            if (defense.integrity <= 0) {
                // Only destroyed defenses pay, and their values add to the experience, while the
                // plunder below replaces the resource totals outright.
                battle.rewardTotals.experience += defense.rewardValue;
            }
        }
        battle.rewardTotals.resources = planet.rollPlunder();
    }
    // The screen appears even when nothing was earned, with the totals as they stand; a ship
    // battle without rewards prints one line instead.
    showRewards(player, battle.rewardTotals, battle.classKills, true);
    payOut(player, false);
}

void resetRewardTotals() {
    BattleState& battle = battleState();
    // Totals and kill counts are cleared together, since the next battle adds to both.
    battle.rewardTotals = RewardTotals();
    battle.classKills.fill(0);
}

void showRewards(const Player& player, const RewardTotals& totals,
                 const std::array<int, kKillClassCount>& classKills, bool planetBattle) {
    std::ostream& out = platform::out();
    out << "Reward Name:\tCurrent Value\t-> New Value (Added Value)\n";
    platform::sleepMs(kLinePauseMs);
    for (const ResourceInfo& resource : kResources) {
        printRewardLine(std::string(resource.name) + ": ", heldAmount(player, resource.resource),
                        totals.resources[static_cast<std::size_t>(resource.resource)], kLinePauseMs);
    }
    printRewardLine("Combat EXP: ", player.CEXP, totals.experience, kExperiencePauseMs);
    // Kill lines belong to ship battles only, matching the payment, which leaves the counters
    // alone after a planet battle. Each class gets its line even if nothing was added.
    if (!planetBattle) {
        for (std::size_t k = 0; k < kKillClassCount; ++k) {
            printRewardLine(kShipClasses[k].killLabel, player.*kShipClasses[k].kills, classKills[k],
                            kLinePauseMs);
        }
        out << '\n';
    }
    pauseAndClearScreen(true);
}
