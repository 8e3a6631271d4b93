/*
 * Layers a fake clock and two-decimal output over the generation fixture, and builds planets and
 * relations with known values, so that tests can compare whole screens.
 */
#include "play_fixture.h"

#include <iomanip>
#include <ostream>

#include "model/globals.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "support/game_process.h"

void PlayTest::SetUp() {
    GenerationTest::SetUp();
    platform::out() << std::fixed << std::setprecision(2);
    fakeNow = 1'000'000;
    platform::setTickSource([this] { return fakeNow; });
    platform::setSleeper([this](std::uint32_t milliseconds) { fakeNow += milliseconds; });
}

void PlayTest::TearDown() {
    // The tick source and sleeper capture this, so they must be replaced before the fixture object
    // is destroyed.
    platform::useRealClock();
    GenerationTest::TearDown();
}

Planet PlayTest::makePlanet(int id, const std::string& name, const std::string& affiliation) {
    Planet planet;
    planet.initIdentity(id, name, "Neutral", affiliation, "Human");
    planet.EKS = 2.5f;
    planet.Planet_Size = 3.25f;
    planet.adjustCurrentPop(5000, "set");
    planet.adjustMaxPop(8000, "set");
    return planet;
}

void PlayTest::setAffinity(const std::string& faction, int affinity) {
    // Removing old entries first leaves one relation per faction.
    std::erase_if(g_player.relations,
                  [&](const Relation& relation) { return relation.Relation_Name == faction; });
    g_player.addRelation(faction, affinity);
}
