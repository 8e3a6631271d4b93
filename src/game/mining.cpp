/*
 * Runs a visit to an asteroid belt: scan, pick a target, move the ship, and mine in timed cycles.
 * One shared state carries the visit: a scan fills a list of belt positions sorted by distance,
 * targeting and moving choose from that list, and mining works on the position stored as target. A
 * negative target brings up the belt menu, any other the mining menu. Because positions are plain
 * indexes into the belt, removing an asteroid must also discard the target and the list.
 */
#include "game/mining.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "data/message_catalogue.h"
#include "model/globals.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/text_units.h"
#include "shell/menu.h"
#include "shell/ship_moves.h"

namespace {

// Outlives a single visit and is handed out by miningState(), so runMiningSession has to clear
// what belongs to the belt visited before.
MiningState state;
MenuState menuState;

constexpr int kChooseOptionMessage = 1;
constexpr int kScanFirstMessage = 2028;
constexpr int kMiningStartsMessage = 2029;
constexpr int kCountdownMessage = 2030;
constexpr int kCycleDoneMessage = 2031;
constexpr int kScanDoneMessage = 2032;
constexpr int kAsteroidExhaustedMessage = 2033;
constexpr int kBeltListMessage = 2036;
constexpr int kNothingInReachMessage = 2045;
constexpr int kMoveTargetsMessage = 2046;
constexpr int kNoMiningLaserMessage = 2049;

// Differs from -1, no target, so that targetAsteroid can tell a wish to move from it. Both are
// negative and bring the session back to the belt menu.
constexpr int kMoveTowardsAsteroid = -2;

// How often the countdown looks at the clock; a wait this short keeps the count on time without
// keeping a processor busy.
constexpr std::uint32_t kCountdownPollMs = 20;

// Rounds to the nearest second, so the value changes at the half: 1499 ms gives 1 and 1500 ms
// gives 2.
std::uint32_t currentSecond() {
    return (platform::tickCount() + 500) / 1000;
}

// True when every entry of the list names an asteroid of this belt and it covers them all, as a
// scan of this belt leaves it.
bool distanceListFits(const AsteroidBelt& belt) {
    // An empty list fits an empty belt, which is why targetAsteroid tests for emptiness
    // separately. Only size and range are compared, so a list from another belt of equal size
    // would pass. The session start clears the list for that reason.
    return state.distanceList.size() == belt.asteroids.size() &&
           std::all_of(state.distanceList.begin(), state.distanceList.end(), [&](int position) {
               return position >= 0 && static_cast<std::size_t>(position) < belt.asteroids.size();
           });
}

bool targetIsInBelt(const AsteroidBelt& belt) {
    return state.target >= 0 && static_cast<std::size_t>(state.target) < belt.asteroids.size();
}

// Ends at the prompt, and chooseTargetAsteroid reads the answer.
void showAsteroidDetails(const Asteroid& asteroid, const Player& player) {
    platform::out() << "Details for " << asteroid.AName << ": \n\n"
                    << "Distance: " << roundedDistance(player, asteroid) << "KM\n"
                    << "Size: " << asteroid.ASize << platform::kStorageUnit << '\n'
                    << "Ore Name: " << asteroid.OName << '\n'
                    << "Minable Ore: " << asteroid.OAmount << " units\n\n"
                    << "Do you wish to target this asteroid?\n"
                    << "(Y/y)es|(N/n)o\n"
                    << ">";
}

}  // namespace

// Returns the live state, not a copy, so what a caller changes here affects the running session.
MiningState& miningState() {
    return state;
}

void resetMiningState() {
    state = MiningState();
    menuState = MenuState();
}

