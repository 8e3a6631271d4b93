// The nearby planet and station lists, the two travel screens, station generation and the
// encounter roll.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/travel.h"
#include "model/globals.h"
#include "platform/dice.h"
#include "play_fixture.h"

namespace {

// Adds world building and list building to the play fixture. The helpers work on the global world,
// so a test that runs several cases has to reset it between them.
class TravelTest : public PlayTest {
  protected:
    // Planets named by `names`, with IDs from 1.
    static void makeWorld(const std::vector<std::string>& names) {
        // IDs follow the positions, starting at 1 in an empty world, so planets[ID - 1] leads from
        // a nearby copy back to its original.
        for (const std::string& name : names) {
            g_world.planets.push_back(makePlanet(static_cast<int>(g_world.planets.size()) + 1, name));
        }
    }

    // A set drops repeated names, so comparing its size with that of the list reveals duplicates.
    static std::set<std::string> namesOf(const std::vector<Planet>& planets) {
        std::set<std::string> names;
        for (const Planet& planet : planets) {
            names.insert(planet.Name);
        }
        return names;
    }

    // Unlike the planet version, this keeps order and repeats, so tests can check which station
    // landed in which slot.
    static std::vector<std::string> namesOf(const std::vector<Station>& stations) {
        std::vector<std::string> names;
        for (const Station& station : stations) {
            names.push_back(station.Name);
        }
        return names;
    }

    // Resets the list before filling it, so nothing from an earlier build remains. The dice are
    // taken in here, so rolls have to be scripted before the call.
    static void buildNearbyPlanets() {
        g_world.resetNearbyPlanets();
        g_world.fillNearbyPlanets();
    }

    // Produces names, plus copies of stations already known, but generates no station. A
    // nearbyStationCount set before the call stays in force through the reset.
    static void buildNearbyStations() {
        g_world.resetNearbyStations();
        g_world.nameNearbyStations();
    }

