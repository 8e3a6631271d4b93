/*
 * Checks the random numbers and the clock that tests can take over. Queued rolls are handed out
 * before the generator's own, and ticks and sleeps go through replaceable functions. This state
 * outlives a single test, so a test that needs a known sequence resets or seeds first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/dice.h"

namespace {

TEST(Dice, GeneratorGivesTheFifteenBitSequenceTheFormulasAssume) {
    platform::resetDice();
    // Seed 1 is the start state; these are the first values of that generator.
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) {
        EXPECT_EQ(platform::rand(), value);
    }
    platform::srand(1);
    EXPECT_EQ(platform::rand(), 41);
}

TEST(Dice, ValuesStayWithinFifteenBits) {
    platform::srand(0xDEADBEEF);
    for (int i = 0; i < 10000; ++i) {
        const int value = platform::rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, platform::kRandMax);
    }
}

TEST(Dice, ScriptedRollsComeFirstThenTheGeneratorResumes) {
    platform::resetDice();
    platform::scriptRolls({7, 0, 32767});
    EXPECT_EQ(platform::scriptedRollsLeft(), 3u);
    EXPECT_EQ(platform::rand(), 7);
    EXPECT_EQ(platform::rand(), 0);
    EXPECT_EQ(platform::rand(), 32767);
    // 41 is the first value after a reset, so the three scripted rolls did not advance the
    // generator.
    EXPECT_EQ(platform::rand(), 41);  // untouched by the scripted values
    platform::resetDice();
}

TEST(Clock, TestsCanReplaceTicksAndSleeps) {
    std::uint32_t now = 1000;
    std::vector<std::uint32_t> slept;
    platform::setTickSource([&now] { return now; });
    platform::setSleeper([&slept](std::uint32_t ms) { slept.push_back(ms); });
    EXPECT_EQ(platform::tickCount(), 1000u);
    now = 4500;
    EXPECT_EQ(platform::tickCount(), 4500u);
    platform::sleepMs(650);
    EXPECT_EQ(slept, std::vector<std::uint32_t>{650});
    // Both lambdas refer to local variables of this test, so they must be replaced before it
    // returns.
    platform::useRealClock();
}

}  // namespace
