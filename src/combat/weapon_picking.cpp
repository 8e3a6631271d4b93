/*
 * Decides which weapons go into spread 9 for the next firing. Each picker empties that spread,
 * makes it current and fills it from lists of the installed weapons, whole or by rolls, or with
 * the one entry it is given. The lists are copies, so taking a weapon out of one prevents a second
 * pick and leaves the hardpoints alone. The ship's use counts set how many picks are rolled, but
 * the rolled picks take only what the lists hold, so they can bring less than that number.
 */
#include "combat/weapon_picking.h"

#include <array>
#include <cstddef>

#include "data/message_catalogue.h"
#include "model/hardpoint_lists.h"
#include "platform/dice.h"

namespace {

constexpr int kNoBombsMessage = 2021;

// The kinds a volley against a ship draws from, in the order of the computer's bands.
constexpr std::array<WeaponKind, 4> kBeamKinds = {kLaserKind, kMissileKind, kRailKind, kHeavyKind};

// Spread 9 emptied and made the spread that fires.
void startFireList(Ship& ship) {
    ship.clearSpread(kFireListSpread);
    ship.currentSpread = kFireListSpread;
}

void take(Ship& ship, const SpreadEntry& entry) {
    ship.fireList.push_back(entry);
}

// Takes the first weapon left in `pool`; false when none is left.
bool takeFirst(Ship& ship, std::vector<SpreadEntry>& pool) {
    if (pool.empty()) {
        return false;
    }
    take(ship, pool.front());
    pool.erase(pool.begin());
    return true;
}

// The largest number of picks or tries the computer may roll; callers must turn away 0 before
// using it as a divisor. Bombs are counted apart, in `UBH`.
int beamWeaponsInUse(const Ship& ship) {
    return ship.ULB + ship.UMT + ship.URM + ship.UHWB;
}

}  // namespace

std::vector<SpreadEntry> installedWeapons(const Ship& ship, WeaponKind kind) {
    std::vector<SpreadEntry> entries;
    visitHardpointList(ship, kind, [&entries](const HardpointKindInfo&, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].hasWeapon()) {
                // The index counts empty hardpoints too: with weapons at 0 and 2 and nothing at 1,
                // the entries are 0 and 2, so they still fit the list when looked up.
                entries.emplace_back(static_cast<int>(i), list[i].type);
            }
        }
    });
    return entries;
}

const Hardpoint* hardpointOf(const Ship& ship, const SpreadEntry& entry) {
    const HardpointKindInfo* kind = hardpointKindOfType(entry.weaponType);
    if (kind == nullptr) {
        return nullptr;
    }
    const Hardpoint* found = nullptr;
    visitHardpointList(ship, kind->kind, [&](const HardpointKindInfo&, const auto& list) {
        if (entry.hardpointNumber >= 0 && static_cast<std::size_t>(entry.hardpointNumber) < list.size()) {
            found = &list[static_cast<std::size_t>(entry.hardpointNumber)];
        }
    });
    return found;
}

// --- The player's picks ---

void selectAllWeapons(Ship& ship, bool bombs) {
    startFireList(ship);
    if (bombs) {
        for (const SpreadEntry& bomb : installedWeapons(ship, kBombKind)) {
            take(ship, bomb);
        }
        return;
    }
    std::array<std::vector<SpreadEntry>, kBeamKinds.size()> pools;
    std::size_t left = 0;
    for (std::size_t k = 0; k < kBeamKinds.size(); ++k) {
        pools[k] = installedWeapons(ship, kBeamKinds[k]);
        left += pools[k].size();
    }
    // A roll for an empty kind takes nothing and is made again; the count of weapons left ends the
    // loop. With two lasers and one rail gun, a roll of 1 is wasted, 2 takes the rail gun and 0
    // takes a laser.
    while (left > 0) {
        const int kind = platform::rand() % 4;
        if (takeFirst(ship, pools[static_cast<std::size_t>(kind)])) {
            --left;
        }
    }
}

void selectSingleWeapon(Ship& ship, int hardpointNumber, const std::string& type) {
    startFireList(ship);
    take(ship, SpreadEntry(hardpointNumber, type));
}

void setWeaponTypeName(Ship& ship, int typeNumber) {
    bool known = false;
    visitHardpointList(ship, typeNumber, [&](const HardpointKindInfo& info, const auto&) {
        ship.weaponTypeScratch = std::string(info.type);
        known = true;
    });
    startFireList(ship);
    // The cast is made only for a number the visit recognised; another number leaves the old text
    // in `weaponTypeScratch` and an empty fire list.
    if (known) {
        for (const SpreadEntry& weapon : installedWeapons(ship, static_cast<WeaponKind>(typeNumber))) {
            take(ship, weapon);
        }
    }
}