    static const std::string kPlanetListHeading;
    static const std::string kStationListHeading;
};

const std::string TravelTest::kPlanetListHeading =
    "Please choose one of the following planets to travel to:\n0) Cancel\n";
// Ends with the cancel row, as the planet heading does. The tests append rows and prompt
// themselves, since the prompts differ: the planet screen puts two line breaks after ">" and this
// screen none.
const std::string TravelTest::kStationListHeading =
    "Please choose one of the following stations to travel to:\n0) Cancel\n";

// --- The encounter roll ---

TEST_F(TravelTest, EncounterRollFollowsTheWorkedExamples) {
    struct Case {
        int danger;
        int d20;
        int d100;
        bool encounter;
    };
    // Danger 0 gives no encounter at either end of the dice. At danger 8 the result doesn't simply
    // rise or fall with the d100: with a d20 of 7, 11 meets a ship and 12 doesn't, while with a
    // d20 of 6, 16 meets one and 15 doesn't.
    const Case cases[] = {
        {0, 20, 100, false}, {0, 1, 1, false}, {8, 7, 11, true},
        {8, 7, 12, false},   {8, 6, 16, true}, {8, 6, 15, false},
    };
    for (const Case& c : cases) {
        // The script takes zero-based values, so each die face is lowered by one.
        platform::scriptRolls({c.d20 - 1, c.d100 - 1});
        EXPECT_EQ(rollEncounter(c.danger), c.encounter)
            << "danger " << c.danger << ", d20 " << c.d20 << ", d100 " << c.d100;
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    }
}

// Counts the encounters over all 2000 pairs of a d20 and a d100, which gives the exact chance
// without random sampling. The chance is 22% at danger 8 and at 10, then drops to 5% at 50.
TEST_F(TravelTest, EncounterChanceFallsAsTheDangerRises) {
    struct Case {
        int danger;
        int percent;
    };
    const Case cases[] = {{8, 22}, {10, 22}, {15, 13}, {20, 10}, {50, 5}};
    for (const Case& c : cases) {
        int encounters = 0;
        for (int d20 = 1; d20 <= 20; ++d20) {
            for (int d100 = 1; d100 <= 100; ++d100) {
                platform::scriptRolls({d20 - 1, d100 - 1});
                encounters += rollEncounter(c.danger) ? 1 : 0;
            }
        }
        // 2000 pairs divided by 20 gives a percentage, rounded to the nearest whole number. An
        // expected 22 therefore accepts 430 to 449 encounters.
        EXPECT_EQ(std::lround(encounters / 20.0), c.percent) << "danger " << c.danger;
    }
}

// --- Nearby planets ---

TEST_F(TravelTest, AnEmptyWorldOffersOnlyTheCancel) {
    // This roll is there to be left over: with no planets to draw from, the build must end without
    // touching the dice.
    platform::scriptRolls({4});
    buildNearbyPlanets();
    EXPECT_TRUE(g_world.nearbyPlanets.empty());
    EXPECT_EQ(platform::scriptedRollsLeft(), 1u);

    // There are no rows, so even 1 is out of range and brings the message 5 notice.
    setInput("1\n");
    EXPECT_EQ(choosePlanetDestination(g_world.nearbyPlanets, g_player), -1);
    EXPECT_EQ(console(), kPlanetListHeading + ">\n\n" + message(5));
}

// Checks the rules of the list against real dice: at most 15 entries, no name twice, no destroyed
// planet and none called "Default". When fewer names qualify, the list is shorter, and the build
// must still come to an end.
TEST_F(TravelTest, NearbyListHoldsOnlyDistinctUndestroyedPlanets) {
    struct Case {
        const char* label;
        std::vector<std::string> names;
        std::vector<int> destroyed;  // positions
        std::size_t expectedSize;
    };
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i) {
        many.push_back("Planet " + std::to_string(i));
    }
    std::vector<std::string> manyWithTwins = many;
    // Five planets share one name. With the first five destroyed, 25 remain under 21 distinct
    // names, still enough to fill 15 places.
    for (int i = 10; i < 15; ++i) {
        manyWithTwins[i] = "Twin";
    }
    // In the case of few names, the first B is destroyed but the second one keeps the name
    // available, and "Default" doesn't count. That leaves A, B, C and D, hence 4.
    const Case cases[] = {
        {"three planets", {"Avalon", "Kessra", "Thule"}, {}, 3},
        {"many planets", many, {0, 1, 2, 3, 4}, 15},
        {"many with twins", manyWithTwins, {0, 1, 2, 3, 4}, 15},
        {"few distinct names", {"A", "A", "B", "Default", "B", "C", "D", "A", "C"}, {2}, 4},
        {"every planet destroyed", {"A", "B"}, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        // The draws come from the seeded generator here, so several seeds try different orders of
        // picks and rejections.
        for (std::uint32_t seed = 1; seed <= 5; ++seed) {
            // Without the reset, planets from the previous round would stay in the world and the
            // IDs would no longer start at 1.
            resetGlobalObjects();
            makeWorld(c.names);
            for (int position : c.destroyed) {
                g_world.planets[position].Is_Destroyed = true;
            }
            platform::srand(seed);
            buildNearbyPlanets();

            const std::vector<Planet>& nearby = g_world.nearbyPlanets;
            EXPECT_EQ(nearby.size(), c.expectedSize) << c.label << ", seed " << seed;
            EXPECT_EQ(namesOf(nearby).size(), nearby.size()) << c.label << ": a name twice";
            for (const Planet& copy : nearby) {
                ASSERT_GE(copy.ID, 1) << c.label;
                // Only the original is asked whether it is destroyed, which also checks that the
                // copy kept the right ID.
                const Planet& original = g_world.planets[copy.ID - 1];
                EXPECT_FALSE(original.Is_Destroyed) << c.label << ": " << copy.Name;
                EXPECT_EQ(copy.Name, original.Name);
                EXPECT_NE(copy.Name, "Default") << c.label;
                EXPECT_GE(copy.danger, 8);
                EXPECT_LE(copy.danger, 50);
            }
        }
    }
}

// A draw that is turned down costs one roll, and an accepted one costs a second roll for its
// danger. The nine rolls are thus six draws and three dangers.
TEST_F(TravelTest, NearbyDrawsRejectDestroyedAndTakenPlanetsWithoutRollingTheirDanger) {
    makeWorld({"A", "B", "C", "A", "E"});
    g_world.planets[1].Is_Destroyed = true;
    g_world.nearbyPlanetCount = 3;
    // B destroyed; A; A's danger; the second A and A again taken; C; its danger; E; its danger.
    platform::scriptRolls({1, 0, 7, 3, 0, 2, 42, 4, 0});
    buildNearbyPlanets();

    ASSERT_EQ(g_world.nearbyPlanets.size(), 3u);
    // If a rejected planet also rolled a danger, the later rolls would shift and the count or the
    // values below would no longer fit.
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    // IDs are positions plus one, so the accepted positions 0, 2 and 4 give 1, 3 and 5. The second
    // A, with ID 4, is refused because its name is taken.
    const int expectedIds[] = {1, 3, 5};
    // The danger is the raw roll plus 8 for these values: 7 gives 15, 42 gives the upper limit of
    // 50, and 0 gives the lower limit of 8.
    const int expectedDangers[] = {15, 50, 8};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(g_world.nearbyPlanets[slot].ID, expectedIds[slot]);
        EXPECT_EQ(g_world.nearbyPlanets[slot].danger, expectedDangers[slot]);
    }
}

