// Travel through the universe: the nearby planets and stations the game menu offers, the travel
// screens that pick a destination and show what is known about it, the stations that come into
// being when the player first picks their name, and the encounter roll on the way. The list
// operations and station generation are members of `GameWorld`, defined with this code.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/character.h"
#include "model/game_world.h"
#include "model/planet.h"
#include "model/station.h"
#include "shell/menu_state.h"

// Station names are a planet's name, a blank and one of these, in the order of the suffix roll.
inline constexpr std::array<std::string_view, 5> kStationNameSuffixes = {"Alpha", "Beta", "Chi", "Delta",
                                                                         "Epsilon"};

// The name every placeholder of the nearby lists bears until it is filled.
inline constexpr std::string_view kPlaceholderName = "Default";

// A d20 and a d100 against the danger: true when an encounter happens. A danger of 0 never gives
// one, and the chance falls as the danger rises.
bool rollEncounter(int danger);

// The planet travel screen over the nearby planets: the 0-based position of the planet the player
// chose and confirmed, or -1.
int choosePlanetDestination(std::vector<Planet> nearbyPlanets, const Player& player);

// The station travel screen over the nearby stations: the 0-based position of the chosen and
// confirmed station among the world's known stations, or -1. A name no known station bears
// becomes a new known station as soon as it is picked, whether or not the player then goes.
int chooseStationDestination(std::vector<Station> nearbyStations, Player& player, GameWorld& world);

// A station name drawn as station travel draws them that no known station bears yet, for a
// station generated outside travel (the one a clone revival wakes the player at). "Revival
// Station" when the world has no planets or every name is taken.
std::string drawUnusedStationName(GameWorld& world);

// The travel screens' menu record, and its reset to the start-up state.
MenuState& travelMenuState();
void resetTravelState();
