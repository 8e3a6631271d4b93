/*
 * Checks how planets are made, mostly by fixing the dice in advance. A test fills g_world with
 * names, queues raw rolls for each planet through scriptPlanet, runs generatePlanets and compares
 * the planets and the gen values left in the world. Rolls are taken strictly in sequence, so one
 * too many or too few shifts the meaning of those that follow, and several tests therefore check
 * that none are left. The band, count and equipment rules are also called directly at their edges,
 * and the last test runs whole universes from seeds.
 */
#include "game/planet_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generation_fixture.h"
#include "model/globals.h"
#include "platform/dice.h"

namespace {

// The dice of one planet, in the order generation rolls them. The defaults make a planet of the
// lowest band: EKS 0.001, a d1000 of 1 and a size of 1.5, one population of 1, nothing guarding
// it and no belts.
struct PlanetDice {
    // Wrapped at the number of names still unused, without the empty closing entry: a 3 with Aster
    // and Cobalt left gives index 1, Cobalt.
    int name = 0;
    // 0 is Allied, 1 Neutral and 2 Hostile; 3 writes nothing, so the value of the planet before
    // stays.
    int disposition = 0;
    // Index into kFactions. A faction with a forced disposition overrides the disposition roll.
    int faction = 0;
    // From 0 to 32767, spread evenly over the ratings from 0.001 to 5.5.
    int eks = 0;
    // One less than the d1000 it stands for, so 449 means 450. The population and d100 rolls below
    // are offset in the same way.
    int d1000 = 0;
    // One roll for each attempt at a size, the accepted one last. In the lowest band 10923 gives
    // 1.0 + 1.5 x 10923 / 32767, about 1.5, which is accepted at once.
    std::vector<int> sizes{10923};
    std::vector<int> population{0, 0, 0};
    int defenseD100 = 0;
    int shieldD100 = 0;
    // One entry for each defense the d100 grants, so the length has to agree with defenseD100 and
    // the EKS. The default d100 of 1 grants none in any band. The same holds for shieldIds.
    std::vector<int> defenseIds{};
    std::vector<int> shieldIds{};
    // This roll wraps too: 11 gives no belts, just like 0.
    int belts = 0;
};

// Flattens the fields into the sequence generation reads. Both guard counts are rolled before the
// first guard id, so the two d100 rolls stand together ahead of the ids. Calls add to the queue,
// so one call for each planet, in order, scripts a universe.
void scriptPlanet(const PlanetDice& dice) {
    std::vector<int> rolls{dice.name, dice.disposition, dice.faction, dice.eks, dice.d1000};
    rolls.insert(rolls.end(), dice.sizes.begin(), dice.sizes.end());
    rolls.insert(rolls.end(), dice.population.begin(), dice.population.end());
    rolls.push_back(dice.defenseD100);
    rolls.push_back(dice.shieldD100);
    rolls.insert(rolls.end(), dice.defenseIds.begin(), dice.defenseIds.end());
    rolls.insert(rolls.end(), dice.shieldIds.begin(), dice.shieldIds.end());
    rolls.push_back(dice.belts);
    platform::scriptRolls(rolls);
}

// A world about to generate planets of these names.
void prepareNames(const std::vector<std::string>& names) {
    // Replacing the whole world also drops the planets and the last disposition of an earlier
    // pass.
    g_world = GameWorld();
    g_world.planetNames = names;
    // loadPlanetNames closes its list with the same empty entry, which generation leaves undrawn.
    g_world.planetNames.emplace_back();
}

// Ids come in the order of installation, so one vector comparison covers their number, order and
// values.
std::vector<int> defenseIds(const Planet& planet) {
    std::vector<int> ids;
    for (const PlanetDefense& defense : planet.defenses) {
        ids.push_back(defense.ID);
    }
    return ids;
}

std::vector<int> shieldIds(const Planet& planet) {
    std::vector<int> ids;
    for (const PlanetShield& shield : planet.shields) {
        ids.push_back(shield.ID);
    }
    return ids;
}

using PlanetGenerationTest = GenerationTest;

TEST_F(PlanetGenerationTest, PlanetNamesEndWithOneEmptyEntry) {
    replaceRows("Planet_Names", "(1, 'Aster'), (2, 'Brill'), (3, 'Cobalt')");
    g_world.loadPlanetNames();
    EXPECT_EQ(g_world.planetNames, (std::vector<std::string>{"Aster", "Brill", "Cobalt", ""}));
}

TEST_F(PlanetGenerationTest, NoPlanetNamesMakeAnEmptyUniverse) {
    runOnDataDatabase("DELETE FROM Planet_Names;");
    g_world.loadPlanetNames();
    // Only the closing entry is left in the list, and it must not turn into a nameless planet.
    g_world.generatePlanets();
    EXPECT_TRUE(g_world.planets.empty());
    EXPECT_EQ(g_world.planetNames, std::vector<std::string>{""});
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
}

// Three planets whose dice show the order of every roll, the name draw from the shrinking list and
// a disposition carried over from the planet before.
TEST_F(PlanetGenerationTest, EachPlanetTakesItsRollsInOrder) {
    replaceRows("Planet_Names", "(1, 'Aster'), (2, 'Brill'), (3, 'Cobalt')");
    g_world.loadPlanetNames();
    // Brill has the top EKS of 5.5. Its d1000 of 1 keeps the window in force, so size roll 0,
    // which gives 8.0, is refused and 16383 is kept. The d100 rolls of 13 and 19 each grant one
    // guard, which uses up the two id rolls.
    scriptPlanet({.name = 1,
                  .disposition = 1,
                  .faction = 4,
                  .eks = 32767,
                  .sizes = {0, 16383},
                  .defenseD100 = 12,
                  .shieldD100 = 18,
                  .defenseIds = {17},
                  .shieldIds = {17}});
    // A d1000 of 500 lets a size outside the window pass, so the single size roll 0 is enough and
    // gives 1.0.
    scriptPlanet({.name = 3, .disposition = 3, .faction = 5, .d1000 = 499, .sizes = {0}, .belts = 11});
    // Aster rolls Allied, but its faction forces Hostile. An EKS of 2.5 offers nine guard ids:
    // defense roll 8 takes the last, 109, and shield roll 9 wraps round to 1.
    scriptPlanet({.name = 0,
                  .disposition = 0,
                  .faction = 2,
                  .eks = 14891,
                  .d1000 = 999,
                  .sizes = {0, 32767, 11299},
                  .population = {1, 2, 5},
                  .defenseD100 = 28,
                  .shieldD100 = 35,
                  .defenseIds = {8},
                  .shieldIds = {9}});

    g_world.generatePlanets();

    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    // A name leaves the list once it is drawn, so only the closing entry remains.
    EXPECT_EQ(g_world.planetNames, std::vector<std::string>{""});
    ASSERT_EQ(g_world.planets.size(), 3u);

    const Planet& brill = g_world.planets[0];
    EXPECT_EQ(brill.ID, 1);
    EXPECT_EQ(brill.Name, "Brill");
    EXPECT_EQ(brill.Affiliation, "Adent Council");
    EXPECT_EQ(brill.Race, "Adent");
    EXPECT_EQ(brill.Disposition, "Neutral");
    EXPECT_FLOAT_EQ(brill.EKS, 5.5f);
    EXPECT_NEAR(brill.Planet_Size, 8.99997f, 1e-5f);
    // All three population dice are 1 here, which leaves 8000 x EKS x size / 6, about 65999. The
    // tolerance of 1 allows for the truncation to whole people.
    EXPECT_NEAR(static_cast<double>(brill.Max_Pop), 8000.0 * 5.5 * 8.99997 / 6.0, 1.0);
    EXPECT_EQ(defenseIds(brill), std::vector<int>{118});
    EXPECT_EQ(shieldIds(brill), std::vector<int>{18});
    EXPECT_FALSE(brill.defenses[0].name.empty());
    EXPECT_FALSE(brill.shields[0].name.empty());

    const Planet& cobalt = g_world.planets[1];
    EXPECT_EQ(cobalt.ID, 2);
    EXPECT_EQ(cobalt.Name, "Cobalt");
    EXPECT_EQ(cobalt.Affiliation, "Prokl Unity");
    EXPECT_EQ(cobalt.Disposition, "Neutral") << "a disposition roll of 3 keeps the previous planet's";
    EXPECT_FLOAT_EQ(cobalt.EKS, 0.001f);
    EXPECT_FLOAT_EQ(cobalt.Planet_Size, 1.0f);
    EXPECT_EQ(cobalt.Max_Pop, 1);
    EXPECT_TRUE(cobalt.defenses.empty());
    EXPECT_TRUE(cobalt.shields.empty());

    const Planet& aster = g_world.planets[2];
    EXPECT_EQ(aster.ID, 3);
    EXPECT_EQ(aster.Name, "Aster");
    EXPECT_EQ(aster.Affiliation, "Juslorth Empire");
    EXPECT_EQ(aster.Race, "Juslorth");
    EXPECT_EQ(aster.Disposition, "Hostile");
    EXPECT_NEAR(aster.Planet_Size, 3.4f, 1e-5f);
    EXPECT_EQ(g_world.genPopulationD60, 2);
    EXPECT_EQ(g_world.genPopulationD100, 3);
    EXPECT_EQ(g_world.genPopulationD260, 6);
    // The dice are 2, 3 and 6: 2 x 3 x 8000 x 2.50002694 x 3.4 x 6 / 6, about 408004.
    EXPECT_NEAR(static_cast<double>(aster.Max_Pop), 6.0 * 8000.0 * 2.50002694 * 3.4 * 6.0 / 6.0, 1.0);
    EXPECT_EQ(defenseIds(aster), std::vector<int>{109});
    EXPECT_EQ(shieldIds(aster), std::vector<int>{1});

    for (const Planet& planet : g_world.planets) {
        EXPECT_EQ(planet.Current_Pop, planet.Max_Pop) << planet.Name;
        EXPECT_TRUE(planet.belts.empty()) << planet.Name;
        EXPECT_FALSE(planet.Is_Destroyed);
        EXPECT_FALSE(planet.Player_Owned);
    }
}

// Factions 0, 1 and 2 overwrite whatever was rolled, while 3 to 6 leave the roll as it is. The
// cases pair forced factions with rolls that say something else, so that the override shows.
TEST_F(PlanetGenerationTest, FactionRollSetsAffiliationRaceAndForcedDispositions) {
    struct Case {
        int faction;
        int disposition;
        std::string affiliation;
        std::string race;
        std::string expectedDisposition;
    };
    const Case cases[] = {
        {0, 1, "Earth Alliance", "Human", "Allied"},
        {0, 2, "Earth Alliance", "Human", "Allied"},
        {0, 3, "Earth Alliance", "Human", "Allied"},
        {1, 0, "Sluikan Imperium", "Sluikan", "Hostile"},
        {1, 3, "Sluikan Imperium", "Sluikan", "Hostile"},
        {2, 0, "Juslorth Empire", "Juslorth", "Hostile"},
        {2, 1, "Juslorth Empire", "Juslorth", "Hostile"},
        {3, 0, "Visar Collectorate", "Visar", "Allied"},
        {4, 1, "Adent Council", "Adent", "Neutral"},
        {5, 2, "Prokl Unity", "Prokl", "Hostile"},
        {6, 1, "Groz Hermiteag", "Groz", "Neutral"},
        {6, 3, "Groz Hermiteag", "Groz", ""},  // the first planet has no earlier disposition to keep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.affiliation + " with disposition roll " + std::to_string(c.disposition));
        // A fresh world for each case matters most for the last one: a disposition left by the
        // case before would be kept there instead of the empty one.
        prepareNames({"Aster"});
        scriptPlanet({.disposition = c.disposition, .faction = c.faction});
        g_world.generatePlanets();
        ASSERT_EQ(g_world.planets.size(), 1u);
        EXPECT_EQ(g_world.planets[0].Affiliation, c.affiliation);
        EXPECT_EQ(g_world.planets[0].Race, c.race);
        EXPECT_EQ(g_world.planets[0].Disposition, c.expectedDisposition);
    }
}

// A disposition roll of 3 on an unforced faction keeps what the planet before ended up with, a
// faction's forced disposition included.
TEST_F(PlanetGenerationTest, DispositionRollOfThreeKeepsThePreviousPlanetsDisposition) {
    struct Case {
        int firstDisposition;
        int firstFaction;
        // Has to be one of the unforced factions, 3 to 6, since a forced one would hide what was
        // carried over.
        int secondFaction;
        std::string kept;
    };
    const Case cases[] = {
        {1, 6, 3, "Neutral"},  // rolled, not forced
        {0, 1, 4, "Hostile"},  // rolled "Allied", forced "Hostile"
        {2, 0, 5, "Allied"},   // rolled "Hostile", forced "Allied"
        {3, 2, 6, "Hostile"},  // nothing rolled, forced "Hostile"
        {3, 3, 3, ""},         // nothing written for either planet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("first planet: disposition roll " + std::to_string(c.firstDisposition) +
                     ", faction roll " + std::to_string(c.firstFaction));
        prepareNames({"Aster", "Brill"});
        scriptPlanet({.disposition = c.firstDisposition, .faction = c.firstFaction});
        scriptPlanet({.disposition = 3, .faction = c.secondFaction});
        g_world.generatePlanets();
        ASSERT_EQ(g_world.planets.size(), 2u);
        EXPECT_EQ(g_world.planets[0].Disposition, c.kept);
        EXPECT_EQ(g_world.planets[1].Disposition, c.kept);
        EXPECT_EQ(g_world.planets[1].Affiliation, kFactions[c.secondFaction].affiliation);
    }
}

