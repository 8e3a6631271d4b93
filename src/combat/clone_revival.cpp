/*
 * Decides whether a fallen player goes on: the stations' storages are searched for a clone, one
 * unit of it is used up, and experience is taken off, possibly with a level. The search result
 * travels through the player's clone fields, which the revival then receives as arguments.
 */
#include "combat/clone_revival.h"

#include <cstddef>
#include <ostream>

#include "model/adjust.h"
#include "platform/console.h"

namespace {

// The share of the experience waking in a clone of grade 1, 2 or 3 costs.
constexpr double kClonePenalty[] = {0.12, 0.10, 0.07};

bool isClone(const StoredItem& item) {
    return !item.isShip && (item.IType == "Clone" || item.IType == "Equipment") &&
           item.IID >= kFirstCloneId && item.IID <= kLastCloneId;
}

}  // namespace

bool checkPlayerDeath(Player& player, GameWorld& world) {
    // The hull is not tested here, so call this only once the player has fallen. A failed search
    // leaves the clone fields as they were.
    if (!findStoredClone(world, player.cloneStationIndex, player.cloneStorageIndex, player.cloneGrade)) {
        platform::out() << "Your ship has been destroyed and your body lost to the sea of stars.\n"
                        << "Gameover...\n";
        return true;
    }
    world.reviveWithClone(player, player.cloneStationIndex, player.cloneStorageIndex, player.cloneGrade);
    return false;
}

bool findStoredClone(const GameWorld& world, int& stationIndex, int& storageIndex, int& grade) {
    for (std::size_t s = 0; s < world.stations.size(); ++s) {
        const std::vector<StoredItem>& storage = world.stations[s].storage;
        for (std::size_t i = 0; i < storage.size(); ++i) {
            if (isClone(storage[i])) {
                stationIndex = static_cast<int>(s);
                storageIndex = static_cast<int>(i);
                grade = storage[i].IID - kFirstCloneId + 1;
                return true;
            }
        }
    }
    return false;
}

void GameWorld::reviveWithClone(Player& player, int stationIndex, int storageIndex, int grade) {
    if (stationIndex < 0 || static_cast<std::size_t>(stationIndex) >= stations.size()) {
        return;
    }
    stations[static_cast<std::size_t>(stationIndex)].removeStoredUnits(storageIndex, 1);
    // Guards the penalty table's index; the unit has already been taken from storage by then.
    if (grade < 1 || grade > 3) {
        return;
    }
    // The experience at which the current level was reached.
    revivalLevelThreshold = experienceForLevel(differenceWithinLimits(player.CEXPLvl, 1));
    // The fraction is dropped: 1010 experience at grade 1 costs 121, not 121.2.
    const int penalty = static_cast<int>(player.CEXP * kClonePenalty[grade - 1]);
    player.adjustCEXP(penalty, "sub");
    // At level 1 there is no level below to fall back to.
    if (player.CEXPLvl > 1 && revivalLevelThreshold > player.CEXP) {
        --player.CEXPLvl;
        player.CEXPTNL = revivalLevelThreshold;
    }
}