// The nearby entry is a partial copy: identity, sizes and population come across as they are,
// guards are shown as new, and belts are left out. Code that needs a planet's real condition has
// to go back to the original in the world.
TEST_F(TravelTest, NearbyCopyShowsItsGuardsAtFullStrengthAndNoBelts) {
    Planet planet = makePlanet(1, "Kessra", "Juslorth Empire");
    planet.Disposition = "Hostile";
    planet.Race = "Juslorth";
    planet.EKS = 4.75f;
    planet.Planet_Size = 7.5f;
    planet.addDefenseOrShield(true, 101, false, 0);
    planet.addDefenseOrShield(false, 0, true, 1);
    // The original battery drops from 50 to 20 points and the shield below from 60 to 15, so the
    // full values expected in the copy can't come from copying the current ones.
    planet.defenses[0].adjustIntegrity(30.0f, "sub");
    planet.shields[0].adjustStrengthPoints(45.0f, "sub");
    planet.addAsteroidBelt(3, true, "Kessra Asteroid Belt I", 900.0f);
    g_world.planets.push_back(planet);

    // No dice are scripted: with one planet in the world, the draws can give just one list.
    buildNearbyPlanets();
    ASSERT_EQ(g_world.nearbyPlanets.size(), 1u);
    const Planet& copy = g_world.nearbyPlanets[0];
    EXPECT_EQ(copy.ID, 1);
    EXPECT_EQ(copy.Name, "Kessra");
    EXPECT_EQ(copy.Affiliation, "Juslorth Empire");
    EXPECT_EQ(copy.Disposition, "Hostile");
    EXPECT_EQ(copy.Race, "Juslorth");
    EXPECT_FLOAT_EQ(copy.EKS, 4.75f);
    EXPECT_FLOAT_EQ(copy.Planet_Size, 7.5f);
    EXPECT_EQ(copy.Current_Pop, 5000);
    EXPECT_EQ(copy.Max_Pop, 8000);
    ASSERT_EQ(copy.defenses.size(), 1u);
    EXPECT_EQ(copy.defenses[0].name, "Flak Battery");
    EXPECT_FLOAT_EQ(copy.defenses[0].integrity, 50.0f);
    ASSERT_EQ(copy.shields.size(), 1u);
    EXPECT_FLOAT_EQ(copy.shields[0].strengthPoints, 60.0f);
    EXPECT_TRUE(copy.belts.empty());
    EXPECT_FALSE(logWritten());
}

// --- The planet travel screen ---

TEST_F(TravelTest, PlanetScreenShowsWhatIsKnownAndAsksToConfirm) {
    Planet planet = makePlanet(1, "Kessra");
    planet.addDefenseOrShield(true, 101, false, 0);
    g_world.planets.push_back(planet);
    buildNearbyPlanets();
    // Set after the list was built, which works because the screen looks the relation up in the
    // player it is given.
    setAffinity("Earth Alliance", 80);

    struct Case {
        const char* answer;
        int result;
    };
    // Both cases of the letter y confirm and return the zero-based row. The other answers return
    // -1 without a notice or a second question.
    const Case cases[] = {{"y", 0}, {"Y", 0}, {"n", -1}, {"x", -1}};
    for (const Case& c : cases) {
        takeConsole();
        setInput(std::string("1\n") + c.answer + "\n");
        EXPECT_EQ(choosePlanetDestination(g_world.nearbyPlanets, g_player), c.result) << c.answer;
        // The text is the same for all four answers, since scripted input isn't echoed. Population
        // is shown in thousands, so 5000 of 8000 reads "5 K/8 K".
        EXPECT_EQ(console(), kPlanetListHeading +
                                 "1) Kessra\n"
                                 ">\n\n"
                                 "Displaying known information:\n"
                                 "Planet Name:\t\tKessra\n"
                                 "Planet EKS Rating:\t\t2.50\n"
                                 "Planet Population:\t\t5 K/8 K\n"
                                 "Affiliation:\t\tEarth Alliance\n"
                                 "Relation Status:\t\tAllies\n"
                                 "Planet Defenses:\n"
                                 "Defensive Structure 0:\t\t\n"
                                 "Defense Name:\t\tFlak Battery\n"
                                 "Defense Integrity:\t50.00\n"
                                 "\n"
                                 "Planet Shields:\n"
                                 "No shields detected.\n"
                                 "\n"
                                 "Are you sure you wish to travel to this planet?\n"
                                 "(Y/y)es|(N/n)o\n"
                                 ">");
    }
}