float roundedDistance(const Ship& ship, const Asteroid& asteroid) {
    const float dx = static_cast<float>(ship.XPos) - static_cast<float>(asteroid.XPos);
    const float dy = static_cast<float>(ship.YPos) - static_cast<float>(asteroid.YPos);
    const float dz = static_cast<float>(ship.ZPos) - static_cast<float>(asteroid.ZPos);
    // Squared in double precision: in single precision the squares of a few thousand kilometres
    // already lose their last units.
    const double squared =
        static_cast<double>(dx) * dx + static_cast<double>(dy) * dy + static_cast<double>(dz) * dz;
    const float distance = static_cast<float>(std::sqrt(squared));
    // Rounds to two decimals by adding a half before the floor: 1.73205 becomes 173.205, then
    // 173.705, then 173, and returns 1.73.
    return static_cast<float>(std::floor(distance * 100 + 0.5) / 100);
}

void runMiningSession(AsteroidBelt& belt) {
    // These resets come before the laser check, so even a visit that ends there leaves no target
    // or list from an earlier belt.
    state.leave = false;
    state.target = -1;
    state.distanceList.clear();
    int cycleLength = 0;
    int maxTargetingDistance = 0;
    float orePerCycle = 0.0f;
    // The three values are filled in by the call and used only when it succeeds. They are read
    // once, so the whole session works with the laser figures found on entry.
    if (!g_player.getMiningLaserStats(cycleLength, maxTargetingDistance, orePerCycle)) {
        printMessage(kNoMiningLaserMessage);
        return;
    }
    state.cycleLength = cycleLength;
    state.maxTargetingDistance = maxTargetingDistance;
    state.orePerCycle = orePerCycle;
    showMiningLaserStats(cycleLength, maxTargetingDistance, orePerCycle);

    while (!state.leave) {
        // Tested anew on each pass, so a target set by the belt menu leads to the mining menu
        // next, and an exhausted asteroid leads back.
        if (state.target < 0) {
            switch (showBeltMenu()) {
                case 1:
                    scanAsteroids(belt);
                    break;
                case 2:
                    targetAsteroid(belt);
                    break;
                case 3:
                    moveToAsteroid(belt);
                    break;
                default:
                    state.leave = true;
                    break;
            }
        } else if (showMiningMenu() == 1) {
            mineTargetedAsteroid(belt);
        } else {
            // Stopping gives up the target but keeps the distance list, so another asteroid can be
            // chosen without a new scan.
            state.target = -1;
        }
    }
}

void showMiningLaserStats(int cycleLength, int maxTargetingDistance, float orePerCycle) {
    platform::out() << "Detected mining laser statistics: \n"
                    << "Mining cycle length: " << cycleLength << " seconds\n"
                    << "Maximum targeting distance: " << maxTargetingDistance << "KM\n"
                    << "Ore mined per cycle: " << orePerCycle << '\n';
    pauseAndClearScreen(true);
}

int showBeltMenu() {
    printMessage(kChooseOptionMessage);
    platform::out() << "1) Scan nearby asteroids\n"
                    << "2) Target an asteroid\n"
                    << "3) Move the ship\n"
                    << "4) Leave asteroid belt\n"
                    << ">";
    return readMenuChoice(menuState, 1, 4, 1, 2);
}

int showMiningMenu() {
    printMessage(kChooseOptionMessage);
    platform::out() << "1) Mine targeted asteroid\n"
                    << "2) Stop mining targeted asteroid\n"
                    << ">";
    return readMenuChoice(menuState, 1, 2, 1, 2);
}

void scanAsteroids(AsteroidBelt& belt) {
    state.distanceList.clear();
    std::vector<float> distances;
    for (std::size_t position = 0; position < belt.asteroids.size(); ++position) {
        // The list holds belt positions, and distances is indexed by position as well, so it stays
        // valid while the list is being sorted. Distances of 30, 10 and 20 give the list 1, 2, 0.
        state.distanceList.push_back(static_cast<int>(position));
        distances.push_back(roundedDistance(g_player, belt.asteroids[position]));
    }
    // Asteroids at the same distance keep their belt order.
    std::stable_sort(state.distanceList.begin(), state.distanceList.end(),
                     [&](int first, int second) { return distances[first] < distances[second]; });
    printMessage(kScanDoneMessage);
    pauseAndClearScreen(true);
}

