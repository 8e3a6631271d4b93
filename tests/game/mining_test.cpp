// A stay in an asteroid belt: distances, the scan order, targeting, moving the ship, and the
// timed mining cycles that move ore into the cargo hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/mining.h"
#include "model/globals.h"
#include "platform/console.h"
#include "play_fixture.h"
#include "support/game_process.h"

namespace {

constexpr int kArcon = 1;               // a frigate of initiative 6 with a hold of 120
constexpr int kBasicMiningLaser = 901;  // cycle 4 s, reach 35 km, 3 ore a cycle
constexpr int kFerrite = 31;

const std::string kBeltMenu =
    "1) Scan nearby asteroids\n"
    "2) Target an asteroid\n"
    "3) Move the ship\n"
    "4) Leave asteroid belt\n"
    ">\n\n";
const std::string kOutsideReachHint =
    "Or enter a value of -1 to choose from asteroids currently outside of your maximum target distance.\n\n";

class MiningTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_TRUE(g_player.initFromShipData(kArcon));
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // calling test goes on, without the laser.
    static void fitMiningLaser() { ASSERT_TRUE(g_player.installWeapon(kBasicMiningLaser, "mining laser")); }

    void addAsteroid(const std::string& name, int x, int y, int z, float ore = 30.0f) {
        belt.addAsteroid(kFerrite, x, y, z, name, "Ferrite Ore", "A small rock of iron-rich ferrite.", 12.5f,
                         ore);
    }

    // Adds up every matching stack, so the tests hold whether a later cycle joins an existing
    // stack or starts a new one.
    static int storedOre() {
        int units = 0;
        for (const StoredItem& item : g_player.cargoHold) {
            if (item.IID == kFerrite && item.IType == "Ore") {
                units += item.IAmount;
            }
        }
        return units;
    }

    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    }

    AsteroidBelt belt{"Kessra Asteroid Belt I", 1000.0f, true};
};

TEST_F(MiningTest, DistanceIsRoundedHalfUpToTwoDecimals) {
    struct Case {
        int ship[3];
        int asteroid[3];
        float distance;
    };
    // Checks rounding as well as the formula: 1,2,0 gives 2.236, so 2.24, and 10,1,0 gives
    // 10.0499, so 10.05. In the far cases, 4097 squared is 16,785,409, an odd number above 2^24,
    // where a float holds only even integers.
    const Case cases[] = {
        {{0, 0, 0}, {3, 4, 0}, 5.0f},
        {{0, 0, 0}, {1, 1, 0}, 1.41f},
        {{0, 0, 0}, {1, 2, 0}, 2.24f},
        {{0, 0, 0}, {1, 1, 1}, 1.73f},
        {{0, 0, 0}, {10, 0, 0}, 10.0f},
        {{0, 0, 0}, {10, 1, 0}, 10.05f},
        {{2, -3, 1}, {2, -3, 1}, 0.0f},
        {{-5, 7, 2}, {1, -1, 2}, 10.0f},
        // Far enough that squares in single precision would lose their last units.
        {{4097, 0, 0}, {0, 71, 0}, 4097.62f},
        {{0, 0, 0}, {4093, 0, 194}, 4097.6f},
    };
    for (const Case& c : cases) {
        g_player.XPos = c.ship[0];
        g_player.YPos = c.ship[1];
        g_player.ZPos = c.ship[2];
        const Asteroid asteroid("Rock", "Ore", kFerrite, "", 1.0f, 1.0f, c.asteroid[0], c.asteroid[1],
                                c.asteroid[2]);
        EXPECT_FLOAT_EQ(roundedDistance(g_player, asteroid), c.distance)
            << c.asteroid[0] << "," << c.asteroid[1] << "," << c.asteroid[2];
    }
}

TEST_F(MiningTest, ScanOrdersByDistanceAndKeepsTiesInBeltOrder) {
    addAsteroid("A", 3, 4, 0);
    addAsteroid("B", 0, 0, 5);
    addAsteroid("C", 1, 0, 0);
    addAsteroid("D", 0, -4, -3);
    addAsteroid("E", 0, 0, 2);
    scanAsteroids(belt);
    // The list holds positions in the belt. C at 1 and E at 2 come first; A, B and D all lie at 5
    // and keep their belt order, so ties must not be reordered by the sort.
    EXPECT_EQ(miningState().distanceList, (std::vector<int>{2, 4, 0, 1, 3}));
    EXPECT_EQ(console(), message(2032) + kPause);
}

