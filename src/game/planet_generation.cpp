/*
 * Creates the universe's planets, one for each name drawn from the name list until only its last
 * entry remains. For each planet it rolls disposition and faction, then the EKS rating, from which
 * size, population and guards follow. The rolled values pass between the methods through
 * GameWorld's generation fields, so the rating and size must be set before the population, and the
 * guard counts before the guards are added.
 */
#include "game/planet_generation.h"

#include <cstdint>
#include <string>

#include "data/game_data.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/dice.h"

namespace {

// The d1000 rolls from 450 to 625 keep the sizes outside a band's window instead of inside it.
constexpr int kLowestOutsideRoll = 450;
constexpr int kHighestOutsideRoll = 625;

// A roll past the last bound (there is none past 100) gets the highest count.
int guardCount(std::span<const int> bounds, int d100) {
    // With bounds 35, 60 and 78, a roll of 35 gives 0, a roll of 36 gives 1 and a roll of 70 gives
    // 2.
    for (std::size_t count = 0; count < bounds.size(); ++count) {
        if (d100 <= bounds[count]) {
            return static_cast<int>(count);
        }
    }
    return static_cast<int>(bounds.size()) - 1;
}

float drawPlanetSize(const PlanetSizeBand& band) {
    const float roll = static_cast<float>(platform::rand());
    // A roll of 0 gives the offset itself. In the lowest band a roll of 10000 gives about 0.458 +
    // 1, a size of 1.458.
    return roll / band.divisor + band.offset;
}

// From 0.001 to 5.500. The thousandth is taken in double precision, the result kept in single.
float drawEksRating() {
    const float roll = static_cast<float>(platform::rand());
    // A roll of 10000 gives about 1679.2 thousandths, a rating of 1.679. The added 1 keeps the
    // rating above 0.
    const float thousandths = roll / 5.9587197f + 1.0f;
    return static_cast<float>(static_cast<double>(thousandths) * 0.001);
}

}  // namespace

int planetSizeBand(float eks) {
    if (eks < 1.0f) {
        return 0;
    }
    if (eks < 2.0f) {
        return 1;
    }
    if (eks < 3.0f) {
        return 2;
    }
    if (eks < 4.0f) {
        return 3;
    }
    return eks <= 4.9f ? 4 : 5;
}

bool planetSizeAccepted(const PlanetSizeBand& band, float size, int d1000) {
    // Both edges belong to the window. In the lowest band, 1.2 to 1.8, a size of 1.5 is kept with
    // a d1000 of 300 and drawn again with 500.
    const bool insideWindow = size >= band.windowLow && size <= band.windowHigh;
    const bool keepsOutside = d1000 >= kLowestOutsideRoll && d1000 <= kHighestOutsideRoll;
    return keepsOutside ? !insideWindow : insideWindow;
}

// The top edge is 5 here but 4.9 in planetSizeBand, so a rating of 4.95 has size band 5 and guard
// band 4. The two results cannot stand in for each other.
int planetGuardBand(float eks) {
    for (int band = 0; band < kPlanetBandCount - 1; ++band) {
        if (eks < static_cast<float>(band + 1)) {
            return band;
        }
    }
    return kPlanetBandCount - 1;
}

void GameWorld::loadPlanetNames() {
    planetNames.emplace_back();
    worldGameData().listPlanetNames(planetNames);
}

