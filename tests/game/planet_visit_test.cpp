// Planet visits: the planet menu, hails and their replies by relation band, the asteroid belt
// list, and the planet's status screens.

#include <gtest/gtest.h>

#include <string>

#include "game/planet_visit.h"
#include "model/globals.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "play_fixture.h"
#include "shell/planet_status.h"
#include "support/game_process.h"

namespace {

// Raw rolls that make a d300 or d200 willing (179) and unwilling (180).
constexpr int kWilling = 178;
// A scripted roll is one lower than the throw it stands for, so 179 here is a throw of 180, the
// lowest that refuses. Together with kWilling it pins both sides of the limit.
constexpr int kUnwilling = 179;

// Follows message 1 each time the menu is shown. The two line breaks after the prompt belong to
// the menu's own output, since typed input is not echoed into the captured console.
const std::string kPlanetMenu =
    "1) Hail the planet\n"
    "2) Search for astroid belts\n"
    "3) View planet information\n"
    "4) Attack planet\n"
    "5) Leave\n"
    ">\n\n";

// Gives every case a world with the planet Kessra, which makePlanet assigns to the Earth Alliance
// by default. The player starts without relations, so a case that depends on a certain band calls
// setAffinity first.
class PlanetVisitTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        g_world.planets.push_back(makePlanet(1, "Kessra"));
    }
    // Hands out the planet inside g_world, not a copy, so changes made by a case reach the visit
    // code and the effects of a visit can be checked afterwards.
    Planet& planet() { return g_world.planets[0]; }
};