TEST_F(MiningTest, TargetListShowsOnlyAsteroidsWithinReachButTakesAnyNumber) {
    addAsteroid("Near", 10, 0, 0);
    // At a reach of 10, Near at exactly 10 is listed, while Far at 10.05 is left out by its second
    // decimal.
    addAsteroid("Far", 10, 1, 0);
    const std::string list = message(1) + kOutsideReachHint + "1) Near\n>\n\n";
    const std::string farDetails =
        "Details for Far: \n\n"
        "Distance: 10.05KM\n"
        "Size: 12.50sg\xC2\xB2\n"
        "Ore Name: Ferrite Ore\n"
        "Minable Ore: 30.00 units\n\n"
        "Do you wish to target this asteroid?\n"
        "(Y/y)es|(N/n)o\n"
        ">";
    const std::string nearDetails =
        "Details for Near: \n\nDistance: 10.00KM\nSize: 12.50sg\xC2\xB2\nOre Name: Ferrite Ore\n"
        "Minable Ore: 30.00 units\n\nDo you wish to target this asteroid?\n(Y/y)es|(N/n)o\n>";
    struct Case {
        const char* typed;
        int result;
        std::string shown;
    };
    // Typed numbers start at 1 and results at 0, so "2" returns 1, even though only one asteroid
    // is listed. 9 and 0 give the notice and fall back to the first; n brings the list back; -1
    // skips the details and returns -2, which cannot be mistaken for an asteroid's index.
    const Case cases[] = {
        {"2\ny", 1, list + farDetails},
        {"1\nY", 0, list + nearDetails},
        {"9\ny", 0, list + message(5) + nearDetails},
        {"0\ny", 0, list + message(5) + nearDetails},
        {"2\nn\n1\ny", 0, list + farDetails + list + nearDetails},
        {"-1", -2, list},
    };
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(chooseTargetAsteroid(belt.asteroids, {0, 1}, g_player, 10), c.result) << c.typed;
        EXPECT_EQ(console(), c.shown) << c.typed;
    }
}

TEST_F(MiningTest, NothingWithinReachSendsThePlayerToTheMoveScreen) {
    addAsteroid("Far", 40, 0, 0);
    // A list that already fits the belt keeps targetAsteroid from scanning first, and 40 km lies
    // beyond the reach of 35, so the list of targets comes out empty and the move screen follows.
    miningState().distanceList = {0};
    miningState().maxTargetingDistance = 35;
    setInput("0\n");
    targetAsteroid(belt);
    EXPECT_EQ(console(), message(1) + kOutsideReachHint + message(2045) + message(2046) +
                             catalogueMessage(2036) + "\n\n1) Far 40.00KM (X:40, Y:0, Z:0)\n>\n\n");
    EXPECT_LT(miningState().target, 0);
}

TEST_F(MiningTest, TargetingScansFirstWhenTheListDoesNotFitTheBelt) {
    addAsteroid("A", 1, 0, 0);
    addAsteroid("B", 2, 0, 0);
    // For a belt of two these are empty, too long, holding index 5 and too short. Each must lead
    // to a fresh scan and no target; the player has to ask for targeting again.
    const std::vector<std::vector<int>> lists = {{}, {0, 1, 2}, {1, 5}, {0}};
    for (const std::vector<int>& stale : lists) {
        takeConsole();
        miningState().distanceList = stale;
        targetAsteroid(belt);
        EXPECT_EQ(console(), message(2028) + message(2032) + kPause);
        EXPECT_EQ(miningState().distanceList, (std::vector<int>{0, 1}));
        EXPECT_EQ(miningState().target, -1);
    }
}

