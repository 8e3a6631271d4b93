// A visit to a planet: the planet menu, the hails with the planet's faction, and the search for
// the asteroid belts the player can mine. `GameWorld::visitPlanet`, `GameWorld::hailPlanet` and
// `GameWorld::searchAsteroidBelts` are defined with this code.
#pragma once

#include <string>
#include <string_view>

#include "model/planet.h"
#include "shell/menu_state.h"

// The outcome of a visit the player ends by leaving.
inline constexpr std::string_view kNoBattleOutcome = "No Battle";

// The planet menu: 1 hail, 2 asteroid belts, 3 planet information, 4 attack, 5 leave.
int showPlanetMenu();

// How the planet answers a hail: true when it is willing to talk. Prints the answer.
bool replyToFirstContact(int affinity, const std::string& affiliation, const std::string& race);

// The hail options the affinity allows; returns the option 1..5.
int showHailMenu(int affinity);

// The planet's reply to hail option 1, 2 or 3: true when it accepts. Prints the reply.
bool replyToHail(int affinity, int option, const std::string& race, const std::string& affiliation);

// The planet's asteroid belts to choose from: the chosen belt's 0-based position, or -1.
int chooseAsteroidBelt(const Planet& planet);

// The planet visit's menu record, and its reset to the start-up state.
MenuState& planetVisitMenuState();
void resetPlanetVisitState();