// Above 25 is the high band, 25 down to -22 the middle one, and -23 and below the low one; the
// cases sit on both sides of each limit. The band and the answer select a set of messages, whose
// first numbers lie ten apart.
TEST_F(PlanetVisitTest, FirstContactIsAnsweredByTheBandOfTheAffinity) {
    struct Case {
        int affinity;
        bool willing;
        int firstMessage;
    };
    const Case cases[] = {
        {26, true, 47},  {25, true, 67},  {-22, true, 67},  {-23, true, 87},
        {26, false, 57}, {25, false, 77}, {-22, false, 77}, {-23, false, 97},
    };
    for (const Case& c : cases) {
        takeConsole();
        // The first roll decides whether the planet is willing and the second picks the message
        // within the set. With affinity 26 and a willing planet the set starts at 47, so a raw 3
        // must print message 50.
        platform::scriptRolls({c.willing ? kWilling : kUnwilling, 3});
        EXPECT_EQ(replyToFirstContact(c.affinity, "Earth Alliance", "Human"), c.willing) << c.affinity;
        EXPECT_EQ(console(), message(c.firstMessage + 3))
            << c.affinity << (c.willing ? " willing" : " unwilling");
        // Shows that exactly two rolls were used; one left over would also shift the dice of the
        // next case.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    }
}

TEST_F(PlanetVisitTest, HailRepliesComeFromTheSetOfTheOptionBandAndOutcome) {
    // First message of each set: option, then high, middle and low band.
    struct Row {
        int option;
        int accepted[3];
        int refused[3];
    };
    // The sets follow a regular pattern from 107: 60 more per option, 20 more per lower band, 10
    // more for a refusal. Option 2, middle band, refused is 107 + 60 + 20 + 10 = 197.
    const Row rows[] = {
        {1, {107, 127, 147}, {117, 137, 157}},
        {2, {167, 187, 207}, {177, 197, 217}},
        {3, {227, 247, 267}, {237, 257, 277}},
    };
    // One affinity per band in the order of the table's columns, each on the edge of its band, so
    // the index serves both arrays.
    const int bandAffinities[] = {26, 25, -23};
    for (const Row& row : rows) {
        for (int band = 0; band < 3; ++band) {
            for (bool willing : {true, false}) {
                takeConsole();
                platform::scriptRolls({willing ? kWilling : kUnwilling, 1});
                // Mind the argument order: the species comes before the faction here, while
                // replyToFirstContact takes the faction first. Both are strings, so the compiler
                // would not notice a swap.
                EXPECT_EQ(replyToHail(bandAffinities[band], row.option, "Human", "Earth Alliance"), willing);
                const int expected = (willing ? row.accepted : row.refused)[band] + 1;
                EXPECT_EQ(console(), message(expected))
                    << "option " << row.option << ", affinity " << bandAffinities[band];
            }
        }
    }
}

// The enemy check is offered from 78 upwards and the surrender demand from -74 downwards; 77 and
// -73 get neither. Hidden options keep their numbers, so trade is always 4.
TEST_F(PlanetVisitTest, HailMenuOffersEnemyChecksToAlliesAndSurrenderDemandsToEnemies) {
    struct Case {
        int affinity;
        bool checkOffered;
        bool demandOffered;
    };
    const Case cases[] = {{78, true, false}, {77, false, false}, {-73, false, false}, {-74, false, true}};
    for (const Case& c : cases) {
        for (int typed : {2, 3}) {
            takeConsole();
            setInput(std::to_string(typed) + "\n");
            const bool offered = typed == 2 ? c.checkOffered : c.demandOffered;
            // Typing an option that is not on the menu counts as option 1. At affinity 77, typing
            // 2 prints message 5 before the pause and returns 1.
            EXPECT_EQ(showHailMenu(c.affinity), offered ? typed : 1) << c.affinity << ", typed " << typed;
            std::string expected = message(1) + "1) Ask for Information\n";
            if (c.checkOffered) {
                expected += "2) Check for enemies in the area\n";
            }
            if (c.demandOffered) {
                expected += "3) Demand surrender\n";
            }
            expected +=
                "4) Ask for trade\n5) Nothing\n>\n\n" + (offered ? std::string() : message(5)) + kPause;
            EXPECT_EQ(console(), expected) << c.affinity << ", typed " << typed;
        }
    }
}

// A granted or refused reply decides the ending for option 1 only: when refused, it stops without
// message 2001. Option 3 closes after either reply, and options 4 and 5 close without a reply or
// any further roll.
TEST_F(PlanetVisitTest, HailEndsWithTheClosingLineAsTheOptionDecides) {
    struct Case {
        int affinity;
        const char* typed;
        std::vector<int> replyRolls;  // after the first contact
        int reply;                    // 0: none
        bool closing;
    };
    const Case cases[] = {
        {30, "1", {kWilling, 0}, 107, true},
        {30, "1", {kUnwilling, 0}, 117, false},
        {80, "2", {kWilling, 2}, 169, true},
        {-80, "3", {kUnwilling, 2}, 279, true},
        {-80, "3", {kWilling, 0}, 267, true},
        {30, "4", {}, 0, true},
        {30, "5", {}, 0, true},
    };
    for (const Case& c : cases) {
        takeConsole();
        setAffinity("Earth Alliance", c.affinity);
        platform::scriptRolls({kWilling, 0});
        // Queued behind the two rolls of the first contact. The reply numbers are the start of a
        // set plus the second roll, as in 167 + 2 = 169 for an accepted check at affinity 80.
        platform::scriptRolls(c.replyRolls);
        setInput(std::string(c.typed) + "\n");
        g_world.hailPlanet(planet());
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.typed;

        const std::string shown = console();
        // The first pause closes the hail menu, so cutting behind it removes the first contact and
        // the menu and leaves the reply with its closing line.
        const std::string afterMenu = shown.substr(shown.find(kPause) + kPause.size());
        const std::string expected = (c.reply ? message(c.reply) : "") + (c.closing ? message(2001) : "");
        EXPECT_EQ(afterMenu, expected) << "affinity " << c.affinity << ", option " << c.typed;
    }
}

// Even an ally at 80 can refuse: the high band's refusal set starts at 57 and the second roll of 0
// picks that message.
TEST_F(PlanetVisitTest, UnwillingPlanetEndsTheHailBeforeTheMenu) {
    setAffinity("Earth Alliance", 80);
    platform::scriptRolls({kUnwilling, 0});
    setInput("5\n");
    g_world.hailPlanet(planet());
    EXPECT_EQ(console(), message(57));
    // The 5 is still waiting in the input, which proves that the hail menu never asked for a
    // choice.
    EXPECT_EQ(platform::readNumber(), 5);
}

// The first roll makes the new relation: 45 % 41 - 20 = 4 - 20 = -16. Such a start value lies
// between -20 and 20 and so always in the middle band, whose refusals begin at 77.
TEST_F(PlanetVisitTest, HailingAStrangerFactionMakesItsRelationFirst) {
    planet().Affiliation = "Prokl Unity";
    platform::scriptRolls({45, kUnwilling, 0});
    g_world.hailPlanet(planet());
    ASSERT_EQ(g_player.relations.size(), 1u);
    EXPECT_EQ(g_player.relations[0].Relation_Name, "Prokl Unity");
    EXPECT_EQ(g_player.relations[0].Relation_Affinity, 45 % 41 - 20);
    EXPECT_EQ(console(), message(77));
}

TEST_F(PlanetVisitTest, VisitRunsTheMenuUntilThePlayerLeaves) {
    struct Case {
        const char* typed;
        std::vector<int> rolls;  // the arrival roll first
        std::string shown;
    };
    setAffinity("Earth Alliance", 80);
    const std::string planetScreen =
        "Kessra's Status\n\n"
        "Kessra's EKS Rating: 2.50\n"
        "Kessra's Size: 3.25\n"
        "Kessra has 0 defensive structures\n"
        "Kessra has 0 planetary shields\n"
        "Kessra's Population: 62.50% (5000.00 / 8000.00)\n" +
        kPause;
    // Message 1 is repeated with the menu on every pass, not just on arrival.
    const std::string menu = message(1) + kPlanetMenu;
    const Case cases[] = {
        {"5", {19, 99}, menu},
        {"3\n5", {0, 0}, menu + planetScreen + menu},
        {"7\n5", {0, 0, kUnwilling, 1}, menu + message(5) + message(58) + menu},
    };
    // Leaving at once shows one menu, while viewing the planet returns to a second one. An entry
    // of 7 prints message 5 and is taken as a hail; the refusal there, 57 + 1 = 58, ends the hail
    // but not the visit. Every path returns "No Battle".
    for (const Case& c : cases) {
        takeConsole();
        platform::scriptRolls(c.rolls);
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(g_world.visitPlanet(planet()), "No Battle") << c.typed;
        EXPECT_EQ(console(), c.shown) << c.typed;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << c.typed;
    }
}

TEST_F(PlanetVisitTest, AShipMetOnArrivalEndsTheVisitWithTheBattlesOutcome) {
    // Any enemy a Private meets flies hull 1, which carries no weapons.
    replaceRows("Ship_Data",
                "(1, 'Raider', '', 'Frigate', 10, 10, 10, 0, 0, 0, 0, 0, 0, 4, 5, 10, 1, 1, 1, 1, 1, "
                "1, 1)");
    // Sets points and maximum together, so the player enters the battle with a full hull of 100.
    g_player.HPoints = g_player.MHPoints = 100;
    planet().danger = 8;
    platform::scriptRolls({6, 10,                   // the arrival: an encounter
                           0, 0, 0, 50, 0, 0, 0,    // no escorts; race, hull, a one-word name
                           50, 50, 50, 53, 54, 50,  // positions
                           15});                    // the player's escape
    setInput("n\n");
    // Escaping counts as "Won" for the visit. All 16 scripted rolls must be used, so a change in
    // how many dice the arrival or the battle throws breaks this case even if the result stays the
    // same.
    EXPECT_EQ(g_world.visitPlanet(planet()), "Won");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    const std::string text = console();
    EXPECT_EQ(text.find("You have encountered an enemy ship.\n"), 0u);
    EXPECT_NE(text.find("You have managed to escape.\n"), std::string::npos);
    EXPECT_EQ(text.find("1) Hail the planet"), std::string::npos) << "no planet menu after the battle";
}

TEST_F(PlanetVisitTest, AnAttackEndsTheVisitWithThePlanetBattlesOutcome) {
    g_player.Name = "Zed";
    g_player.HPoints = g_player.MHPoints = 100;
    // No encounter on arrival; the attack on an unguarded planet: the player's status, then the
    // bombardment menu, and a retreat (d100 16) that ends the battle.
    platform::scriptRolls({19, 99, 15});
    // The 4 picks the attack on the planet menu and the 3 the retreat on the bombardment menu.
    // Both menus read from the same queue, so the order matters.
    setInput("4\n3\n");
    EXPECT_EQ(g_world.visitPlanet(planet()), "Won");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    const std::string text = console();
    EXPECT_NE(text.find("1) Planetary Information\n2) Launch bombs\n3) Retreat\n> "), std::string::npos);
    EXPECT_NE(text.find("Combat EXP: "), std::string::npos) << "the reward screen";
    // Searches from one character after the first menu, so the planet menu may appear once, before
    // the attack, but not again.
    EXPECT_EQ(text.find("1) Hail the planet", text.find("1) Hail the planet") + 1), std::string::npos)
        << "no planet menu after the battle";
    // The player retreats without launching bombs, so the population keeps the 5000 that
    // makePlanet gave it.
    EXPECT_EQ(planet().Current_Pop, 5000);
}

// Without belts just the heading is printed and the result is -1. The 2 read afterwards shows that
// no choice was asked for; it also empties the input for the cases below.
TEST_F(PlanetVisitTest, BeltListTakesAChoiceOnlyWhenThereAreBelts) {
    const std::string heading = message(2034) + catalogueMessage(2036) + "\n\n";
    setInput("2\n");
    EXPECT_EQ(chooseAsteroidBelt(planet()), -1);
    EXPECT_EQ(console(), heading);
    EXPECT_EQ(platform::readNumber(), 2);

    planet().addAsteroidBelt(3, true, "Kessra Asteroid Belt I", 500.0f);
    planet().addAsteroidBelt(3, true, "Kessra Asteroid Belt II", 500.0f);
    const std::string list = heading + "1) Kessra Asteroid Belt I\n2) Kessra Asteroid Belt II\n>\n\n";
    struct Case {
        const char* typed;
        int belt;
        bool notice;
    };
    // The result is the typed number less one, an index into the planet's belts. A 0 gives -1
    // silently, while 3 and -1 lie outside the list of two and give -1 with message 5.
    const Case cases[] = {
        {"1", 0, false}, {"2", 1, false}, {"0", -1, false}, {"3", -1, true}, {"-1", -1, true}};
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string(c.typed) + "\n");
        EXPECT_EQ(chooseAsteroidBelt(planet()), c.belt) << c.typed;
        EXPECT_EQ(console(), list + (c.notice ? message(5) : "")) << c.typed;
    }
}

