// Preloaded into the game binary by the end-to-end runs, so that a run replays and does not wait:
// `time` returns the seconds given in HB_FIXED_TIME (the game seeds its dice with it), and
// `nanosleep` (how the C++ library sleeps) returns at once while it moves the monotonic clock on by
// what it would have slept, so the tick count the game reads still advances as it waits (a mining
// countdown still ends, quickly).
// A run that asks for it (HB_FIXED_CLOCK_RECEIPT names a file) gets the time back in that file the
// moment the library is loaded: the harness's proof that the clock took hold, which neither the
// game's output nor its working folder could give, since a loader that ignores LD_PRELOAD says
// nothing at all.
// Built without the sanitizers: the game brings their runtime along.

#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

// What the sleeps skipped, added to every reading of the monotonic clock.
std::atomic<long long> skippedNanoseconds{0};

using ClockReader = int (*)(clockid_t, timespec*);

ClockReader realClockGettime() {
    static const auto real = reinterpret_cast<ClockReader>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

long long nanoseconds(const timespec& at) {
    return at.tv_sec * kNanosecondsPerSecond + at.tv_nsec;
}

timespec fromNanoseconds(long long value) {
    return {static_cast<time_t>(value / kNanosecondsPerSecond),
            static_cast<long>(value % kNanosecondsPerSecond)};
}

long long monotonicNow() {
    timespec now{};
    realClockGettime()(CLOCK_MONOTONIC, &now);
    return nanoseconds(now) + skippedNanoseconds.load();
}

// A run without the time to use is a fault of the test that started it, and a run on the real
// time could not be replayed: stop at once, and say why.
time_t readFixedTime() {
    const char* text = std::getenv("HB_FIXED_TIME");
    char* end = nullptr;
    const long long value = text != nullptr ? std::strtoll(text, &end, 10) : 0;
    if (text == nullptr || *text == '\0' || *end != '\0') {
        std::fprintf(stderr, "fixed clock: HB_FIXED_TIME must hold the seconds the game's clock reads\n");
        std::abort();
    }
    return static_cast<time_t>(value);
}

// Read once, by whichever comes first: the library's loading or a call of `time` from another
// library's initialization.
time_t fixedTime() {
    static const time_t fixed = readFixedTime();
    return fixed;
}

// A receipt that was asked for and cannot be written would read as a clock that did not take
// hold: say which it was.
void writeReceipt(const char* path, time_t fixed) {
    const std::string text = std::to_string(static_cast<long long>(fixed)) + "\n";
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::fprintf(stderr, "fixed clock: cannot write the receipt %s: %s\n", path, std::strerror(errno));
        std::abort();
    }
    close(fd);
}

__attribute__((constructor)) void takeHold() {
    const time_t fixed = fixedTime();
    if (const char* receipt = std::getenv("HB_FIXED_CLOCK_RECEIPT"); receipt != nullptr && *receipt != '\0') {
        writeReceipt(receipt, fixed);
    }
}

}  // namespace

extern "C" {

time_t time(time_t* stored) noexcept {
    const time_t fixed = fixedTime();
    if (stored != nullptr) {
        *stored = fixed;
    }
    return fixed;
}

int clock_gettime(clockid_t clock, timespec* reading) noexcept {
    if (clock != CLOCK_MONOTONIC) {
        return realClockGettime()(clock, reading);
    }
    *reading = fromNanoseconds(monotonicNow());
    return 0;
}

int nanosleep(const timespec* duration, timespec* remaining) {
    if (duration == nullptr || duration->tv_sec < 0 || duration->tv_nsec < 0 ||
        duration->tv_nsec >= kNanosecondsPerSecond) {
        errno = EINVAL;
        return -1;
    }
    // The C++ library passes the same timespec for both: read the duration before clearing it.
    skippedNanoseconds += nanoseconds(*duration);
    if (remaining != nullptr) {
        *remaining = {};
    }
    return 0;
}

}  // extern "C"