TEST_F(MiningTest, CollectingOreStoresWholeUnitsAndRemovesAnExhaustedAsteroid) {
    struct Case {
        float oreLeft;
        float orePerCycle;
        int stored;
        bool removed;
        float oreAfter;
    };
    // Whole units of the cycle's yield are stored, but the asteroid loses the full yield: 12.75
    // stores 12 and leaves 100 - 12.75 = 87.25. With 1 unit left a cycle still stores 3. An
    // asteroid goes once nothing is left, and 0.5 is enough to keep it.
    const Case cases[] = {
        {3.0f, 3.0f, 3, true, 0.0f},
        {1.0f, 3.0f, 3, true, 0.0f},
        {100.0f, 12.75f, 12, false, 87.25f},
        {3.5f, 3.0f, 3, false, 0.5f},
    };
    for (const Case& c : cases) {
        takeConsole();
        g_player.cargoHold.clear();
        belt.asteroids.clear();
        // Sits in front of the mined asteroid, so removing by a wrong index would be noticed.
        addAsteroid("Before", 1, 0, 0);
        addAsteroid("Mined", 2, 0, 0, c.oreLeft);
        miningState().distanceList = {0, 1};
        miningState().target = 1;
        miningState().orePerCycle = c.orePerCycle;

        collectOre(belt);
        EXPECT_EQ(storedOre(), c.stored) << c.oreLeft << " left, " << c.orePerCycle << " a cycle";
        EXPECT_EQ(belt.asteroids.size(), c.removed ? 1u : 2u);
        EXPECT_EQ(belt.asteroids[0].AName, "Before");
        if (c.removed) {
            // Removal shifts the positions behind the gap, so neither the target nor the scan
            // order may outlive it.
            EXPECT_EQ(miningState().target, -1);
            EXPECT_TRUE(miningState().distanceList.empty());
            EXPECT_NE(console().find(message(2033)), std::string::npos);
        } else {
            EXPECT_EQ(miningState().target, 1);
            EXPECT_FLOAT_EQ(belt.asteroids[1].OAmount, c.oreAfter);
            EXPECT_EQ(console().find(message(2033)), std::string::npos);
        }
    }
}

TEST_F(MiningTest, CountdownShowsEverySecondOnOneLineOnTheTickCounter) {
    addAsteroid("Rock", 1, 0, 0, 50.0f);
    miningState().target = 0;
    miningState().cycleLength = 3;
    miningState().orePerCycle = 3.0f;
    // The counter runs in milliseconds. For a start on a whole second, the first step ends at the
    // half-second mark, where rounding moves on, so three steps take about 500 + 1000 + 1000 =
    // 2500.
    const std::uint32_t start = fakeNow;
    mineTargetedAsteroid(belt);
    EXPECT_EQ(console(), message(2029) + message(2030) + "3 seconds \r2 seconds \r1 seconds \r" +
                             message(2031) + "3 units of Ferrite Rock have been stored on your ship.\n");
    // The first second ends at the next rounded second of the counter.
    EXPECT_GE(fakeNow - start, 2500u);
    EXPECT_LT(fakeNow - start, 2600u);
    EXPECT_FLOAT_EQ(belt.asteroids[0].OAmount, 47.0f);
}

TEST_F(MiningTest, MovingSpendsTheInitiativeAndRefusesDistancesTheEnginesCannotGive) {
    addAsteroid("Rock", 4, 0, 0);
    // Up 1, then down: 6 and -3 refused with 5 left, then 5.
    setInput("1\n1\n6\n6\n-3\nabc\n5\n");
    moveShipInBelt(belt.asteroids[0]);
    EXPECT_EQ(g_player.YPos, -4);
    EXPECT_EQ(g_player.XPos, 0);
    const std::string shown = console();
    // The refusals are 6, -3 and abc, the moves are 1 and 5, and the distance prompt appears once
    // for each of those five entries. One up and five down use up the 6 km and end at Y -4.
    EXPECT_EQ(count(shown, message(38)), 3u);
    EXPECT_EQ(count(shown, message(37)), 2u);
    EXPECT_EQ(count(shown, message(36)), 5u);
    EXPECT_NE(
        shown.find("Your position: 0, 0, 0\nTarget's position: 4, 0, 0\nCurrent distance to target: 4.00\n"
                   "Sir, we have 6 Kilometers left to move before the engines need to be recharged.  Which "
                   "direction do you want to go?\n\n1) Up (Y+)\n2) Forward (Z+)\n3) Backward (Z-)\n"
                   "4) Left (X-)\n5) Right (X+)\n6) Down (Y-)\n7) Return to menu\n> \n\n" +
                   message(36) + "> " + message(37)),
        std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Your position: 0, 1, 0\n"), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - message(40).size()), message(40));
}

TEST_F(MiningTest, EveryDirectionMovesAlongItsAxis) {
    struct Case {
        int direction;
        int x;
        int y;
        int z;
    };
    const Case cases[] = {{1, 0, 2, 0},  {2, 0, 0, 2}, {3, 0, 0, -2},
                          {4, -2, 0, 0}, {5, 2, 0, 0}, {6, 0, -2, 0}};
    for (const Case& c : cases) {
        g_player.XPos = g_player.YPos = g_player.ZPos = 0;
        // The 7 leaves with 4 km unspent. Six cases move 12 km in all, more than the initiative of
        // 6, so each call has to start with the full allowance.
        setInput(std::to_string(c.direction) + "\n2\n7\n");
        moveShipInBelt(Asteroid());
        EXPECT_EQ(g_player.XPos, c.x) << c.direction;
        EXPECT_EQ(g_player.YPos, c.y) << c.direction;
        EXPECT_EQ(g_player.ZPos, c.z) << c.direction;
    }
}

TEST_F(MiningTest, MoveEndsOnReturnOrWhenNoKilometresAreLeft) {
    struct Case {
        int initiative;
        const char* typed;
        std::string ending;
    };
    // An unknown choice such as 9 gives the notice and then leaves just as 7 does; with initiative
    // 0 the closing message is all that appears, without menu or question.
    const Case cases[] = {
        {6, "7", "7) Return to menu\n> \n\n" + message(39)},
        {6, "9", "7) Return to menu\n> \n\n" + message(5) + message(39)},
        {0, "", message(40)},
    };
    for (const Case& c : cases) {
        takeConsole();
        g_player.MInit = c.initiative;
        setInput(std::string(c.typed) + "\n");
        moveShipInBelt(Asteroid());
        const std::string shown = console();
        // The minimum keeps the unsigned start from wrapping around when the output is shorter
        // than the expected ending.
        EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), c.ending.size())), c.ending) << c.typed;
        if (c.initiative == 0) {
            EXPECT_EQ(shown, c.ending);
        }
    }
}