// --- A computer-controlled ship's picks ---

void chooseAISpread(Ship& ship) {
    startFireList(ship);
    const int inUse = beamWeaponsInUse(ship);
    if (inUse <= 0) {
        return;
    }
    std::array<std::vector<SpreadEntry>, kBeamKinds.size()> pools;
    for (std::size_t k = 0; k < kBeamKinds.size(); ++k) {
        pools[k] = installedWeapons(ship, kBeamKinds[k]);
    }
    const int count = platform::rand() % inUse + 1;
    for (int pick = 0; pick < count; ++pick) {
        // Bands of 1-24, 25-49, 50-74 and 75-100; a kind used up passes the roll to the next band.
        const int roll = platform::rand() % 100 + 1;
        std::size_t band = roll <= 24 ? 0 : roll <= 49 ? 1 : roll <= 74 ? 2 : 3;
        // A roll of 30 starts with the missiles, then tries rails and heavies. When those are used
        // up as well the pick is spent for nothing, even if lasers remain.
        while (band < pools.size() && !takeFirst(ship, pools[band])) {
            ++band;
        }
    }
}

void chooseAIBombSpread(Ship& ship) {
    if (ship.UBH <= 0) {
        printMessage(kNoBombsMessage);
        // Nothing fires after the notice, rather than what spread 9 held from an earlier turn.
        startFireList(ship);
        return;
    }
    startFireList(ship);
    std::vector<SpreadEntry> bombs = installedWeapons(ship, kBombKind);
    // From 1 to `UBH`; the loop also stops when fewer bombs are installed, which keeps its divisor
    // from being 0.
    const int count = platform::rand() % ship.UBH + 1;
    for (int taken = 0; taken < count && !bombs.empty(); ++taken) {
        const int pick = platform::rand() % static_cast<int>(bombs.size());
        take(ship, bombs[static_cast<std::size_t>(pick)]);
        bombs.erase(bombs.begin() + pick);
    }
}

void chooseAIWeaponSystem(Ship& ship) {
    startFireList(ship);
    std::array<std::vector<SpreadEntry>, 2> kinds = {installedWeapons(ship, kLaserKind),
                                                     installedWeapons(ship, kMissileKind)};
    std::array<bool, 2> unavailable = {false, false};
    // A kind counts as unavailable only once it has been rolled and found empty. With missiles
    // alone, the rolls 0, 0, 1 pass over the lasers twice and then take every missile; with
    // neither, the loop ends after both have come up.
    while (!(unavailable[0] && unavailable[1])) {
        const std::size_t kind = static_cast<std::size_t>(platform::rand() % 2);
        if (kinds[kind].empty()) {
            unavailable[kind] = true;
            continue;
        }
        for (const SpreadEntry& weapon : kinds[kind]) {
            take(ship, weapon);
        }
        return;
    }
}

void chooseAISingleWeapon(Ship& ship) {
    startFireList(ship);
    const int inUse = beamWeaponsInUse(ship);
    if (inUse <= 0) {
        return;
    }
    std::vector<SpreadEntry> lasers = installedWeapons(ship, kLaserKind);
    std::vector<SpreadEntry> missiles = installedWeapons(ship, kMissileKind);
    const int tries = platform::rand() % inUse + 1;
    for (int attempt = 0; attempt < tries; ++attempt) {
        // 1-24 asks for the first laser, 25-49 (or a laser that is not there) for the first missile.
        const int roll = platform::rand() % 49 + 1;
        // A roll of 10 without lasers falls through to the missiles, but 40 without missiles does
        // not turn to the lasers and costs a try. Rails and heavies add tries though they are not
        // picked here.
        if ((roll <= 24 && takeFirst(ship, lasers)) || takeFirst(ship, missiles)) {
            return;
        }
    }
}

void chooseAIBombSystem(Ship& ship) {
    selectAllWeapons(ship, true);
}

void chooseAISingleBomb(Ship& ship) {
    startFireList(ship);
    if (ship.UBH <= 0) {
        return;
    }
    const std::vector<SpreadEntry> bombs = installedWeapons(ship, kBombKind);
    // With `UBH` at 3 and two bombs installed, 1 and 2 take a bomb and 3 takes none.
    const int k = platform::rand() % ship.UBH + 1;
    // A count above the bombs really installed names no bomb.
    if (static_cast<std::size_t>(k) <= bombs.size()) {
        take(ship, bombs[static_cast<std::size_t>(k - 1)]);
    }
}
