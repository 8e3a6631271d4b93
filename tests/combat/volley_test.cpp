// The volley record's fire mode, set by the first flag given, and what a volley copies of its
// attacker by that mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/volley.h"
#include "combat_fixture.h"

namespace {

// Sets up one attacker and checks buildFireList and setFireMode through the record that
// fireState() returns. The first test writes fireMode directly and compares volleyList, the second
// passes flags and compares fireMode. GoogleTest builds a new fixture for each test, so changes to
// the attacker do not carry over.
class VolleyTest : public CombatTest {
  protected:
    Enemy attacker = makeShip("Vask", 0, 0, 0);
};

TEST_F(VolleyTest, TheFireModeDecidesWhatTheVolleyCopies) {
    // Lasers sit only at index 2 and missiles only in fireList, so the weapon type in a volley
    // tells which list was copied. A currentSpread of 3 is expected to pick index 2.
    attacker.spreads[2] = {{0, "laser"}, {1, "laser"}};
    attacker.fireList = {{0, "missile"}, {1, "missile"}};
    struct Case {
        std::string mode;
        int currentSpread;
        std::vector<std::string> volley;  // "type number"
    };
    // The rows share one record and run in order, so an empty volley after a filled one also
    // requires the old entries to be dropped.
    const Case cases[] = {
        {"allout", 3, {"laser 0", "laser 1"}},
        {"spread", 9, {"missile 0", "missile 1"}},
        {"wsystem", 3, {"laser 0", "laser 1"}},
        {"allout", 0, {}},
        {"spread", 10, {}},
        {"single", 3, {"missile 0"}},
        {"single", 0, {"missile 0"}},
        {"", 3, {}},
        {"Single", 9, {}},
    };
    for (const Case& c : cases) {
        fireState().fireMode = c.mode;
        attacker.currentSpread = c.currentSpread;
        buildFireList(attacker);
        std::vector<std::string> volley;
        for (const SpreadEntry& entry : fireState().volleyList) {
            volley.push_back(entry.weaponType + " " + std::to_string(entry.hardpointNumber));
        }
        EXPECT_EQ(volley, c.volley) << "\"" << c.mode << "\" with spread " << c.currentSpread;
    }
    attacker.fireList.clear();
    fireState().fireMode = "single";
    buildFireList(attacker);
    EXPECT_TRUE(fireState().volleyList.empty()) << "single with an empty fire list";
}

TEST_F(VolleyTest, TheFirstFlagSetDecidesTheFireModeAndNoFlagKeepsIt) {
    setFireMode(false, false, false, false);
    EXPECT_EQ(fireState().fireMode, "");
    setFireMode(false, true, true, true);
    EXPECT_EQ(fireState().fireMode, "spread");
    // Depends on the call before: with no flag set, "spread" must survive.
    setFireMode(false, false, false, false);
    EXPECT_EQ(fireState().fireMode, "spread");
    setFireMode(false, false, true, true);
    EXPECT_EQ(fireState().fireMode, "wsystem");
    setFireMode(false, false, false, true);
    EXPECT_EQ(fireState().fireMode, "single");
    setFireMode(true, true, false, false);
    EXPECT_EQ(fireState().fireMode, "allout");
}

}  // namespace
