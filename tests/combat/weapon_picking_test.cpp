// Filling the fire list: the player's all-weapons, weapon-system and single picks, and the six
// picks of a computer-controlled ship with their bands, fall-throughs and counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/weapon_picking.h"
#include "combat_fixture.h"
#include "platform/dice.h"

namespace {

// Checks what each weapon pick leaves in a ship's fire list, written as ordered texts such as
// "missile 0". A test builds a ship, queues dice values with rolls(), calls a pick and compares
// fireList() with the expected entries. The queued values are zero-based and used up in order, so
// they script the pick's decisions, and where scriptedRollsLeft() must be 0 a pick that asks for
// too few rolls fails. shipWith() plants a stale entry, so adding to the list instead of replacing
// it shows up too.
class WeaponPickingTest : public CombatTest {
  protected:
    // The fire list as "type number" texts.
    static std::vector<std::string> fireList(const Ship& ship) {
        std::vector<std::string> entries;
        for (const SpreadEntry& entry : ship.fireList) {
            entries.push_back(entry.weaponType + " " + std::to_string(entry.hardpointNumber));
        }
        return entries;
    }

    // Rolls queued for the next picks; a case checks they were all used.
    static void rolls(const std::vector<int>& values) { platform::scriptRolls(values); }

    // A ship with `n` installed weapons of a kind, each kind numbered from 0.
    static Enemy shipWith(int lasers, int missiles, int bombs, int rails = 0, int heavies = 0) {
        Enemy ship = makeShip("Vask", 10, 10, 10);
        for (int i = 0; i < lasers; ++i) {
            arm(ship, kLaserKind, 1, 2);
        }
        for (int i = 0; i < missiles; ++i) {
            arm(ship, kMissileKind, 1, 2);
        }
        for (int i = 0; i < bombs; ++i) {
            arm(ship, kBombKind, 1, 2);
        }
        for (int i = 0; i < rails; ++i) {
            arm(ship, kRailKind, 1, 2);
        }
        for (int i = 0; i < heavies; ++i) {
            arm(ship, kHeavyKind, 1, 2);
        }
        // Whatever an earlier turn left in the fire list is replaced.
        ship.fireList = {{5, "laser"}};
        ship.currentSpread = 3;
        return ship;
    }

    using Entries = std::vector<std::string>;
};

TEST_F(WeaponPickingTest, AllWeaponsTakesEveryBeamWeaponOnceWithTheKindsInterleavedByRolls) {
    // The empty hardpoint takes laser number 0, so the first laser that can fire is number 1. Six
    // rolls yield four entries, because the rolls for rails and heavies find none installed.
    Enemy ship = makeShip("Vask", 10, 10, 10);
    addEmptyHardpoint(ship, kLaserKind);
    arm(ship, kLaserKind, 1, 2, "null", "mining laser");
    arm(ship, kLaserKind, 1, 2);
    arm(ship, kMissileKind, 1, 2);
    arm(ship, kMissileKind, 1, 2);
    arm(ship, kBombKind, 1, 2);
    // missile, laser, rail (none: rolled again), heavy (none), missile, laser
    rolls({1, 0, 2, 3, 1, 0});
    selectAllWeapons(ship, false);
    EXPECT_EQ(fireList(ship), (Entries{"missile 0", "mining laser 1", "missile 1", "laser 2"}));
    EXPECT_EQ(ship.currentSpread, kFireListSpread);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);

    selectAllWeapons(ship, true);
    EXPECT_EQ(fireList(ship), (Entries{"bomb 0"}));
}

TEST_F(WeaponPickingTest, AWeaponSystemIsEveryInstalledWeaponOfTheKindNumber) {
    Enemy ship = shipWith(2, 1, 2);
    ship.laserHardpoints[1].type = "mining laser";
    struct Case {
        int typeNumber;
        Entries entries;
        std::string scratch;
    };
    // The cases share one ship and depend on this order: 4 sets the kind text to "rail" though no
    // rail is installed, and 7 then expects that text left in place.
    const Case cases[] = {
        {1, {"laser 0", "mining laser 1"}, "laser"},
        {2, {"missile 0"}, "missile"},
        {3, {"bomb 0", "bomb 1"}, "bomb"},
        {4, {}, "rail"},
        {7, {}, "rail"},  // no such kind: nothing, and the kind text stays
    };
    for (const Case& c : cases) {
        setWeaponTypeName(ship, c.typeNumber);
        EXPECT_EQ(fireList(ship), c.entries) << c.typeNumber;
        EXPECT_EQ(ship.weaponTypeScratch, c.scratch) << c.typeNumber;
        EXPECT_EQ(ship.currentSpread, kFireListSpread);
    }
    // Hardpoint 1 was renamed to "mining laser" above, yet the entry reads "laser 1": it carries
    // the text passed in, not the hardpoint's type.
    selectSingleWeapon(ship, 1, "laser");
    EXPECT_EQ(fireList(ship), (Entries{"laser 1"}));
}

