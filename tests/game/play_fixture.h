// Shared set-up of the travel, planet visit, mining and information screen tests: the generation
// tests' fresh directory, data file, scripted input, captured console and start-up state, plus
// numbers printed as the game prints them (two decimals), a fake millisecond clock whose sleeps
// move it on, a few builders of worlds, and the shares that tell single from double precision on
// the status screens.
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

// Points and their maximum whose share prints with another last decimal when the points are
// widened before dividing, and the share as a status screen prints it.
struct SinglePrecisionShare {
    float current;
    float maximum;
    const char* shown;
};
inline constexpr SinglePrecisionShare kSinglePrecisionShares[] = {
    {23.0f, 160.0f, "14.38% (23.00 / 160.00)"},
    {47.0f, 160.0f, "29.37% (47.00 / 160.00)"},
    {49.0f, 160.0f, "30.62% (49.00 / 160.00)"},
    {46.0f, 320.0f, "14.38% (46.00 / 320.00)"},
};
