// The add/sub/set rule as the ship and stored-item adjusters apply it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/adjust.h"
#include "model/ship.h"
#include "model/stored_item.h"

namespace {

// Each adjuster starts its field at 10, applies 4 by the mode and reports the field.
struct Adjuster {
    // Only labels failure messages; the expected values don't depend on it.
    const char* name;
    // Builds a fresh object on each call, so one mode's result can't leak into the next. Returning
    // float lets the integer amount share one table with the float fields.
    std::function<float(const std::string& mode)> applyFromTen;
};

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid. An adjuster added here is run against every mode case without further changes.
const std::vector<Adjuster>& adjusters() {
    static const std::vector<Adjuster> all = {
        {"Ship::adjustSPoints",
         [](const std::string& mode) {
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
             // The amount is an int; values this small convert to float exactly, so the later
             // equality test is sound.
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

struct ModeCase {
    std::string mode;
    float expected;
};

TEST(AdjustModeRule, EveryAdjusterMatchesTheModeExactly) {
    // An expected 10 means the field kept its starting value. "se" and "subtract" rule out prefix
    // matching, "sub " and " add" rule out trimming, and "Set" and "ADD" rule out ignoring case.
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

TEST(AdjustModeRule, NothingIsClamped) {
    Ship ship;
    ship.HPoints = 3.0f;
    // 3 - 5 gives -2; a floor at zero would fail here.
    ship.adjustHPoints(5.0f, "sub");
    EXPECT_EQ(ship.HPoints, -2.0f);

    ship.MSPoints = 50.0f;
    ship.SPoints = 0.0f;
    ship.adjustSPoints(80.0f, "add");
    EXPECT_EQ(ship.SPoints, 80.0f) << "a current value may pass its maximum";
}

TEST(AdjustModeRule, TellsWhetherTheModeWasKnown) {
    long long population = 7;
    // 5000000000 doesn't fit in 32 bits, so narrowing the value on the way would show.
    EXPECT_TRUE(applyAdjustment(population, 5000000000LL, "set"));
    EXPECT_EQ(population, 5000000000LL);
    // An unknown mode returns false and must also leave the value as the previous step set it.
    EXPECT_FALSE(applyAdjustment(population, 1LL, "Add"));
    EXPECT_EQ(population, 5000000000LL);
}

}  // namespace