// The player does have a relation, but to another faction. The screen must match by the planet's
// own affiliation and hide its name when nothing is found.
TEST_F(TravelTest, PlanetOfAFactionWithoutARelationShowsAnUnknownAffiliation) {
    Planet planet = makePlanet(1, "Thule", "Groz Hermiteag");
    planet.addDefenseOrShield(false, 0, true, 2);
    g_world.planets.push_back(planet);
    buildNearbyPlanets();
    setAffinity("Earth Alliance", 80);

    setInput("1\nn\n");
    EXPECT_EQ(choosePlanetDestination(g_world.nearbyPlanets, g_player), -1);
    const std::string shown = console();
    // "Unknown" is followed directly by the defenses heading, so this one search also proves that
    // no status line stands between them.
    EXPECT_NE(shown.find("Affiliation:\t\tUnknown\nPlanet Defenses:\nNo defenses detected.\n\n"
                         "Planet Shields:\nPlanetary Shield 0:\t\t\nModule Name:\t\tVeil Mk II\n"
                         "Shield Strength:\t80.00\n\n"),
              std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Relation Status"), std::string::npos);
}

TEST_F(TravelTest, PlanetScreenCancelsWithoutAConfirmation) {
    makeWorld({"Avalon", "Kessra"});
    buildNearbyPlanets();
    // The order of the two planets depends on the dice, so the expected rows are read from the
    // list itself.
    std::string rows;
    for (std::size_t row = 0; row < g_world.nearbyPlanets.size(); ++row) {
        rows += std::to_string(row + 1) + ") " + g_world.nearbyPlanets[row].Name + "\n";
    }
    struct Case {
        const char* typed;
        bool notice;
    };
    // 0 is the offered way out and stays silent. 3 is one past the last row, and it brings the
    // notice, just as a negative number and text that isn't a number do.
    const Case cases[] = {{"0", false}, {"3", true}, {"-1", true}, {"abc", true}};
    for (const Case& c : cases) {
        takeConsole();
        // The "y" would confirm the journey if the screen wrongly went on to ask, so the result
        // and the text below would both differ.
        setInput(std::string(c.typed) + "\ny\n");
        EXPECT_EQ(choosePlanetDestination(g_world.nearbyPlanets, g_player), -1) << c.typed;
        EXPECT_EQ(console(), kPlanetListHeading + rows + ">\n\n" + (c.notice ? message(5) : "")) << c.typed;
        // The menu state has to end at -1 too, not just the returned value, so that no earlier
        // choice stays behind.
        EXPECT_EQ(travelMenuState().choice, -1);
    }
}

// --- Nearby stations ---

TEST_F(TravelTest, StationNamesAreDistinctAndNoMoreThanTheDrawsCanGive) {
    struct Case {
        std::vector<std::string> planets;
        std::size_t expectedSize;
    };
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) {
        many.push_back("Planet " + std::to_string(i));
    }
    // Each distinct planet name can give five station names. Two planets both called Avalon give
    // 5, Avalon with Kessra gives 10, and twelve planets could give 60 but stop at the limit of
    // 25.
    const Case cases[] = {{{}, 0}, {{"Avalon", "Avalon"}, 5}, {{"Avalon", "Kessra"}, 10}, {many, 25}};
    for (const Case& c : cases) {
        resetGlobalObjects();
        makeWorld(c.planets);
        platform::srand(7);
        buildNearbyStations();

        const std::vector<std::string> names = namesOf(g_world.nearbyStations);
        EXPECT_EQ(names.size(), c.expectedSize);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
        for (const std::string& name : names) {
            EXPECT_NE(name, "Default");
        }
        // Naming alone must not add to the known stations. That happens when the player picks a
        // name.
        EXPECT_TRUE(g_world.stations.empty());
    }
}