void GameWorld::generatePlanets() {
    // Ids start at 1, but planets are appended to whatever the vector holds, so the position is
    // taken from its size and not from the id.
    nextPlanetId = 1;
    // The list ends with one empty entry that is never drawn.
    while (planetNames.size() > 1) {
        genNameIndex = platform::rand() % static_cast<int>(planetNames.size() - 1);
        const std::string name = planetNames[genNameIndex];
        // The name is copied out before it is erased, so each entry is used for one planet at
        // most.
        planetNames.erase(planetNames.begin() + genNameIndex);

        const int dispositionRoll = platform::rand() % 4;
        // On a roll of 3 the field keeps what the previous planet ended with, including a
        // disposition forced by its faction.
        if (dispositionRoll < static_cast<int>(kDispositions.size())) {
            genDisposition = kDispositions[dispositionRoll];
        }
        const Faction& faction = kFactions[platform::rand() % static_cast<int>(kFactions.size())];
        genAffiliation = faction.affiliation;
        genRace = faction.race;
        if (!faction.forcedDisposition.empty()) {
            genDisposition = faction.forcedDisposition;
        }

        Planet planet;
        planet.initIdentity(nextPlanetId, name, genDisposition, genAffiliation, genRace);
        planets.push_back(planet);
        const int position = static_cast<int>(planets.size()) - 1;

        genEKS = drawEksRating();
        // Rolled once per planet and held through the redraws, so the size is tested against the
        // same rule until it is kept.
        genD1000 = platform::rand() % 1000 + 1;
        const PlanetSizeBand& sizeBand = kPlanetSizeBands[planetSizeBand(genEKS)];
        do {
            genSize = drawPlanetSize(sizeBand);
        } while (!planetSizeAccepted(sizeBand, genSize, genD1000));
        genPopulation = static_cast<std::int64_t>(computePopulation());

        // This reference stays valid because nothing is added to planets before the next round.
        Planet& generated = planets[position];
        generated.EKS = genEKS;
        generated.Planet_Size = genSize;
        generated.adjustCurrentPop(genPopulation, "set");
        generated.adjustMaxPop(genPopulation, "set");

        rollDefenseCount(genEKS, platform::rand() % 100 + 1);
        rollShieldCount(genEKS, platform::rand() % 100 + 1);
        addPlanetDefenses(genEKS, position);
        addPlanetShields(genEKS, position);
        generated.generateAsteroidBelts();

        ++nextPlanetId;
    }
}

float GameWorld::computePopulation() {
    genPopulationD60 = platform::rand() % 60 + 1;
    genPopulationD100 = platform::rand() % 100 + 1;
    genPopulationD260 = platform::rand() % 260 + 1;
    // The product is at most 100 * 60 * 8000 = 48,000,000 and fits an int. The float factors can
    // raise the result far beyond 32 bits: a rating of 5, a size of 9 and a d260 of 260 give about
    // 93.6 billion, hence the 64-bit population.
    const float people = static_cast<float>(genPopulationD100 * genPopulationD60 * 8000);
    return people * genEKS * genSize * static_cast<float>(genPopulationD260) / 6.0f;
}

void GameWorld::rollDefenseCount(float eks, int d100) {
    // The result waits in defenseCount for addPlanetDefenses. A rating of 0.5 with a roll of 70
    // gives 2 defenses.
    defenseCount = guardCount(kDefenseCountBounds[planetGuardBand(eks)], d100);
}

void GameWorld::rollShieldCount(float eks, int d100) {
    shieldCount = guardCount(kShieldCountBounds[planetGuardBand(eks)], d100);
}

void GameWorld::addPlanetDefenses(float eks, int planetPosition) {
    const int choices = kGuardIdChoices[planetGuardBand(eks)];
    for (int installed = 0; installed < defenseCount; ++installed) {
        // A rating of 1.4 lies in band 1 with 6 choices, so ids 101 to 106 can come up. Each draw
        // is independent, and the same id may be drawn twice.
        const int defenseId = platform::rand() % choices + kFirstDefenseId;
        planets[planetPosition].addDefenseOrShield(true, defenseId, false, 0);
    }
}

void GameWorld::addPlanetShields(float eks, int planetPosition) {
    const int choices = kGuardIdChoices[planetGuardBand(eks)];
    for (int installed = 0; installed < shieldCount; ++installed) {
        // Drawn like the defenses but from id 1: a rating of 5.2 has 18 choices, ids 1 to 18. A
        // shieldCount of 0 adds none.
        const int shieldId = platform::rand() % choices + kFirstShieldId;
        planets[planetPosition].addDefenseOrShield(false, 0, true, shieldId);
    }
}