TEST_F(WeaponPickingTest, ARandomSpreadFallsForwardThroughTheBandsOnly) {
    struct Case {
        const char* what;
        Enemy ship;
        std::vector<int> rolls;  // count, then one band roll per pick
        Entries entries;
    };
    // The first roll plus one is the number of picks; a band roll plus one is the place in the
    // bands, so 23 means 24, still a laser, and 24 means 25, just past them. A pick moves on to
    // later kinds but not back: with lasers only, {1, 24, 0} spends its first pick on nothing and
    // gives one entry.
    const Case cases[] = {
        {"lasers only: band 1-24 takes them", shipWith(2, 0, 0), {1, 0, 23}, {"laser 0", "laser 1"}},
        {"lasers only: a roll of 25 finds nothing later", shipWith(2, 0, 0), {1, 24, 0}, {"laser 0"}},
        {"a used-up laser passes to the missiles", shipWith(1, 1, 0), {1, 0, 0}, {"laser 0", "missile 0"}},
        {"heavies only: every band ends at the heavies",
         shipWith(0, 0, 0, 0, 2),
         {1, 0, 60},
         {"heavy 0", "heavy 1"}},
        {"rails take 50-74", shipWith(1, 1, 0, 1), {0, 49}, {"rail 0"}},
        {"no beam weapon: nothing and no roll", shipWith(0, 0, 3), {}, {}},
    };
    // Each case is copied because the pick changes its ship and the table is const.
    for (Case c : cases) {
        rolls(c.rolls);
        chooseAISpread(c.ship);
        EXPECT_EQ(fireList(c.ship), c.entries) << c.what;
        EXPECT_EQ(c.ship.currentSpread, kFireListSpread) << c.what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(WeaponPickingTest, ABombSpreadDrawsDifferentBombsOrSaysThereAreNone) {
    Enemy ship = shipWith(0, 0, 4);
    rolls({2, 1, 2, 0});  // three bombs: the 2nd of 0-3, the 3rd of 0,2,3, then the 1st of 0,2
    chooseAIBombSpread(ship);
    EXPECT_EQ(fireList(ship), (Entries{"bomb 1", "bomb 3", "bomb 0"}));
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    EXPECT_EQ(console(), "");

    Enemy unarmed = shipWith(2, 0, 0);
    // No rolls are queued for a ship without bombs: the pick prints message 2021 and still clears
    // the entry shipWith() planted.
    chooseAIBombSpread(unarmed);
    EXPECT_EQ(console(), message(2021));
    EXPECT_TRUE(unarmed.fireList.empty()) << "nothing left from an earlier turn fires";
    EXPECT_EQ(unarmed.currentSpread, kFireListSpread);
}

TEST_F(WeaponPickingTest, AWeaponSystemPickEndsEvenWithNeitherLasersNorMissiles) {
    struct Case {
        const char* what;
        Enemy ship;
        std::vector<int> rolls;
        Entries entries;
    };
    // A 0 asks for lasers and a 1 for missiles. The pick ends at a kind that is installed or once
    // both have come up empty: with rails only, {0, 0, 1} tries lasers twice before missiles end
    // it.
    const Case cases[] = {
        {"no missiles: rolled again until lasers",
         shipWith(3, 0, 0),
         {1, 1, 0},
         {"laser 0", "laser 1", "laser 2"}},
        {"missiles at once", shipWith(1, 2, 0), {1}, {"missile 0", "missile 1"}},
        {"rails only: both kinds tried, nothing", shipWith(0, 0, 0, 2), {0, 0, 1}, {}},
    };
    for (Case c : cases) {
        rolls(c.rolls);
        chooseAIWeaponSystem(c.ship);
        EXPECT_EQ(fireList(c.ship), c.entries) << c.what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(WeaponPickingTest, ASingleWeaponIsTheFirstLaserOrTheFirstMissile) {
    struct Case {
        const char* what;
        Enemy ship;
        std::vector<int> rolls;  // tries, then one d49 per try
        Entries entries;
    };
    // The first roll plus one is the number of tries. In {1, 30, 5} there are two: 31 asks for a
    // missile the ship lacks, then 6 takes laser 0. Only a low roll passes to the other kind:
    // without lasers it gives missile 0, but 25 without missiles gives nothing.
    const Case cases[] = {
        {"24 takes the laser", shipWith(2, 0, 0), {0, 23}, {"laser 0"}},
        {"25 finds no missile and the one try is spent", shipWith(2, 0, 0), {0, 24}, {}},
        {"a second try takes the laser", shipWith(2, 0, 0), {1, 30, 5}, {"laser 0"}},
        {"no laser: a low roll takes the missile", shipWith(0, 2, 0), {0, 3}, {"missile 0"}},
        {"rails never fire singly", shipWith(0, 0, 0, 1), {0, 3}, {}},
    };
    for (Case c : cases) {
        rolls(c.rolls);
        chooseAISingleWeapon(c.ship);
        EXPECT_EQ(fireList(c.ship), c.entries) << c.what;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.what;
    }
}

TEST_F(WeaponPickingTest, SingleBombsAndBombSystemsNeverReachPastTheBombsInstalled) {
    Enemy ship = shipWith(1, 0, 2);
    chooseAIBombSystem(ship);
    EXPECT_EQ(fireList(ship), (Entries{"bomb 0", "bomb 1"}));

    rolls({1});
    chooseAISingleBomb(ship);
    EXPECT_EQ(fireList(ship), (Entries{"bomb 1"}));

    ship.UBH = 3;  // a count above the bombs there are
    // A roll of 2 fits a count of 3 but points one past bomb 1, the last installed, so the list
    // must end up empty and not keep the entry from the pick before.
    rolls({2});
    chooseAISingleBomb(ship);
    EXPECT_TRUE(ship.fireList.empty());

    ship.UBH = 0;
    chooseAISingleBomb(ship);
    EXPECT_TRUE(ship.fireList.empty());
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

}  // namespace