void targetAsteroid(AsteroidBelt& belt) {
    // Without a usable list the scan is made at once, but no target is chosen. The player returns
    // to the belt menu and picks targeting again.
    if (state.distanceList.empty() || !distanceListFits(belt)) {
        printMessage(kScanFirstMessage);
        scanAsteroids(belt);
        return;
    }
    state.target =
        chooseTargetAsteroid(belt.asteroids, state.distanceList, g_player, state.maxTargetingDistance);
    if (state.target == kMoveTowardsAsteroid) {
        moveToAsteroid(belt);
    }
}

// Returns a position in the belt, not a list entry. With the list 1, 2, 0, typing 1 returns
// position 1. The list entries index the asteroids unchecked, so the caller must have verified
// them.
int chooseTargetAsteroid(std::vector<Asteroid> asteroids, std::vector<int> distanceList, const Player& player,
                         int maxTargetingDistance) {
    std::ostream& out = platform::out();
    const int listLength = static_cast<int>(distanceList.size());
    while (true) {
        printMessage(kChooseOptionMessage);
        out << "Or enter a value of -1 to choose from asteroids currently outside of your maximum target "
               "distance.\n\n";
        bool anyListed = false;
        for (int entry = 0; entry < listLength; ++entry) {
            const Asteroid& asteroid = asteroids[distanceList[entry]];
            // Distances are measured now, while the order is that of the last scan. After a move
            // the printed numbers can therefore have gaps, such as 1 and 3. The rounded value is
            // compared, so 50.004 counts as within 50.
            if (roundedDistance(player, asteroid) <= static_cast<float>(maxTargetingDistance)) {
                out << entry + 1 << ") " << asteroid.AName << '\n';
                anyListed = true;
            }
        }
        // Leaves before any input is read, and targetAsteroid goes on to the move menu.
        if (!anyListed) {
            printMessage(kNothingInReachMessage);
            return kMoveTowardsAsteroid;
        }
        out << ">";
        const int choice = readMenuChoice(
            menuState,
            [listLength](int number) { return number == -1 || (number >= 1 && number <= listLength); }, 1, 2);
        if (choice == -1) {
            return kMoveTowardsAsteroid;
        }
        platform::clearScreen();
        // Any entry of the list may be taken, even one beyond the lasers' reach that was not listed.
        const int position = distanceList[choice - 1];
        showAsteroidDetails(asteroids[position], player);
        // A refusal starts the loop again with a fresh list, so the player can look at several
        // asteroids before settling on one.
        if (readYesNo(menuState)) {
            return position;
        }
    }
}

void moveToAsteroid(AsteroidBelt& belt) {
    // A list that no longer matches the belt is emptied rather than rebuilt. The move menu then
    // has no entries and only 0 is left to choose.
    if (!distanceListFits(belt)) {
        state.distanceList.clear();
    }
    // The result is an entry of the list, so it goes through distanceList to reach the asteroid.
    // Using it directly on the belt would steer to the wrong one.
    const int entry = chooseMoveTarget(state.distanceList, belt.asteroids, g_player);
    if (entry >= 0) {
        moveShipInBelt(belt.asteroids[state.distanceList[entry]]);
    }
}

int chooseMoveTarget(std::vector<int> distanceList, std::vector<Asteroid> asteroids, const Player& player) {
    std::ostream& out = platform::out();
    printMessage(kMoveTargetsMessage);
    out << fetchMessage(kBeltListMessage) << "\n\n";
    const int listLength = static_cast<int>(distanceList.size());
    for (int entry = 0; entry < listLength; ++entry) {
        const Asteroid& asteroid = asteroids[distanceList[entry]];
        out << entry + 1 << ") " << asteroid.AName << " " << roundedDistance(player, asteroid) << "KM"
            << " (X:" << asteroid.XPos << ", Y:" << asteroid.YPos << ", Z:" << asteroid.ZPos << ")\n";
    }
    out << ">";
    const int choice = readMenuChoice(menuState, 0, listLength, 0, 2);
    // Turns the printed number into an entry counted from zero. A 0 becomes -1, which
    // moveToAsteroid takes as no move.
    return choice - 1;
}