// Each draw takes two rolls, planet first and then suffix, and a name already in the list is drawn
// again. The pair 1, 2 means planet B with the third suffix, which makes "B Chi".
TEST_F(TravelTest, StationNamingCopiesAKnownStationAndKeepsPlaceholdersForTheRest) {
    makeWorld({"A", "B"});
    g_world.stations.emplace_back();
    g_world.stations[0].assignGenerated(1, "B Chi", 7, 12, 1.0f, "Warm", "Prokl Unity");
    // Two planets could give ten names, so the lower count is what ends the drawing after three.
    g_world.nearbyStationCount = 3;
    // A Alpha; A Alpha again; B Chi, which is known; B Epsilon.
    platform::scriptRolls({0, 0, 0, 0, 1, 2, 1, 4});
    buildNearbyStations();

    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    ASSERT_EQ(namesOf(g_world.nearbyStations), (std::vector<std::string>{"A Alpha", "B Chi", "B Epsilon"}));
    const Station& placeholder = g_world.nearbyStations[0];
    // An ID of 0 and the disposition "Default" mark an entry that is just a name so far, whereas
    // the copy below carries the known station's levels and affiliation.
    EXPECT_EQ(placeholder.ID, 0);
    EXPECT_EQ(placeholder.Disposition, "Default");
    const Station& copy = g_world.nearbyStations[1];
    EXPECT_EQ(copy.ID, 1);
    EXPECT_EQ(copy.TLevel, 7);
    EXPECT_EQ(copy.SLevel, 12);
    EXPECT_EQ(copy.Affiliation, "Prokl Unity");
    // The known station was copied, not generated a second time under the same name.
    EXPECT_EQ(g_world.stations.size(), 1u);
}

// --- The station travel screen and station generation ---

TEST_F(TravelTest, PickingAnUnknownNameGeneratesTheStationEvenWhenThePlayerDeclines) {
    // The information screen needs real values, so the station is generated before the player is
    // asked to confirm. Declining returns -1 but leaves both the station and the new relation in
    // place.
    makeWorld({"Kessra"});
    g_world.nearbyStations.emplace_back();
    g_world.nearbyStations[0].Name = "Kessra Beta";
    // Visar Collectorate, an affinity of 10, technology level 5, station level 20.
    platform::scriptRolls({3, 30, 4, 19});
    setInput("1\nn\n");
    EXPECT_EQ(chooseStationDestination(g_world.nearbyStations, g_player, g_world), -1);
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);

    ASSERT_EQ(g_world.stations.size(), 1u);
    const Station& station = g_world.stations[0];
    EXPECT_EQ(station.ID, 1);
    EXPECT_EQ(station.Name, "Kessra Beta");
    EXPECT_EQ(station.Affiliation, "Visar Collectorate");
    EXPECT_EQ(station.Disposition, "Acquaintances");
    EXPECT_EQ(station.TLevel, 5);
    EXPECT_EQ(station.SLevel, 20);
    EXPECT_FLOAT_EQ(station.Cost_Multiplier, 1.0f);
    EXPECT_FLOAT_EQ(station.Max_Player_Storage_Space, 1000.0f);
    ASSERT_EQ(g_player.relations.size(), 1u);
    EXPECT_EQ(g_player.relations[0].Relation_Name, "Visar Collectorate");
    // The raw roll of 30 gives 30 - 20 = 10, which the station's disposition and the screen both
    // show as "Acquaintances".
    EXPECT_EQ(g_player.relations[0].Relation_Affinity, 10);

    // Used for both picks: identical text the second time shows that the stored values were read
    // back and not rolled again.
    const std::string information =
        "Displaying known information:\n"
        "Station Name:\t\tKessra Beta\n"
        "Station Level:\t\t20\n"
        "Technology Level:\t5\n"
        "Affiliation:\t\tVisar Collectorate\n"
        "Relation Status:\tAcquaintances\n"
        "Cost Multiplier:\t1.00\n"
        "\n"
        "Are you sure you wish to travel to this station?\n"
        "(Y/y)es|(N/n)o\n"
        ">";
    // Taking the text also clears it, so the second comparison below sees the second screen alone.
    EXPECT_EQ(takeConsole(), kStationListHeading + "1) Kessra Beta\n>" + information);

    // The same name picked again is the station now known: nothing new, no dice.
    setInput("1\ny\n");
    EXPECT_EQ(chooseStationDestination(g_world.nearbyStations, g_player, g_world), 0);
    EXPECT_EQ(g_world.stations.size(), 1u);
    EXPECT_EQ(takeConsole(), kStationListHeading + "1) Kessra Beta\n>" + information);
}

