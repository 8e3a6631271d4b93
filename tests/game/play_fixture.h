// Shared set-up of the travel, planet visit, mining and information screen tests: the generation
// tests' fresh directory, data file, scripted input, captured console and start-up state, plus
// numbers printed as the game prints them (two decimals), a fake millisecond clock whose sleeps
// move it on, and a few builders of worlds.
#pragma once

#include <cstdint>
#include <string>

#include "generation_fixture.h"
#include "model/planet.h"

class PlayTest : public GenerationTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A planet of the world with the given identity and a population of 5000 of 8000.
    static Planet makePlanet(int id, const std::string& name,
                             const std::string& affiliation = "Earth Alliance");

    // Gives the player the relation towards the faction, replacing any it had.
    static void setAffinity(const std::string& faction, int affinity);

    std::uint32_t fakeNow = 0;  // the fake clock, in milliseconds
};