void moveShipInBelt(Asteroid asteroid) {
    // Captures the local asteroid by reference, so the callback may be used only while this
    // function runs.
    const auto positions = [&] { showPositionsInBelt(asteroid); };
    steerShip(g_player, positions, chooseMoveDirectionInBelt);
}

int chooseMoveDirectionInBelt(int kilometresLeft) {
    printMoveDirections(kilometresLeft);
    platform::out() << kStopMovingChoice << ") Return to menu\n> ";
    return readMenuChoice(menuState, 1, kStopMovingChoice, kStopMovingChoice, 2);
}

void showPositionsInBelt(const Asteroid& asteroid) {
    printPositions(g_player, asteroid, roundedDistance(g_player, asteroid));
}

void mineTargetedAsteroid(AsteroidBelt& belt) {
    std::ostream& out = platform::out();
    platform::clearScreen();
    printMessage(kMiningStartsMessage);
    // A cycle of 3 seconds starts at 3000 and shows 3, 2 and 1. A length of zero skips the loop
    // and collects at once.
    state.countdownMs = state.cycleLength * 1000;
    state.lastSecond = currentSecond();
    printMessage(kCountdownMessage);
    while (state.countdownMs > 0) {
        // The flush is needed because no line break follows. Otherwise the count could sit in the
        // buffer while the loop sleeps.
        out << (state.countdownMs + 500) / 1000 << " seconds" << std::flush;
        std::uint32_t second = currentSecond();
        // Waits for the second to change, not for 1000 ms to pass, so the first count can be
        // shorter than the others.
        while (second == state.lastSecond) {
            platform::sleepMs(kCountdownPollMs);
            second = currentSecond();
        }
        // Takes off one second for each change seen, even if the clock moved on by more than one
        // meanwhile.
        state.countdownMs -= 1000;
        state.lastSecond = second;
        // The next count overwrites this one on the same line.
        out << " \r" << std::flush;
    }
    printMessage(kCycleDoneMessage);
    collectOre(belt);
}

void collectOre(AsteroidBelt& belt) {
    if (!targetIsInBelt(belt)) {
        state.target = -1;
        return;
    }
    Asteroid& asteroid = belt.asteroids[state.target];
    // Equality counts as exhausted, so an asteroid holding exactly one cycle's ore is removed
    // instead of staying with nothing left.
    if (state.orePerCycle >= asteroid.OAmount) {
        // Must run before the erase, since it reads the ore id through state.target. Afterwards
        // that position would hold the next asteroid or lie past the end, and the asteroid
        // reference above would be invalid too.
        storeMinedOre(belt);
        belt.asteroids.erase(belt.asteroids.begin() + state.target);
        // The positions behind the asteroid moved up: the next targeting scans afresh.
        state.distanceList.clear();
        printMessage(kAsteroidExhaustedMessage);
        // Without this the old position would silently make the following asteroid the target.
        state.target = -1;
    } else {
        // The target stays set here, so the mining menu comes up again for the same asteroid.
        asteroid.adjustOAmount(state.orePerCycle, "sub");
        storeMinedOre(belt);
    }
}

void storeMinedOre(AsteroidBelt& belt) {
    // Checks the target itself because it can be called without going through collectOre. An
    // invalid target stores nothing.
    if (!targetIsInBelt(belt)) {
        return;
    }
    const Asteroid& asteroid = belt.asteroids[state.target];
    g_player.storeInCargo(asteroid.AOID, static_cast<int>(state.orePerCycle), true, "Ore");
}
