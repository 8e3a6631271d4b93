#include "game/game_loop.h"

#include <ctime>
#include <iomanip>
#include <ostream>
#include <string>

#include "combat/ship_battle.h"
#include "data/database.h"
#include "data/message_catalogue.h"
#include "game/information_screens.h"
#include "game/mining.h"
#include "game/new_game.h"
#include "game/planet_visit.h"
#include "game/travel.h"
#include "model/character.h"
#include "model/globals.h"
#include "model/planet.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "save/reset.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "station/reset.h"

namespace {

constexpr int kNoSavedGameMessage = 2017;
constexpr int kSaveUnreadableMessage = 2018;

// Choice 9 is never offered: the outcome of a battle sets it to generate the revival station.
constexpr int kReviveChoice = 9;

MenuState menuState;

// What main keeps for the whole run.
struct LoopState {
    std::string outcome;
    int choice = 0;
    bool redispatch = false;
    bool ending = false;
};

void announceAndReturnToTitle(int messageId) {
    printMessage(messageId);
    pauseAndClearScreen(true);
}

// "Continue Game": true when a saved game was loaded and play goes on in the game loop.
bool continueSavedGame() {
    Database& database = mainDatabase();
    ErrorFlag errorFlag = 0;
    database.openSaveDatabase(errorFlag);
    if (errorFlag == 1) {
        announceAndReturnToTitle(kSaveUnreadableMessage);
        return false;
    }
    // A file without the table (one the open has just made, an empty one, a database of other
    // tables) holds no saved game; a save that is there but cannot be read must not be taken for
    // none, or the player starts afresh over it.
    const int savedPlayers = database.countRows(errorFlag, "Player_Data");
    if (errorFlag == 1 && database.lastCountFailure() != CountFailure::NoSuchTable) {
        announceAndReturnToTitle(kSaveUnreadableMessage);
        database.closeDatabase(errorFlag);
        return false;
    }
    if (savedPlayers == 0) {
        announceAndReturnToTitle(kNoSavedGameMessage);
        database.closeDatabase(errorFlag);
        return false;
    }
    database.closeDatabase(errorFlag);
    // A save that gives no player, ship or planets back shows the title again.
    return g_world.showLoadScreen();
}

// The title loop: true when the game loop is to start, false when the player quit.
bool runTitleLoop() {
    while (true) {
        const int choice = showTitleMenu();
        platform::clearScreen();
        if (choice == 3) {
            return false;
        }
        if (choice == 2) {
            if (continueSavedGame()) {
                return true;
            }
            continue;
        }
        startNewGame();
        GameWorld& world = g_world;
        world.loadPlanetNames();
        world.generatePlanets();
        return true;
    }
}

void applyOutcomeRule(LoopState& loop) {
    if (loop.outcome == "Used Clone") {
        loop.choice = kReviveChoice;
        loop.redispatch = true;
    } else if (loop.outcome == "Destroyed") {
        platform::pause();
        loop.ending = true;
    }
}

void travelToPlanet(LoopState& loop) {
    GameWorld& world = g_world;
    world.resetNearbyPlanets();
    world.fillNearbyPlanets();
    const int position = choosePlanetDestination(world.nearbyPlanets, g_player);
    platform::clearScreen();
    if (position != -1) {
        const Planet& destination = world.nearbyPlanets[position];
        // A nearby entry names its world planet by ID; a world rebuilt from a save need not keep
        // IDs and positions in step, so an ID that points nowhere ends the trip.
        const int planetIndex = destination.ID - 1;
        const bool known = planetIndex >= 0 && planetIndex < static_cast<int>(world.planets.size());
        if (known) {
            Planet& planet = world.planets[planetIndex];
            loop.outcome = rollEncounter(destination.danger)
                               ? runShipBattle(g_player, g_enemy, &planet, world)
                               : world.visitPlanet(planet);
            applyOutcomeRule(loop);
        }
    }
    world.nearbyPlanets.clear();
}

// A battle on the way to a station, or found by a search, takes place by the world's first planet
// (at none when the world has no planet).
const Planet* firstPlanetOf(const GameWorld& world) {
    return world.planets.empty() ? nullptr : &world.planets.front();
}

void travelToStation(LoopState& loop) {
    GameWorld& world = g_world;
    world.resetNearbyStations();
    world.nameNearbyStations();
    const int stationIndex = chooseStationDestination(world.nearbyStations, g_player, world);
    platform::clearScreen();
    if (stationIndex != -1) {
        if (rollEncounter(world.stations[stationIndex].danger)) {
            loop.outcome = runShipBattle(g_player, g_enemy, firstPlanetOf(world), world);
            applyOutcomeRule(loop);
        } else {
            world.visitStation(world.stations[stationIndex]);
        }
    }
    world.nearbyStations.clear();
}

void searchForShips(LoopState& loop) {
    if (rollEncounter(g_player.MInit)) {
        loop.outcome = runShipBattle(g_player, g_enemy, firstPlanetOf(g_world), g_world);
        applyOutcomeRule(loop);
    } else {
        platform::out() << "No ships found\n\n";
    }
}

// The player wakes in a clone at a station found for the occasion: the revival station's own name
// when one was given, otherwise a station name that no known station bears.
void reviveAtNewStation() {
    std::string name = g_player.getRevivalStationName();
    if (name.empty()) {
        name = drawUnusedStationName(g_world);
    }
    g_world.generateStation(name, g_player);
}

void dispatch(LoopState& loop) {
    switch (loop.choice) {
        case 1:
            travelToPlanet(loop);
            break;
        case 2:
            travelToStation(loop);
            break;
        case 3:
            searchForShips(loop);
            break;
        case 4:
            showInformationDatabase(g_world);
            break;
        case 6:
            g_world.showSaveScreen();
            break;
        case 8:
            loop.ending = true;
            break;
        case kReviveChoice:
            reviveAtNewStation();
            loop.redispatch = false;
            break;
        default:
            break;
    }
}

void runGameLoop() {
    LoopState loop;
    while (!loop.ending) {
        if (!loop.redispatch) {
            loop.choice = showGameMenu();
            platform::clearScreen();
        }
        loop.outcome.clear();
        dispatch(loop);
    }
}

}  // namespace