// The player has no mining laser installed, so message 2049 follows directly on the list and the
// menu state's choice is 0 afterwards.
TEST_F(PlanetVisitTest, ChosenBeltWithoutAMiningLaserEndsAtOnce) {
    planet().addAsteroidBelt(3, true, "Kessra Asteroid Belt I", 500.0f);
    setInput("1\n");
    g_world.searchAsteroidBelts(planet());
    EXPECT_EQ(console(), message(2034) + catalogueMessage(2036) + "\n\n1) Kessra Asteroid Belt I\n>\n\n" +
                             message(2049));
    EXPECT_EQ(planetVisitMenuState().choice, 0);
}

TEST_F(PlanetVisitTest, StatusScreensShowTheGuardOrThePlanetTheFlagsName) {
    planet().addDefenseOrShield(true, 101, false, 0);
    planet().addDefenseOrShield(false, 0, true, 1);
    // Takes 10 from the battery's 50, which the screen below shows as 80.00% (40.00 / 50.00).
    planet().defenses[0].adjustIntegrity(10.0f, "sub");
    planet().defenses[0].state = "Damaged";
    // Taken after both guards are added, because a later addition could move the stored shields
    // and leave the reference dangling.
    PlanetShield& shield = planet().shields[0];
    shield.adjustStrengthPoints(0.0f, "set");
    shield.collapsed = true;
    shield.downTurns = 2;

    struct Case {
        const char* label;
        bool shieldFlag;
        int shieldIndex;
        bool defenseFlag;
        int defenseIndex;
        bool planetFlag;
        std::string shown;
    };
    // The flags have a fixed rank: shield, then defense, then planet. A flag with an index that
    // names no guard prints nothing at all; it does not pass on to the planet, even though the
    // planet flag is set in those two cases.
    const Case cases[] = {
        {"shield first", true, 0, true, 0, true,
         "Veil Mk I's Status\n\n"
         "Veil Mk I's Strength Points: 0.00% (0.00 / 60.00)\n"
         "Veil Mk I's Technology Level: 1\n"
         "Veil Mk I's Shield Regeneration Rate: 2.40\n"
         "Veil Mk I's State: Disabled\n"
         "Veil Mk I is disabled for 2 turns.\n" +
             kPause},
        {"defense", false, 0, true, 0, true,
         "Flak Battery's Status\n\n"
         "Flak Battery's Structural Integrity: 80.00% (40.00 / 50.00)\n"
         "Flak Battery's Technology Level: 1\n"
         "Flak Battery's State: Damaged\n" +
             kPause},
        {"planet", false, 0, false, 0, true,
         "Kessra's Status\n\n"
         "Kessra's EKS Rating: 2.50\n"
         "Kessra's Size: 3.25\n"
         "Kessra has 1 defensive structures\n"
         "Kessra has 1 planetary shields\n"
         "Kessra's Population: 62.50% (5000.00 / 8000.00)\n" +
             kPause},
        {"no flag", false, 0, false, 0, false, ""},
        {"no such shield", true, 1, false, 0, true, ""},
        {"no such defense", false, 0, true, -1, true, ""},
    };
    for (const Case& c : cases) {
        takeConsole();
        showPlanetStatus(planet(), c.shieldFlag, c.shieldIndex, c.defenseFlag, c.defenseIndex, c.planetFlag);
        EXPECT_EQ(console(), c.shown) << c.label;
    }

    // The printed state follows this flag alone: strength is still 0 and downTurns still 2, yet
    // the shield reads Active and the line about remaining turns is gone, as the pause follows at
    // once.
    shield.collapsed = false;
    takeConsole();
    showPlanetStatus(planet(), true, 0, false, 0, false);
    EXPECT_NE(console().find("Veil Mk I's State: Active\n" + kPause), std::string::npos) << console();
}

