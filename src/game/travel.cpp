/*
 * Fills the lists of nearby planets and stations with random picks from the world, runs the two
 * screens that pick a destination from them, and rolls encounters. The reset methods append
 * placeholder slots, and the fill methods then replace those slots and trim the ones that cannot
 * be filled. The redraw loops end because the number of distinct names in reach is counted before
 * drawing starts. A station picked from the list is looked up by name among the world's stations
 * and generated if it is not there, which can also touch the player's relations. Both screens
 * share one menu record.
 */
#include "game/travel.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>

#include "game/planet_generation.h"
#include "model/relation.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"

namespace {

MenuState menuState;

// The dice only reach the first kRandMax + 1 positions of a list.
std::size_t reachableCount(std::size_t size) {
    // The cast comes before the + 1, so the sum is made in std::size_t and not in the constant's
    // own type.
    return std::min<std::size_t>(size, static_cast<std::size_t>(platform::kRandMax) + 1);
}

// --- Nearby lists of planets and stations ---

template <class Entry>
bool nameIsNearby(const std::vector<Entry>& nearby, const std::string& name) {
    return std::any_of(nearby.begin(), nearby.end(), [&](const Entry& entry) { return entry.Name == name; });
}

// Appends `count` unfilled slots, each bearing the placeholder's name.
template <class Entry>
void appendPlaceholders(std::vector<Entry>& nearby, int count) {
    for (int slot = 0; slot < count; ++slot) {
        nearby.emplace_back().Name = std::string(kPlaceholderName);
    }
}

// --- Nearby planets ---

// How many nearby slots the draws can fill: the distinct names among the undestroyed planets the
// dice reach. A planet bearing the placeholder's name can never be drawn, since the slot being
// filled still bears it.
std::size_t distinctDrawablePlanetNames(const std::vector<Planet>& planets) {
    // A set, because planets sharing a name can fill only one slot between them: two undestroyed
    // planets named A and a destroyed B count as 1.
    std::set<std::string> names;
    for (std::size_t p = 0; p < reachableCount(planets.size()); ++p) {
        if (!planets[p].Is_Destroyed && planets[p].Name != kPlaceholderName) {
            names.insert(planets[p].Name);
        }
    }
    return names.size();
}

// What planet travel knows about a world planet: its figures, its guards at the full strength
// of their data rows, and a danger of its own.
Planet makeNearbyCopy(const Planet& planet) {
    // Starts from a default planet, so a field not set below keeps its default and is not carried
    // over from the world's planet.
    Planet copy;
    copy.ID = planet.ID;
    copy.Name = planet.Name;
    copy.EKS = planet.EKS;
    copy.Affiliation = planet.Affiliation;
    copy.Disposition = planet.Disposition;
    copy.Race = planet.Race;
    copy.Planet_Size = planet.Planet_Size;
    copy.adjustCurrentPop(planet.Current_Pop, "set");
    copy.adjustMaxPop(planet.Max_Pop, "set");
    for (const PlanetDefense& defense : planet.defenses) {
        copy.addDefenseOrShield(true, defense.ID, false, 0);
    }
    for (const PlanetShield& shield : planet.shields) {
        copy.addDefenseOrShield(false, 0, true, shield.ID);
    }
    // The remainder is 0 to 42, so the danger lies between 8 and 50 and is rolled anew for each
    // copy.
    copy.danger = platform::rand() % 43 + 8;
    return copy;
}

// --- Station names ---

std::string drawStationNameCandidate(GameWorld& world) {
    // Needs at least one planet, since a remainder by zero is undefined. Both callers make sure of
    // it: with no planets there are no drawable names, and they stop before drawing. Destroyed
    // planets can lend their names too.
    world.stationNamePlanetPick = platform::rand() % static_cast<int>(world.planets.size());
    world.stationNameSuffixPick = platform::rand() % static_cast<int>(kStationNameSuffixes.size());
    world.stationNameCandidate = world.planets[world.stationNamePlanetPick].Name + " " +
                                 std::string(kStationNameSuffixes[world.stationNameSuffixPick]);
    return world.stationNameCandidate;
}

// Every name the station-name draw can give.
std::set<std::string> drawableStationNames(const std::vector<Planet>& planets) {
    std::set<std::string> names;
    // Must cover the same planets and suffixes as drawStationNameCandidate. A name counted here
    // that the draw cannot give would let the callers' loops wait for it forever.
    for (std::size_t p = 0; p < reachableCount(planets.size()); ++p) {
        for (std::string_view suffix : kStationNameSuffixes) {
            names.insert(planets[p].Name + " " + std::string(suffix));
        }
    }
    return names;
}

// The first known station of that name, or -1.
int findKnownStation(const std::vector<Station>& stations, const std::string& name) {
    for (std::size_t k = 0; k < stations.size(); ++k) {
        if (stations[k].Name == name) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// --- Travel screens ---

template <class Entry>
void printDestinationRows(const std::vector<Entry>& entries) {
    std::ostream& out = platform::out();
    out << "0) Cancel\n";
    for (std::size_t row = 0; row < entries.size(); ++row) {
        out << row + 1 << ") " << entries[row].Name << '\n';
    }
    out << ">";
}

// The row the player typed as a 0-based position, or -1 for a cancel or a row not offered.
int readDestinationRow(int rowCount, int lineEnds) {
    const int choice = readMenuChoice(
        menuState, [rowCount](int number) { return number >= 0 && number <= rowCount; }, 0, lineEnds);
    // Row 3 becomes position 2, and the cancel row 0 becomes -1, the value the screens test for.
    menuState.choice = choice - 1;
    return menuState.choice;
}

bool confirmTravel(const char* question) {
    platform::out() << question << '\n'
                    << "(Y/y)es|(N/n)o\n"
                    << ">";
    if (readYesNo(menuState)) {
        return true;
    }
    // Overwrites the chosen position, so the menu record agrees with the -1 the calling screen
    // returns.
    menuState.choice = -1;
    return false;
}

void printPlanetInformation(const Planet& planet, const Player& player) {
    std::ostream& out = platform::out();
    out << "Displaying known information:\n"
        << "Planet Name:\t\t" << planet.Name << '\n'
        << "Planet EKS Rating:\t\t" << planet.EKS << '\n'
        << "Planet Population:\t\t" << planet.formatCurrentPop() << "/" << planet.formatMaxPop() << '\n';
    // The faction's name is shown only when the player already has a relation with it. The lookup
    // creates none, as the player is const here.
    if (const Relation* relation = player.findRelation(planet.Affiliation)) {
        out << "Affiliation:\t\t" << planet.Affiliation << '\n'
            << "Relation Status:\t\t" << relation->getStatusLabel() << '\n';
    } else {
        out << "Affiliation:\t\tUnknown\n";
    }

    out << "Planet Defenses:\n";
    for (std::size_t d = 0; d < planet.defenses.size(); ++d) {
        const PlanetDefense& defense = planet.defenses[d];
        out << "Defensive Structure " << d << ":\t\t\n"
            << "Defense Name:\t\t" << defense.name << '\n'
            << "Defense Integrity:\t" << defense.integrity << "\n\n";
    }
    if (planet.defenses.empty()) {
        out << "No defenses detected.\n\n";
    }

    out << "Planet Shields:\n";
    for (std::size_t s = 0; s < planet.shields.size(); ++s) {
        const PlanetShield& shield = planet.shields[s];
        out << "Planetary Shield " << s << ":\t\t\n"
            << "Module Name:\t\t" << shield.name << '\n'
            << "Shield Strength:\t" << shield.strengthPoints << "\n\n";
    }
    if (planet.shields.empty()) {
        out << "No shields detected.\n\n";
    }
}

// Unlike the planet sheet, this one names the faction even when the player has no relation with
// it.
void printStationInformation(const Station& station, const Player& player) {
    std::ostream& out = platform::out();
    out << "Displaying known information:\n"
        << "Station Name:\t\t" << station.Name << '\n'
        << "Station Level:\t\t" << station.SLevel << '\n'
        << "Technology Level:\t" << station.TLevel << '\n'
        << "Affiliation:\t\t" << station.Affiliation << '\n';
    // Generation gives every station's faction a relation; a station without one is unknown ground.
    const Relation* relation = player.findRelation(station.Affiliation);
    out << "Relation Status:\t" << (relation ? relation->getStatusLabel() : std::string("Unknown")) << '\n'
        << "Cost Multiplier:\t" << station.Cost_Multiplier << "\n\n";
}

}  // namespace

MenuState& travelMenuState() {
    return menuState;
}

void resetTravelState() {
    menuState = MenuState();
}

// A small first product needs a large second one, and a large first product needs a small second
// one. With danger 8, a d20 of 6 gives a = 24 and b = 4 * d100, so d100 must be at least 16; a d20
// of 7 gives a = 28 and b = 5 * d100, so d100 must be at most 11.
bool rollEncounter(int danger) {
    const int d20 = platform::rand() % 20 + 1;
    const int d100 = platform::rand() % 100 + 1;
    // Wide enough that no danger value overflows the products.
    const std::int64_t a = static_cast<std::int64_t>(danger / 2) * d20;
    // The division by 10 truncates before d100 is applied: danger 8 with a d20 of 1 gives 0, and
    // so no encounter whatever d100 shows.
    const std::int64_t b = (static_cast<std::int64_t>(danger) * d20 / 10) * d100;
    return a > 25 ? b < 60 : b > 60;
}

// Adds the slots behind whatever the list already holds. They have to exist before
// fillNearbyPlanets runs, which fills present slots and never lengthens the list.
void GameWorld::resetNearbyPlanets() {
    appendPlaceholders(nearbyPlanets, nearbyPlanetCount);
}

void GameWorld::fillNearbyPlanets() {
    // Fewer drawable planets than slots would leave the draws nothing to find: fill what can be
    // filled and offer no placeholders.
    const std::size_t slots = std::min(nearbyPlanets.size(), distinctDrawablePlanetNames(planets));
    // The slot advances only on a successful draw. The whole list is searched for the name, later
    // slots included, so those must still be placeholders on entry: a name left from an earlier
    // fill would count as taken and could leave nothing to draw.
    for (std::size_t slot = 0; slot < slots;) {
        const int p = platform::rand() % static_cast<int>(planets.size());
        if (planets[p].Is_Destroyed || nameIsNearby(nearbyPlanets, planets[p].Name)) {
            continue;
        }
        nearbyPlanets[slot] = makeNearbyCopy(planets[p]);
        ++slot;
    }
    // With 5 slots and 3 distinct names, the last 2 placeholders are dropped here.
    nearbyPlanets.resize(slots);
}

void GameWorld::resetNearbyStations() {
    appendPlaceholders(nearbyStations, nearbyStationCount);
}

void GameWorld::nameNearbyStations() {
    // No name has to be left out for the placeholder's sake: every candidate contains a blank and
    // the placeholder's name has none.
    const std::size_t slots = std::min(nearbyStations.size(), drawableStationNames(planets).size());
    for (std::size_t slot = 0; slot < slots;) {
        const std::string candidate = drawStationNameCandidate(*this);
        if (nameIsNearby(nearbyStations, candidate)) {
            continue;
        }
        const int known = findKnownStation(stations, candidate);
        if (known >= 0) {
            nearbyStations[slot].assign(stations[known]);
        } else {
            // Only the name is set. The other figures stay at their defaults until the player
            // picks the station and generateStation makes the real one.
            nearbyStations[slot].Name = candidate;
        }
        ++slot;
    }
    nearbyStations.resize(slots);
}

void GameWorld::generateStation(const std::string& name, Player& player) {
    // Added first, so the size passed to assignGenerated below already counts the new station:
    // with 3 known stations it passes 4, one more than the new station's position.
    stations.emplace_back();
    const Faction& faction = kFactions[platform::rand() % static_cast<int>(kFactions.size())];
    const std::string affiliation(faction.affiliation);

    // A faction met for the first time gets its affinity here, as a hail would give it.
    const int affinity = player.getRelationAffinity(affiliation);
    // The temporary relation serves only to turn the affinity into its status label.
    const std::string disposition = Relation(affiliation, affinity).getStatusLabel();

    // The technology level is 1 to 10 and the station level 1 to 20. Separate statements fix the
    // order of the two rolls, which the arguments of a single call would not.
    genStationTLevel = platform::rand() % 10 + 1;
    genStationSLevel = platform::rand() % 20 + 1;
    stations.back().assignGenerated(static_cast<int>(stations.size()), name, genStationTLevel,
                                    genStationSLevel, 1.0f, disposition, affiliation);
}

std::string drawUnusedStationName(GameWorld& world) {
    const std::set<std::string> drawable = drawableStationNames(world.planets);
    // Checked before any draw, because the loop below ends only if a free name exists. An empty
    // set of names gives false as well, which keeps a world without planets away from the draw.
    const bool anyFree = std::any_of(drawable.begin(), drawable.end(), [&](const std::string& name) {
        return findKnownStation(world.stations, name) < 0;
    });
    if (!anyFree) {
        return "Revival Station";
    }
    while (true) {
        const std::string candidate = drawStationNameCandidate(world);
        if (findKnownStation(world.stations, candidate) < 0) {
            return candidate;
        }
    }
}

// The list is a copy in the same order, so the returned position also fits the caller's list.
int choosePlanetDestination(std::vector<Planet> nearbyPlanets, const Player& player) {
    platform::out() << "Please choose one of the following planets to travel to:\n";
    printDestinationRows(nearbyPlanets);
    const int position = readDestinationRow(static_cast<int>(nearbyPlanets.size()), 2);
    if (position < 0) {
        return -1;
    }
    printPlanetInformation(nearbyPlanets[position], player);
    if (!confirmTravel("Are you sure you wish to travel to this planet?")) {
        return -1;
    }
    return position;
}

// Returns a position in world.stations, not in the list shown, unlike the planet screen. The
// destination is kept as an index because generating a station may move the vector's elements.
int chooseStationDestination(std::vector<Station> nearbyStations, Player& player, GameWorld& world) {
    platform::out() << "Please choose one of the following stations to travel to:\n";
    printDestinationRows(nearbyStations);
    const int position = readDestinationRow(static_cast<int>(nearbyStations.size()), 0);
    if (position < 0) {
        return -1;
    }
    int destination = findKnownStation(world.stations, nearbyStations[position].Name);
    if (destination < 0) {
        // Generated before the sheet is printed, so there are figures to show. The new station is
        // last: with 4 known before, its position is 4.
        world.generateStation(nearbyStations[position].Name, player);
        destination = static_cast<int>(world.stations.size()) - 1;
    }
    printStationInformation(world.stations[destination], player);
    if (!confirmTravel("Are you sure you wish to travel to this station?")) {
        return -1;
    }
    return destination;
}
