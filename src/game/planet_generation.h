// The tables that shape a generated planet: the seven factions with their races, and the six EKS
// bands that decide a planet's size, how many defenses and shields guard it and which ones.
// Universe generation itself is `GameWorld::generatePlanets`.
#pragma once

#include <array>
#include <span>
#include <string_view>

// --- Factions, in the order of the faction roll (rand() % 7) ---
struct Faction {
    std::string_view affiliation;
    std::string_view race;
    // The disposition every planet of the faction has; empty when the disposition roll decides.
    std::string_view forcedDisposition;
};

inline constexpr std::array<Faction, 7> kFactions = {{
    {"Earth Alliance", "Human", "Allied"},
    {"Sluikan Imperium", "Sluikan", "Hostile"},
    {"Juslorth Empire", "Juslorth", "Hostile"},
    {"Visar Collectorate", "Visar", ""},
    {"Adent Council", "Adent", ""},
    {"Prokl Unity", "Prokl", ""},
    {"Groz Hermiteag", "Groz", ""},
}};

// The disposition roll (rand() % 4); a roll of 3 names none, and the planet keeps the disposition
// the generation fields still hold.
inline constexpr std::array<std::string_view, 3> kDispositions = {"Allied", "Neutral", "Hostile"};

inline constexpr int kPlanetBandCount = 6;

// --- Size by EKS band: below 1, 2, 3 and 4, then up to 4.9, then above 4.9 ---
// A size is roll / divisor + offset. With a d1000 outside 450..625 it is kept when it lies inside
// the window, otherwise when it lies outside it; a size that is not kept is drawn again.
struct PlanetSizeBand {
    float divisor;
    float offset;
    float windowLow;
    float windowHigh;
};

inline constexpr std::array<PlanetSizeBand, kPlanetBandCount> kPlanetSizeBands = {{
    {21844.666f, 1.0f, 1.2f, 1.8f},
    {29788.182f, 1.9f, 2.0f, 2.3f},
    {11298.965f, 2.4f, 2.8f, 4.1f},
    {9362.0f, 4.2f, 4.8f, 6.9f},
    {23405.006f, 7.0f, 7.5f, 7.9f},
    {16383.5f, 8.0f, 8.8f, 9.7f},
}};

// The size band (0 to 5) of an EKS rating. The edges are single-precision values, so 4.9f itself
// still lies in band 4.
int planetSizeBand(float eks);

bool planetSizeAccepted(const PlanetSizeBand& band, float size, int d1000);

// --- Guards by EKS band: below 1, 2, 3, 4 and 5, then 5 or more ---
int planetGuardBand(float eks);

// The highest d100 roll of each count, from a count of 0 up: the count is the position of the
// first bound the roll does not pass.
inline constexpr int kDefenseBoundsBelow1[] = {35, 60, 78, 87, 94, 98, 100};
inline constexpr int kDefenseBoundsBelow2[] = {28, 55, 71, 82, 90, 96, 100};
inline constexpr int kDefenseBoundsBelow3[] = {28, 56, 70, 82, 91, 96, 100};
inline constexpr int kDefenseBoundsBelow4[] = {20, 46, 68, 80, 89, 95, 98, 100};
inline constexpr int kDefenseBoundsBelow5[] = {18, 35, 55, 68, 80, 89, 95, 100};
inline constexpr int kDefenseBoundsFrom5[] = {12, 28, 48, 62, 74, 85, 92, 97, 100};

inline constexpr int kShieldBoundsBelow1[] = {60, 86, 100};
inline constexpr int kShieldBoundsBelow2[] = {52, 84, 100};
inline constexpr int kShieldBoundsBelow3[] = {35, 68, 87, 100};
inline constexpr int kShieldBoundsBelow4[] = {27, 64, 84, 100};
inline constexpr int kShieldBoundsBelow5[] = {20, 48, 74, 88, 100};
inline constexpr int kShieldBoundsFrom5[] = {18, 36, 65, 84, 100};

inline constexpr std::array<std::span<const int>, kPlanetBandCount> kDefenseCountBounds = {
    kDefenseBoundsBelow1, kDefenseBoundsBelow2, kDefenseBoundsBelow3,
    kDefenseBoundsBelow4, kDefenseBoundsBelow5, kDefenseBoundsFrom5,
};
inline constexpr std::array<std::span<const int>, kPlanetBandCount> kShieldCountBounds = {
    kShieldBoundsBelow1, kShieldBoundsBelow2, kShieldBoundsBelow3,
    kShieldBoundsBelow4, kShieldBoundsBelow5, kShieldBoundsFrom5,
};

// How many Equipment_Data rows a band draws its guards from: defenses are ids 101 onwards,
// shields ids 1 onwards.
inline constexpr std::array<int, kPlanetBandCount> kGuardIdChoices = {3, 6, 9, 12, 15, 18};
inline constexpr int kFirstDefenseId = 101;
inline constexpr int kFirstShieldId = 1;
