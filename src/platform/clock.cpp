/*
 * Forwards tick counts and sleeps to two replaceable function objects, which start out as the
 * steady clock and a real thread sleep.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

std::uint32_t realTickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the count returns to 0 after 4294967295 ms, about 49.7
    // days; unsigned subtraction still spans one wrap.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void realSleep(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::function<std::uint32_t()> tickSource = realTickCount;
std::function<void(std::uint32_t)> sleeper = realSleep;

}  // namespace

std::uint32_t tickCount() {
    return tickSource();
}

void sleepMs(std::uint32_t milliseconds) {
    sleeper(milliseconds);
}

void setTickSource(std::function<std::uint32_t()> source) {
    tickSource = std::move(source);
}

void setSleeper(std::function<void(std::uint32_t)> newSleeper) {
    sleeper = std::move(newSleeper);
}

void useRealClock() {
    tickSource = realTickCount;
    sleeper = realSleep;
}

}  // namespace platform