TEST_F(PlanetVisitTest, GuardSharesAreWorkedOutInSinglePrecision) {
    planet().addDefenseOrShield(true, 101, false, 0);
    planet().addDefenseOrShield(false, 0, true, 1);
    for (const SinglePrecisionShare& c : kSinglePrecisionShares) {
        planet().defenses[0].adjustIntegrity(c.maximum, "set");
        // The "set" above carries the battery's maximum with it, so the points are brought down by
        // subtraction: 160 - (160 - 23) = 23. All values are whole numbers that a float holds
        // exactly, so the error under test comes from the share alone.
        planet().defenses[0].adjustIntegrity(c.maximum - c.current, "sub");
        // The shield's maximum is written directly, since setting its strength points changes the
        // current value and not the maximum.
        planet().shields[0].maxStrength = c.maximum;
        planet().shields[0].adjustStrengthPoints(c.current, "set");

        takeConsole();
        showPlanetStatus(planet(), false, 0, true, 0, false);
        EXPECT_NE(console().find("Flak Battery's Structural Integrity: " + std::string(c.shown) + "\n"),
                  std::string::npos)
            << console();
        takeConsole();
        showPlanetStatus(planet(), true, 0, false, 0, false);
        EXPECT_NE(console().find("Veil Mk I's Strength Points: " + std::string(c.shown) + "\n"),
                  std::string::npos)
            << console();
    }
}

TEST_F(PlanetVisitTest, PlanetWithoutPopulationShowsNoPercentage) {
    planet().adjustCurrentPop(0, "set");
    // With a maximum of 0 the share would be a division by zero, and the screen must print 0.00%
    // just as it does for 0 of 8000.
    for (std::int64_t maximum : {0, 8000}) {
        takeConsole();
        planet().adjustMaxPop(maximum, "set");
        showPlanetStatus(planet(), false, 0, false, 0, true);
        EXPECT_NE(console().find("Kessra's Population: 0.00% (0.00 / " + std::to_string(maximum) + ".00)\n"),
                  std::string::npos)
            << console();
    }
}

}  // namespace