TEST_F(MiningTest, StayWithoutAMiningLaserReadsNothing) {
    // An ordinary laser is fitted to show that having some weapon is not enough to start mining.
    ASSERT_TRUE(g_player.installWeapon(1, "laser"));
    addAsteroid("Rock", 1, 0, 0);
    setInput("4\n");
    runMiningSession(belt);
    EXPECT_EQ(console(), message(2049));
    // The scripted 4 is still there to be read, which shows that the session took no input.
    EXPECT_EQ(platform::readNumber(), 4);
}

TEST_F(MiningTest, MiningCycleEmptiesAnAsteroidIntoTheHold) {
    fitMiningLaser();
    addAsteroid("Rock", 5, 0, 0, 5.0f);
    // Scan, target the rock, mine twice, then try to target again and leave.
    setInput("1\n2\n1\ny\n1\n1\n2\n4\n");
    runMiningSession(belt);

    EXPECT_TRUE(belt.asteroids.empty());
    // The rock held 5: the first cycle leaves 2, the second empties it but still stores 3, so the
    // hold has 6.
    EXPECT_EQ(storedOre(), 6);
    const std::string shown = console();
    EXPECT_EQ(shown.rfind("Detected mining laser statistics: \nMining cycle length: 4 seconds\n"
                          "Maximum targeting distance: 35KM\nOre mined per cycle: 3.00\n" +
                              kPause,
                          0),
              0u)
        << shown;
    EXPECT_EQ(count(shown, "4 seconds \r3 seconds \r2 seconds \r1 seconds \r"), 2u);
    EXPECT_EQ(count(shown, message(2033)), 1u);
    // This comes from the last 2 in the script: removing the rock cleared the scan order, so
    // targeting has none to use.
    EXPECT_EQ(count(shown, message(2028)), 1u);
    EXPECT_EQ(count(shown, "1) Mine targeted asteroid\n2) Stop mining targeted asteroid\n>\n\n"), 2u);
    EXPECT_FALSE(logWritten());
}

TEST_F(MiningTest, EveryStayStartsWithoutTheDistancesOfTheLastOne) {
    fitMiningLaser();
    addAsteroid("Rock", 5, 0, 0);
    // What a scan of another belt with one asteroid left behind.
    miningState().distanceList = {0};
    // With one asteroid here too, the old list would pass as fitting this belt, so only a reset at
    // the start of the stay leads to the scan expected below.
    miningState().target = 0;
    setInput("2\n4\n");
    runMiningSession(belt);
    EXPECT_NE(console().find(kBeltMenu + message(2028) + message(2032)), std::string::npos) << console();
    EXPECT_EQ(miningState().distanceList, (std::vector<int>{0}));
}

TEST_F(MiningTest, StopMiningReturnsToTheBeltMenu) {
    fitMiningLaser();
    addAsteroid("Rock", 5, 0, 0);
    setInput("1\n2\n1\ny\n2\n4\n");
    runMiningSession(belt);
    EXPECT_EQ(storedOre(), 0);
    EXPECT_EQ(miningState().target, -1);
    // Shown before the scan, before targeting and after mining stops.
    EXPECT_EQ(count(console(), kBeltMenu), 3u);
}

}  // namespace