// Whole-number edges belong to the band above, but 4.9 still belongs to band 4. The edge must be
// the float 4.9f: measured against the smaller double 4.9, a rating of 4.9f would already fall
// into band 5.
TEST(PlanetBandTest, SizeBandEdgesAreSinglePrecision) {
    struct Case {
        float eks;
        int band;
    };
    const Case cases[] = {
        {0.001f, 0},
        {0.9f, 0},
        {std::nextafter(1.0f, 0.0f), 0},
        {1.0f, 1},
        {1.95f, 1},
        {2.0f, 2},
        {std::nextafter(3.0f, 0.0f), 2},
        {3.0f, 3},
        {4.0f, 4},
        {4.9f, 4},
        {static_cast<float>(4.9), 4},  // the double 4.9 lies below the float 4.9f
        {std::nextafter(4.9f, 5.0f), 5},
        {4.95f, 5},
        {5.5f, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planetSizeBand(c.eks), c.band) << "EKS " << c.eks;
    }
}

// Guards have no edge at 4.9, so a rating of 4.95 is in size band 5 but in guard band 4. The two
// band numbers cannot stand in for each other.
TEST(PlanetBandTest, GuardBandsSplitAtWholeNumbers) {
    struct Case {
        float eks;
        int band;
    };
    const Case cases[] = {
        {0.001f, 0}, {std::nextafter(1.0f, 0.0f), 0}, {1.0f, 1}, {2.0f, 2}, {3.5f, 3}, {4.9f, 4},
        {4.95f, 4},  {std::nextafter(5.0f, 0.0f), 4}, {5.0f, 5}, {5.5f, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planetGuardBand(c.eks), c.band) << "EKS " << c.eks;
    }
}