// Generation must wait until a valid row has been chosen, so each way of leaving the list keeps
// the world free of stations.
TEST_F(TravelTest, StationScreenCancelsWithoutGeneratingAnything) {
    makeWorld({"Kessra"});
    buildNearbyStations();
    const std::size_t rows = g_world.nearbyStations.size();
    struct Case {
        // A std::string and not a pointer, because one case is built with std::to_string and its
        // temporary would be gone before the loop reads it.
        std::string typed;
        bool notice;
    };
    const Case cases[] = {{"0", false}, {std::to_string(rows + 1), true}, {"-2", true}};
    for (const Case& c : cases) {
        takeConsole();
        setInput(c.typed + "\n");
        EXPECT_EQ(chooseStationDestination(g_world.nearbyStations, g_player, g_world), -1) << c.typed;
        EXPECT_EQ(console().find(message(5)) != std::string::npos, c.notice) << c.typed;
        EXPECT_TRUE(g_world.stations.empty());
    }
}

// An unknown faction costs four rolls, with the affinity second. Here the relation exists, so
// three are enough, and the station's disposition comes from the player's affinity of 80.
TEST_F(TravelTest, GeneratedStationUsesAnExistingRelationWithoutAnAffinityRoll) {
    setAffinity("Earth Alliance", 80);
    // Takes up the first place, so the generated station must get ID 2, the number of stations
    // after it is added.
    g_world.stations.emplace_back();
    // Earth Alliance, technology level 10, station level 1.
    platform::scriptRolls({0, 9, 0});
    g_world.generateStation("Avalon Delta", g_player);

    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);
    ASSERT_EQ(g_world.stations.size(), 2u);
    const Station& station = g_world.stations[1];
    EXPECT_EQ(station.ID, 2);
    EXPECT_EQ(station.Disposition, "Allies");
    EXPECT_EQ(station.Affiliation, "Earth Alliance");
    EXPECT_EQ(station.TLevel, 10);
    EXPECT_EQ(station.SLevel, 1);
    // The existing relation was used and no second one for the same faction was added.
    EXPECT_EQ(g_player.relations.size(), 1u);
}

// The station is already known, so picking it generates nothing and makes no relation. Unlike the
// planet screen, this one still names the faction and marks just the relation as unknown.
TEST_F(TravelTest, StationOfAFactionWithoutARelationShowsAnUnknownStatus) {
    g_world.stations.emplace_back();
    g_world.stations[0].assignGenerated(1, "Thule Chi", 3, 4, 1.0f, "Cool", "Adent Council");
    std::vector<Station> nearby(1);
    nearby[0].assign(g_world.stations[0]);

    setInput("1\nn\n");
    EXPECT_EQ(chooseStationDestination(nearby, g_player, g_world), -1);
    EXPECT_NE(console().find("Affiliation:\t\tAdent Council\nRelation Status:\tUnknown\n"), std::string::npos)
        << console();
}

// Goes through three situations: no planets to name a station after, a first draw that is taken,
// and a planet whose names are all used up. The first and last fall back to a fixed name, so the
// caller gets a usable one even then.
TEST_F(TravelTest, RevivalStationNameIsOneNoKnownStationBears) {
    EXPECT_EQ(drawUnusedStationName(g_world), "Revival Station");

    // Each try takes a planet roll and a suffix roll: 0, 0 gives the taken "Avalon Alpha", and 0,
    // 2 gives "Avalon Chi".
    makeWorld({"Avalon"});
    g_world.stations.emplace_back();
    g_world.stations[0].Name = "Avalon Alpha";
    // Avalon Alpha is taken; Avalon Chi is free.
    platform::scriptRolls({0, 0, 0, 2});
    EXPECT_EQ(drawUnusedStationName(g_world), "Avalon Chi");
    EXPECT_EQ(platform::scriptedRollsLeft(), 0u);

    // Uses up every suffix of the one planet. The dice are unscripted from here on, so the search
    // has to notice that nothing is free and stop by itself.
    for (std::string_view suffix : kStationNameSuffixes) {
        g_world.stations.emplace_back();
        g_world.stations.back().Name = "Avalon " + std::string(suffix);
    }
    EXPECT_EQ(drawUnusedStationName(g_world), "Revival Station");
}

}  // namespace
