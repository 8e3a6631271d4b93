// The game's random numbers: a 15-bit linear congruential generator (values 0 to 32767) that the
// dice formulas are tuned for. Roll once per statement so the order of rolls is always defined.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kRandMax = 32767;

// Next value in 0..kRandMax: the next scripted roll if a test queued any, otherwise the generator.
int rand();

void srand(std::uint32_t seed);

// Test seams: queue exact values for the next rolls (each taken once, then the generator resumes),
// and bring the generator back to its start-up state with nothing queued.
void scriptRolls(const std::vector<int>& rolls);
void resetDice();

// How many scripted rolls are still queued (lets a test check that code rolled what it expected).
std::size_t scriptedRollsLeft();

}  // namespace platform
