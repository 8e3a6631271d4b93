// A stay in an asteroid belt: the ship's mining lasers, the scan that orders the belt's asteroids
// by distance, targeting an asteroid within the lasers' reach, moving the ship through the belt,
// and the timed mining cycles that move ore into the cargo hold until an asteroid is exhausted.
#pragma once

#include <cstdint>
#include <vector>

#include "model/asteroid_belt.h"
#include "model/character.h"
#include "model/ship.h"
#include "shell/menu_state.h"

// What a stay in a belt works with; the distance list and the ship's position outlive the stay.
struct MiningState {
    // Belt positions of the asteroids, nearest first, from the last scan. Emptied whenever a stay
    // begins and whenever an asteroid leaves the belt, so it never names a position that no
    // longer holds the asteroid it was scanned for.
    std::vector<int> distanceList;
    int target = -1;  // belt position of the targeted asteroid; below 0 for none
    bool leave = false;

    // The ship's mining lasers together.
    int cycleLength = 0;           // seconds per mining cycle
    int maxTargetingDistance = 0;  // kilometres
    float orePerCycle = 0.0f;

    // The running mining cycle.
    int countdownMs = 0;
    std::uint32_t lastSecond = 0;  // the last whole second seen on the tick counter
};

// How far the asteroid is from the ship: whole-kilometre positions, rounded half up to two
// decimals.
float roundedDistance(const Ship& ship, const Asteroid& asteroid);

// The whole stay in the belt, for the player's ship.
void runMiningSession(AsteroidBelt& belt);

void showMiningLaserStats(int cycleLength, int maxTargetingDistance, float orePerCycle);
// 1 scan, 2 target, 3 move, 4 leave.
int showBeltMenu();
// 1 mine, 2 stop mining.
int showMiningMenu();

void scanAsteroids(AsteroidBelt& belt);
void targetAsteroid(AsteroidBelt& belt);
// The belt position of the asteroid the player chose and confirmed, or -2 to move the ship
// (asked for, or nothing within reach).
int chooseTargetAsteroid(std::vector<Asteroid> asteroids, std::vector<int> distanceList, const Player& player,
                         int maxTargetingDistance);

void moveToAsteroid(AsteroidBelt& belt);
// The chosen entry of the distance list (0-based), or -1.
int chooseMoveTarget(std::vector<int> distanceList, std::vector<Asteroid> asteroids, const Player& player);
// Moves the player's ship along the axes, up to its movement initiative in kilometres.
void moveShipInBelt(Asteroid asteroid);
// 1..6 a direction, 7 back to the belt menu.
int chooseMoveDirectionInBelt(int kilometresLeft);
void showPositionsInBelt(const Asteroid& asteroid);

// One mining cycle on the targeted asteroid: the countdown, then the ore.
void mineTargetedAsteroid(AsteroidBelt& belt);
void collectOre(AsteroidBelt& belt);
void storeMinedOre(AsteroidBelt& belt);

// The working record of the belt stay.
MiningState& miningState();
// That record and the mining screens' menu record back to their start-up state.
void resetMiningState();
