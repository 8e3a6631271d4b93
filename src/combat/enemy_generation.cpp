#include "combat/enemy_generation.h"

#include <array>
#include <string>
#include <string_view>

#include "combat/battle_state.h"
#include "data/game_data.h"
#include "model/resources.h"
#include "platform/dice.h"
#include "shell/name_generator.h"

namespace {

constexpr int kFirstLaserId = 1;
constexpr int kFirstMissileId = 32;
constexpr int kFirstBombId = 103;
constexpr int kRaceCount = 7;

// The ranges the enemies of a rank title are rolled in: each id is rand() % sides + its first id.
struct RankProfile {
    std::string_view title;
    int rankSides;       // Rank_Data ids from 1; 0: always rank 1, without a roll
    int shipSides;       // Ship_Data ids from 1
    int titanShipSides;  // the ship roll against a player flying a Titan; 0: no other roll
    int laserSides;
    int missileSides;
    int bombSides;
};

constexpr std::array<RankProfile, 9> kRankProfiles = {{
    {"Private", 0, 5, 0, 5, 5, 5},
    {"Private First Class", 2, 10, 0, 10, 7, 5},
    {"Sub-Lieutenant", 3, 10, 0, 10, 11, 5},
    {"Lieutenant", 4, 10, 0, 13, 13, 8},
    {"Lieutenant-Commander", 5, 16, 0, 18, 19, 11},
    {"Commander", 6, 21, 0, 21, 24, 15},
    {"Captain", 7, 26, 0, 25, 34, 19},
    {"Commodore", 8, 35, 0, 27, 56, 11},
    {"Admiral", 9, 35, 43, 30, 70, 23},
}};

// The profile of the title; an unknown title (from a save, say) gets the lowest, so a battle always
// has a freshly built enemy for each escort it counts.
const RankProfile& profileOf(const std::string& title) {
    for (const RankProfile& profile : kRankProfiles) {
        if (profile.title == title) {
            return profile;
        }
    }
    return kRankProfiles[0];
}

// Installs between 1 and `hardpoints` weapons of the type, each id rolled just before its install.
void armWith(Enemy& enemy, int hardpoints, int sides, int firstId, const std::string& type) {
    if (hardpoints <= 0) {
        return;
    }
    const int count = platform::rand() % hardpoints + 1;
    for (int i = 0; i < count; ++i) {
        const int weaponId = platform::rand() % sides + firstId;
        enemy.installWeapon(weaponId, type);
    }
}

void generateShip(const RankProfile& profile, const Player& player, Enemy& enemy) {
    const int raceId = platform::rand() % kRaceCount + 1;
    const bool facingTitan = profile.titanShipSides > 0 && player.Class == "Titan";
    const int shipId = platform::rand() % (facingTitan ? profile.titanShipSides : profile.shipSides) + 1;
    int rankId = 1;
    if (profile.rankSides > 0) {
        rankId = platform::rand() % profile.rankSides + 1;
    }
    enemy.setUpForBattle(rankId, raceId, shipId);
    // Rail mounts and heavy weapon bays stay empty.
    armWith(enemy, enemy.LB, profile.laserSides, kFirstLaserId, "laser");
    armWith(enemy, enemy.MT, profile.missileSides, kFirstMissileId, "missile");
    armWith(enemy, enemy.BH, profile.bombSides, kFirstBombId, "bomb");
}

}  // namespace

void Enemy::setUpForBattle(int rankId, int raceId, int shipId) {
    GameData& data = characterGameData();
    data.queryTable(raceId, "Race_Data", kSelectFromMode);
    race = data.getRaceName();
    data.queryTable(rankId, "Rank_Data", kSelectFromMode);
    Rank = data.getRankNameAtCounter();
    initFromShipData(shipId);
    Name = nameGenerator().makeRandomName("Humanoid");
    for (const ResourceInfo& resource : kResources) {
        heldAmount(*this, resource.resource) = 0;
    }
    expReward = 0;
    lootShipId = shipId;
}

void rollEnemyCount(const Player& player, bool isPlanetBattle, const Planet* planet) {
    BattleState& battle = battleState();
    if (isPlanetBattle) {
        if (planet != nullptr) {
            for (const PlanetDefense& defense : planet->defenses) {
                if (defense.integrity > 0) {
                    ++battle.escortCount;
                }
            }
        }
    } else {
        battle.enemyCountRoll = platform::rand() % 1000 + 1;
        const int roll = battle.enemyCountRoll;
        if (player.CEXPLvl <= 30) {
            battle.escortCount = roll <= 600 ? 0 : roll <= 900 ? 1 : 2;
        } else if (player.CEXPLvl <= 60) {
            battle.escortCount = roll <= 300 ? 1 : roll <= 745 ? 2 : 3;
        } else {
            battle.escortCount = roll <= 150 ? 1 : roll <= 600 ? 2 : 3;
        }
    }
    battle.wingmanCount = player.countWingmen();
}

void generateEnemiesForRank(const Player& player, Enemy& opponent) {
    const RankProfile& profile = profileOf(player.Rank);
    opponent = Enemy();
    generateShip(profile, player, opponent);
    for (int escort = 0; escort < battleState().escortCount; ++escort) {
        generateShip(profile, player, opponent.escorts.emplace_back());
    }
}