TEST(PlanetBandTest, SizeIsKeptInsideTheWindowUnlessD1000IsFrom450To625) {
    const PlanetSizeBand& lowest = kPlanetSizeBands[0];  // window 1.2 to 1.8
    struct Case {
        float size;
        int d1000;
        bool accepted;
    };
    // Both ends of the window belong to it, and so do both ends of the d1000 range: 1.8 is
    // accepted at 449 and refused at 625, while 1.81 is accepted at 625 and refused at 626.
    const Case cases[] = {
        {1.2f, 1, true},     {1.8f, 449, true},  {1.5f, 1000, true}, {1.19f, 1, false},
        {1.81f, 626, false}, {1.2f, 450, false}, {1.8f, 625, false}, {1.19f, 450, true},
        {1.81f, 625, true},  {1.0f, 500, true},  {2.5f, 600, true},  {2.5f, 626, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(planetSizeAccepted(lowest, c.size, c.d1000), c.accepted)
            << "size " << c.size << " with d1000 " << c.d1000;
    }
}

// Each band's size formula and window, through generation: the band's lowest and highest sizes are
// drawn and refused first, then a size inside the window is kept. The sizes are exact: the whole
// formula runs in single precision (in double, the fifth band's 11703 would give 7.50002146).
TEST_F(PlanetGenerationTest, SizeIsRedrawnUntilTheBandAcceptsIt) {
    struct Case {
        int eksRoll;
        int d1000Roll;
        std::vector<int> sizeRolls;
        float size;
    };
    // Roll 0 gives the band's offset and 32767 its highest size. In the lowest band these are 1.0
    // and 2.5, both outside 1.2 to 1.8, so the third roll is the one kept. The d1000 rolls 448,
    // 449, 624 and 625 stand for 449, 450, 625 and 626, the values on either side of the range
    // that turns the window round.
    const Case cases[] = {
        {0, 0, {0, 32767, 10923}, 1.50003052f},
        {8933, 0, {0, 32767, 8000}, 2.16856289f},
        {14891, 0, {0, 32767, 11299}, 3.40000319f},
        {20850, 0, {0, 32767, 9362}, 5.19999981f},
        {26809, 0, {0, 32767, 11703}, 7.50002098f},
        {30980, 0, {0, 32767, 16383}, 8.99996948f},
        // From 450 to 625 the window refuses and the rest is kept.
        {0, 449, {10923, 0}, 1.0f},
        {0, 624, {10923, 32767}, 2.5f},
        {0, 448, {0, 10923}, 1.50003052f},
        {0, 625, {0, 10923}, 1.50003052f},
        // EKS 4.89987 still draws from 7.0 upwards, EKS 4.90004 from 8.0.
        {29191, 624, {0}, 7.0f},
        {29192, 624, {0}, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("EKS roll " + std::to_string(c.eksRoll) + ", d1000 roll " + std::to_string(c.d1000Roll));
        prepareNames({"Aster"});
        scriptPlanet({.eks = c.eksRoll, .d1000 = c.d1000Roll, .sizes = c.sizeRolls});
        g_world.generatePlanets();
        ASSERT_EQ(g_world.planets.size(), 1u);
        EXPECT_EQ(g_world.planets[0].Planet_Size, c.size);
        EXPECT_EQ(g_world.genD1000, c.d1000Roll + 1);
        // Had an early size been accepted, the remaining size rolls would have been used up as
        // population and guard dice, and rolls would be left over at the end.
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    }
}

TEST_F(PlanetGenerationTest, EksRatingRunsFromAThousandthToFiveAndAHalf) {
    struct Case {
        int roll;
        float eks;
    };
    // Exact values: the division and the sum in single precision, the thousandth in double. A
    // thousandth taken in single precision is off at rolls 1, 29191 and 32767, a division in
    // double at roll 14891.
    const Case cases[] = {
        {0, 0.001f}, {1, 0.00116782123f}, {14891, 2.50002694f}, {29191, 4.89987087f}, {32767, 5.5f},
    };
    for (const Case& c : cases) {
        prepareNames({"Aster"});
        // With a d1000 of 450 every band keeps its lowest size.
        scriptPlanet({.eks = c.roll, .d1000 = 449, .sizes = {0}});
        g_world.generatePlanets();
        ASSERT_EQ(g_world.planets.size(), 1u);
        // EXPECT_FLOAT_EQ would accept floats up to four steps away and so hide the rounding
        // differences this test is about.
        EXPECT_EQ(g_world.planets[0].EKS, c.eks) << "roll " << c.roll;
    }
}

// The count tables written as ranges of the d100, for every roll from 1 to 100.
std::vector<int> countsByRoll(const std::string& ranges) {
    // Indexed by the roll itself, so entry 0 stays unused. A roll that no range covers keeps -1
    // and fails the comparison with a real count.
    std::vector<int> counts(101, -1);
    std::istringstream text(ranges);
    int from = 0;
    int to = 0;
    int count = 0;
    char dash = 0;
    char colon = 0;
    // Reads "36-60: 1" as 36, dash, 60, colon, 1. Reading the last count reaches the end of the
    // text without failing, so that range is still entered, and the next attempt ends the loop.
    while (text >> from >> dash >> to >> colon >> count) {
        // Ranges must stay within 1 to 100, since the vector has 101 entries.
        for (int roll = from; roll <= to; ++roll) {
            counts[roll] = count;
        }
        text >> std::ws;
        // The comma has to be taken out by hand, or reading the next number would fail on it and
        // drop the rest of the table.
        if (text.peek() == ',') {
            text.get();
        }
    }
    return counts;
}

TEST_F(PlanetGenerationTest, DefenseAndShieldCountsFollowTheirTables) {
    struct Case {
        float eks;
        std::string defenses;
        std::string shields;
    };
    // The bands are the guard bands, which is why 4.95 and 5.0 have tables of their own: a d100 of
    // 18 grants no defense at 4.95 but one at 5.0.
    const Case cases[] = {
        {0.5f, "1-35: 0, 36-60: 1, 61-78: 2, 79-87: 3, 88-94: 4, 95-98: 5, 99-100: 6",
         "1-60: 0, 61-86: 1, 87-100: 2"},
        {1.0f, "1-28: 0, 29-55: 1, 56-71: 2, 72-82: 3, 83-90: 4, 91-96: 5, 97-100: 6",
         "1-52: 0, 53-84: 1, 85-100: 2"},
        {2.9f, "1-28: 0, 29-56: 1, 57-70: 2, 71-82: 3, 83-91: 4, 92-96: 5, 97-100: 6",
         "1-35: 0, 36-68: 1, 69-87: 2, 88-100: 3"},
        {3.0f, "1-20: 0, 21-46: 1, 47-68: 2, 69-80: 3, 81-89: 4, 90-95: 5, 96-98: 6, 99-100: 7",
         "1-27: 0, 28-64: 1, 65-84: 2, 85-100: 3"},
        {4.95f, "1-18: 0, 19-35: 1, 36-55: 2, 56-68: 3, 69-80: 4, 81-89: 5, 90-95: 6, 96-100: 7",
         "1-20: 0, 21-48: 1, 49-74: 2, 75-88: 3, 89-100: 4"},
        {5.0f, "1-12: 0, 13-28: 1, 29-48: 2, 49-62: 3, 63-74: 4, 75-85: 5, 86-92: 6, 93-97: 7, 98-100: 8",
         "1-18: 0, 19-36: 1, 37-65: 2, 66-84: 3, 85-100: 4"},
    };
    for (const Case& c : cases) {
        const std::vector<int> defenses = countsByRoll(c.defenses);
        const std::vector<int> shields = countsByRoll(c.shields);
        for (int d100 = 1; d100 <= 100; ++d100) {
            // Both calls leave their result in the world, where addPlanetDefenses and
            // addPlanetShields later pick it up.
            g_world.rollDefenseCount(c.eks, d100);
            g_world.rollShieldCount(c.eks, d100);
            EXPECT_EQ(g_world.defenseCount, defenses[d100]) << "EKS " << c.eks << ", d100 " << d100;
            EXPECT_EQ(g_world.shieldCount, shields[d100]) << "EKS " << c.eks << ", d100 " << d100;
        }
    }
}

TEST_F(PlanetGenerationTest, GuardIdsComeFromTheBandsRangeOfEquipment) {
    struct Case {
        float eks;
        int roll;
        int defenseId;
        int shieldId;
    };
    // An id is the first id plus the roll, wrapped at the number of choices in the band. The
    // lowest band has three, so roll 2 gives defense 103 and roll 3 starts again at 101; the
    // highest has 18, so 17 gives 118 and 18 gives 101.
    const Case cases[] = {
        {0.5f, 0, 101, 1},   {0.5f, 2, 103, 3},    {0.5f, 3, 101, 1},   {1.5f, 5, 106, 6},  {2.5f, 8, 109, 9},
        {3.5f, 11, 112, 12}, {4.95f, 14, 115, 15}, {5.0f, 17, 118, 18}, {5.5f, 18, 101, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("EKS " + std::to_string(c.eks) + ", roll " + std::to_string(c.roll));
        g_world = GameWorld();
        // The guards are added to a planet that already exists, at position 0, and the counts are
        // set by hand in place of the d100 rolls.
        g_world.planets.emplace_back();
        g_world.defenseCount = 1;
        g_world.shieldCount = 1;
        platform::scriptRolls({c.roll, c.roll});
        g_world.addPlanetDefenses(c.eks, 0);
        g_world.addPlanetShields(c.eks, 0);
        EXPECT_EQ(defenseIds(g_world.planets[0]), std::vector<int>{c.defenseId});
        EXPECT_EQ(shieldIds(g_world.planets[0]), std::vector<int>{c.shieldId});
    }
}

TEST_F(PlanetGenerationTest, EveryCountedGuardIsInstalled) {
    g_world.planets.emplace_back();
    g_world.defenseCount = 3;
    g_world.shieldCount = 2;
    // The first three rolls go to the defenses and the last two to the shields, because the
    // defenses are added first.
    platform::scriptRolls({0, 1, 2, 2, 0});
    g_world.addPlanetDefenses(0.5f, 0);
    g_world.addPlanetShields(0.5f, 0);
    EXPECT_EQ(defenseIds(g_world.planets[0]), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(shieldIds(g_world.planets[0]), (std::vector<int>{3, 1}));
    EXPECT_FALSE(logWritten());
}

TEST_F(PlanetGenerationTest, PopulationIsWorkedOutInSinglePrecision) {
    struct Case {
        float eks;
        float size;
        std::vector<int> dice;  // d60, d100, d260 less one
        // Needs 64 bits: the largest case is about 111 billion, far beyond the range of a 32-bit
        // integer.
        std::int64_t population;
    };
    // In the last case neighbouring floats lie 8192 apart, so the single precision result is a
    // multiple of 8192 and differs from the double one by several thousand.
    const Case cases[] = {
        {0.5f, 3.0f, {0, 0, 5}, 12000},             // 1 x 1 x 8000 x 0.5 x 3 x 6 / 6
        {1.0f, 1.0f, {1, 2, 0}, 8000},              // 3 x 2 x 8000 / 6
        {0.001f, 1.0f, {0, 0, 0}, 1},               // 1.33 people truncated
        {5.5f, 9.7f, {59, 99, 259}, 110968004608},  // double precision would give 110967997817
    };
    for (const Case& c : cases) {
        // computePopulation takes no arguments and reads the rating and size from the world, so
        // both must be set before the call. It rolls the d60, d100 and d260 in that order.
        g_world.genEKS = c.eks;
        g_world.genSize = c.size;
        platform::scriptRolls(c.dice);
        EXPECT_EQ(static_cast<std::int64_t>(g_world.computePopulation()), c.population);
        EXPECT_EQ(g_world.genPopulationD60, c.dice[0] + 1);
        EXPECT_EQ(g_world.genPopulationD100, c.dice[1] + 1);
        EXPECT_EQ(g_world.genPopulationD260, c.dice[2] + 1);
    }
}

// A whole universe from the built content, as a new game makes it.
TEST_F(PlanetGenerationTest, GeneratedUniverseKeepsItsInvariants) {
    const std::vector<std::string> dispositions{"Allied", "Neutral", "Hostile"};
    // Fixed seeds make every run roll the same universes, so a failure can be repeated from the
    // seed in the trace.
    for (std::uint32_t seed : {1u, 20140513u, 4000000000u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        g_world = GameWorld();
        platform::srand(seed);
        g_world.loadPlanetNames();
        // Copied before generation, which empties the list, and without the closing entry, which
        // names no planet.
        const std::vector<std::string> names(g_world.planetNames.begin(), g_world.planetNames.end() - 1);
        ASSERT_FALSE(names.empty());
        g_world.generatePlanets();

        ASSERT_EQ(g_world.planets.size(), names.size());
        EXPECT_EQ(g_world.planetNames, std::vector<std::string>{""});
        std::set<std::string> seen;
        for (std::size_t position = 0; position < g_world.planets.size(); ++position) {
            const Planet& planet = g_world.planets[position];
            SCOPED_TRACE(planet.Name);
            EXPECT_EQ(planet.ID, static_cast<int>(position) + 1);
            EXPECT_FALSE(planet.Name.empty());
            // insert reports false in second when the name is already in the set.
            EXPECT_TRUE(seen.insert(planet.Name).second) << "a name was used twice";

            // Race and forced disposition are checked against the matching row of the faction
            // table; an affiliation that matches no row leaves the flag false.
            bool knownFaction = false;
            for (const Faction& faction : kFactions) {
                if (planet.Affiliation == faction.affiliation) {
                    knownFaction = true;
                    EXPECT_EQ(planet.Race, faction.race);
                    if (!faction.forcedDisposition.empty()) {
                        EXPECT_EQ(planet.Disposition, faction.forcedDisposition);
                    }
                }
            }
            EXPECT_TRUE(knownFaction) << planet.Affiliation;
            if (position > 0 || !planet.Disposition.empty()) {
                EXPECT_NE(std::find(dispositions.begin(), dispositions.end(), planet.Disposition),
                          dispositions.end());
            }

            EXPECT_GE(planet.EKS, 0.001f);
            EXPECT_LE(planet.EKS, 5.5f);
            const PlanetSizeBand& band = kPlanetSizeBands[planetSizeBand(planet.EKS)];
            // The limits are the sizes for rolls 0 and 32767, not the band's window, because a
            // d1000 from 450 to 625 accepts sizes outside it.
            EXPECT_GE(planet.Planet_Size, band.offset);
            EXPECT_LE(planet.Planet_Size, 32767.0f / band.divisor + band.offset);

            EXPECT_EQ(planet.Current_Pop, planet.Max_Pop);
            // Even the smallest planet has someone on it: dice of 1, EKS 0.001 and size 1.0 give
            // 8000 x 0.001 / 6, or 1.33, truncated to 1.
            EXPECT_GE(planet.Max_Pop, 1);

            // The guard tables are indexed by this band and not by the size band used above.
            const int guardBand = planetGuardBand(planet.EKS);
            EXPECT_LT(planet.defenses.size(), kDefenseCountBounds[guardBand].size());
            EXPECT_LT(planet.shields.size(), kShieldCountBounds[guardBand].size());
            for (int id : defenseIds(planet)) {
                EXPECT_GE(id, kFirstDefenseId);
                // The upper limit is exclusive: with three choices the ids run from the first id
                // to the first id plus 2.
                EXPECT_LT(id, kFirstDefenseId + kGuardIdChoices[guardBand]);
            }
            for (int id : shieldIds(planet)) {
                EXPECT_GE(id, kFirstShieldId);
                EXPECT_LT(id, kFirstShieldId + kGuardIdChoices[guardBand]);
            }

            // A belt's position picks its numeral, so the first belt of Aster is "Aster Asteroid
            // Belt I". Ten numerals also set the most belts a planet may have.
            const std::vector<std::string> numerals{"I",  "II",  "III",  "IV", "V",
                                                    "VI", "VII", "VIII", "IX", "X"};
            EXPECT_LE(planet.belts.size(), numerals.size());
            for (std::size_t belt = 0; belt < planet.belts.size(); ++belt) {
                EXPECT_EQ(planet.belts[belt].BName, planet.Name + " Asteroid Belt " + numerals[belt]);
                EXPECT_LE(static_cast<int>(planet.belts[belt].asteroids.size()), planet.belts[belt].maxCount);
            }
        }
        // Together with the equal counts and the check for repeats, this shows that each loaded
        // name went to exactly one planet.
        EXPECT_EQ(seen, std::set<std::string>(names.begin(), names.end()));
    }
    // Checked after the loop, so it covers the universes of all three seeds.
    EXPECT_FALSE(logWritten()) << "the content must answer every query of universe generation";
}

}  // namespace
