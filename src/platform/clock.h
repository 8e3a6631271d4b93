// Time as the game sees it: a millisecond tick count (mining cycles) and sleeps (reward pacing).
// Tests replace both with a fake clock and sleeps that return at once.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds since an arbitrary start, wrapping like a 32-bit tick counter.
std::uint32_t tickCount();

void sleepMs(std::uint32_t milliseconds);

// Test seams.
void setTickSource(std::function<std::uint32_t()> source);
void setSleeper(std::function<void(std::uint32_t)> sleeper);
void useRealClock();

}  // namespace platform
