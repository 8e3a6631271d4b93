// The add/sub/set rule as the ship, stored-item and player adjusters apply it, and the limits of
// the integer types that additions and subtractions stop at.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/adjust.h"
#include "model/character.h"
#include "model/ship.h"
#include "model/stored_item.h"

namespace {

// Each adjuster starts its field at 10, applies 4 by the mode and reports the field.
struct Adjuster {
    const char* name;
    // Returning float lets one table hold float fields and the converted IAmount alike; the values
    // used here, 4 to 14, are exact in float.
    std::function<float(const std::string& mode)> applyFromTen;
};

// The table is built on the first call and then kept, so the returned reference stays valid for
// the whole run. An adjuster added here is checked against every mode case without further code.
const std::vector<Adjuster>& adjusters() {
    static const std::vector<Adjuster> all = {
        {"Ship::adjustSPoints",
         [](const std::string& mode) {
             // Each call makes a fresh object, so the result of one mode can't carry over into the
             // next case.
             Ship ship;
             ship.SPoints = 10.0f;
             ship.adjustSPoints(4.0f, mode);
             return ship.SPoints;
         }},
        {"Ship::adjustMHPoints",
         [](const std::string& mode) {
             Ship ship;
             ship.MHPoints = 10.0f;
             ship.adjustMHPoints(4.0f, mode);
             return ship.MHPoints;
         }},
        {"Ship::adjustMCSpace",
         [](const std::string& mode) {
             Ship ship;
             ship.MCSpace = 10.0f;
             ship.adjustMCSpace(4.0f, mode);
             return ship.MCSpace;
         }},
        {"StoredItem::adjustIAmount",
         [](const std::string& mode) {
             StoredItem item;
             item.IAmount = 10;
             item.adjustIAmount(4, mode);
             return static_cast<float>(item.IAmount);
         }},
        {"StoredItem::adjustAPoints",
         [](const std::string& mode) {
             StoredItem item;
             item.stats.APoints = 10.0f;
             item.adjustAPoints(4.0f, mode);
             return item.stats.APoints;
         }},
        {"StoredItem::adjustMCSpace",
         [](const std::string& mode) {
             StoredItem item;
             item.stats.MCSpace = 10.0f;
             item.adjustMCSpace(4.0f, mode);
             return item.stats.MCSpace;
         }},
    };
    return all;
}

// The expected value follows from the start of 10 and the amount of 4: add gives 14, sub gives 6,
// set gives 4, and a mode that isn't recognised leaves 10.
struct ModeCase {
    std::string mode;
    float expected;
};

TEST(AdjustModeRule, EveryAdjusterMatchesTheModeExactly) {
    // The entries that expect 10 differ from a real mode by case, a space, a missing letter or
    // extra letters. They would fail if the comparison ignored case, trimmed the text or accepted
    // a prefix.
    const std::vector<ModeCase> cases = {
        {"add", 14.0f},  {"sub", 6.0f},   {"set", 4.0f}, {"Set", 10.0f}, {"ADD", 10.0f},
        {"sub ", 10.0f}, {" add", 10.0f}, {"se", 10.0f}, {"", 10.0f},    {"subtract", 10.0f},
    };
    for (const Adjuster& adjuster : adjusters()) {
        for (const ModeCase& c : cases) {
            EXPECT_EQ(adjuster.applyFromTen(c.mode), c.expected)
                << adjuster.name << " with mode \"" << c.mode << "\"";
        }
    }
}

// Subtraction may go below zero, here 3 - 5 = -2, and addition may pass the matching maximum, so a
// caller that needs a bound must apply it itself.
TEST(AdjustModeRule, NothingIsClamped) {
    Ship ship;
    ship.HPoints = 3.0f;
    ship.adjustHPoints(5.0f, "sub");
    EXPECT_EQ(ship.HPoints, -2.0f);

    ship.MSPoints = 50.0f;
    ship.SPoints = 0.0f;
    ship.adjustSPoints(80.0f, "add");
    EXPECT_EQ(ship.SPoints, 80.0f) << "a current value may pass its maximum";
}

// A figure near the limit of its integer type (from a save file, or a long game) stays at that
// limit whatever is added or taken; floating-point figures keep their own arithmetic.
TEST(AdjustModeRule, AnIntegerStopsAtTheLimitsOfItsType) {
    // Start, amount and mode go in as given; expected is the true sum or difference, moved to the
    // nearer int limit only when it lies outside the range.
    struct Case {
        int start;
        int amount;
        const char* mode;
        int expected;
    };
    // The pairs sit on both sides of each limit: INT_MAX - 5 plus 4 is INT_MAX - 1, plus 5 lands
    // on INT_MAX exactly, and plus 10 stops there. Subtracting INT_MIN has cases of its own
    // because its negation doesn't fit in an int, so sub can't simply add the negated amount: -1 -
    // INT_MIN is exactly INT_MAX, while 0 - INT_MIN is one more and stops.
    for (const Case& c : {
             Case{INT_MAX - 5, 10, "add", INT_MAX},
             Case{INT_MAX - 5, 5, "add", INT_MAX},
             Case{INT_MAX - 5, 4, "add", INT_MAX - 1},
             Case{INT_MAX, INT_MAX, "add", INT_MAX},
             Case{INT_MAX, INT_MIN, "add", -1},
             Case{INT_MIN + 5, -10, "add", INT_MIN},
             Case{INT_MIN, INT_MIN, "add", INT_MIN},
             Case{INT_MIN + 5, 10, "sub", INT_MIN},
             Case{INT_MIN + 5, 5, "sub", INT_MIN},
             Case{INT_MIN, -1, "sub", INT_MIN + 1},
             Case{INT_MAX - 5, -10, "sub", INT_MAX},
             Case{-1, INT_MIN, "sub", INT_MAX},
             Case{0, INT_MIN, "sub", INT_MAX},
             Case{INT_MAX, INT_MAX, "sub", 0},
             Case{INT_MIN, INT_MAX, "sub", INT_MIN},
             Case{INT_MAX, INT_MIN, "set", INT_MIN},
         }) {
        Player player;
        player.Xarn = c.start;
        player.adjustXarn(c.amount, c.mode);
        EXPECT_EQ(player.Xarn, c.expected) << c.start << " " << c.mode << " " << c.amount;
    }

    // One variable runs through all three steps, so their order matters: it stops at LLONG_MAX,
    // adding LLONG_MIN then gives -1, and -1 - LLONG_MAX is exactly LLONG_MIN without any stop.
    long long population = LLONG_MAX - 1;
    applyAdjustment(population, 5LL, "add");
    EXPECT_EQ(population, LLONG_MAX);
    applyAdjustment(population, LLONG_MIN, "add");
    EXPECT_EQ(population, -1);
    applyAdjustment(population, LLONG_MAX, "sub");
    EXPECT_EQ(population, LLONG_MIN);

    float points = FLT_MAX;
    applyAdjustment(points, FLT_MAX, "add");
    EXPECT_EQ(points, std::numeric_limits<float>::infinity()) << "a float is not held at its largest value";
}

// The return value tells an unknown mode from an adjustment that changed nothing. The amount
// 5000000000 doesn't fit in 32 bits, so a narrowing on the way would show in the stored figure.
TEST(AdjustModeRule, TellsWhetherTheModeWasKnown) {
    long long population = 7;
    EXPECT_TRUE(applyAdjustment(population, 5000000000LL, "set"));
    EXPECT_EQ(population, 5000000000LL);
    EXPECT_FALSE(applyAdjustment(population, 1LL, "Add"));
    EXPECT_EQ(population, 5000000000LL);
}

}  // namespace