int showTitleMenu() {
    platform::out() << "||===================================||\n"
                    << "||HELIX BASTION V0.5A Build 5 (Final)||\n"
                    << "||===================================||\n"
                    << "1) New Game\n"
                    << "2) Continue Game\n"
                    << "3) Quit\n"
                    << "> ";
    return readMenuChoice(menuState, 1, 3, 1, 1);
}

int showGameMenu() {
    platform::out() << "1) Show planets within 50LY\n"
                    << "2) Show stations within 200LY\n"
                    << "3) Seach for ships\n"
                    << "4) Ship Status\n"
                    << "6) Save Game\n"
                    << "8) Quit\n"
                    << "> ";
    const auto offered = [](int choice) {
        return (choice >= 1 && choice <= 4) || choice == 6 || choice == 8;
    };
    return readMenuChoice(menuState, offered, 1, 1);
}

int runGame() {
    platform::srand(static_cast<std::uint32_t>(std::time(nullptr)));
    platform::out() << std::fixed << std::setprecision(2);
    try {
        if (runTitleLoop()) {
            runGameLoop();
        }
    } catch (const platform::InputEnded&) {
        // The player closed the input: the game ends as a quit would, without saving.
    }
    platform::out().flush();
    return 0;
}

void resetGameState() {
    resetStations();
    resetSaves();
    resetNewGameState();
    resetTravelState();
    resetPlanetVisitState();
    resetMiningState();
    resetInformationScreensState();
    menuState = MenuState();
}
