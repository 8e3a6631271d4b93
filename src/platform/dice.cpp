#include "platform/dice.h"

#include <deque>

namespace platform {
namespace {

// The generator starts from seed 1 until the game seeds it, like the runtime it stands in for.
constexpr std::uint32_t kStartSeed = 1;

std::uint32_t generatorState = kStartSeed;
std::deque<int> scripted;

}  // namespace

int rand() {
    if (!scripted.empty()) {
        const int roll = scripted.front();
        scripted.pop_front();
        return roll;
    }
    generatorState = generatorState * 214013u + 2531011u;
    return static_cast<int>((generatorState >> 16) & 0x7FFFu);
}

void srand(std::uint32_t seed) {
    generatorState = seed;
}

void scriptRolls(const std::vector<int>& rolls) {
    scripted.insert(scripted.end(), rolls.begin(), rolls.end());
}

void resetDice() {
    generatorState = kStartSeed;
    scripted.clear();
}

std::size_t scriptedRollsLeft() {
    return scripted.size();
}

}  // namespace platform
