#include "game/planet_visit.h"

#include <array>
#include <ostream>

#include "combat/planet_battle.h"
#include "combat/ship_battle.h"
#include "data/message_catalogue.h"
#include "game/mining.h"
#include "game/travel.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "shell/planet_status.h"

namespace {

// `done` is the visit-over flag; `choice` the last menu choice of the visit.
MenuState menuState;

constexpr int kChooseOptionMessage = 1;
constexpr int kHailClosingMessage = 2001;
constexpr int kBeltSearchMessage = 2034;
constexpr int kBeltListMessage = 2036;

// --- Reply messages ---

// The player's standing with the planet's faction, as the replies tell it apart.
enum class Band { kHigh, kMiddle, kLow };

Band bandOf(int affinity) {
    if (affinity >= 26) {
        return Band::kHigh;
    }
    return affinity >= -22 ? Band::kMiddle : Band::kLow;
}

// A set of replies: `count` consecutive messages from `firstMessage`.
struct ReplySet {
    int firstMessage;
    int count;
};

// Replies to one kind of hail by band (high, middle, low), when accepted and when refused.
struct ReplyRow {
    std::array<ReplySet, 3> accepted;
    std::array<ReplySet, 3> refused;
};

// Row 0 answers the first contact, rows 1 to 3 the hail options of the same numbers. Option 2 is
// offered only to the high band and option 3 only to the low band, so some of these sets are
// never heard.
constexpr std::array<ReplyRow, 4> kReplies = {{
    {{{{47, 4}, {67, 4}, {87, 4}}}, {{{57, 4}, {77, 4}, {97, 4}}}},
    {{{{107, 3}, {127, 2}, {147, 2}}}, {{{117, 2}, {137, 3}, {157, 3}}}},
    {{{{167, 3}, {187, 2}, {207, 2}}}, {{{177, 2}, {197, 3}, {217, 3}}}},
    {{{{227, 3}, {247, 2}, {267, 2}}}, {{{237, 2}, {257, 3}, {277, 3}}}},
}};

// Rolls the planet's willingness on a die of `sides`, then prints one reply of the matching set.
bool reply(int row, int affinity, int sides) {
    const int roll = platform::rand() % sides + 1;
    const bool accepted = 2 * roll < 360;
    const ReplyRow& replies = kReplies[row];
    const ReplySet& set = (accepted ? replies.accepted : replies.refused)[static_cast<int>(bandOf(affinity))];
    const int message = platform::rand() % set.count + set.firstMessage;
    printMessage(message);
    return accepted;
}

}  // namespace

MenuState& planetVisitMenuState() {
    return menuState;
}

void resetPlanetVisitState() {
    menuState = MenuState();
}

int showPlanetMenu() {
    printMessage(kChooseOptionMessage);
    platform::out() << "1) Hail the planet\n"
                    << "2) Search for astroid belts\n"
                    << "3) View planet information\n"
                    << "4) Attack planet\n"
                    << "5) Leave\n"
                    << ">";
    return readMenuChoice(menuState, 1, 5, 1, 2);
}

std::string GameWorld::visitPlanet(Planet& planet) {
    menuState.done = false;
    // A battle on arrival ends the visit with its outcome.
    if (rollEncounter(planet.danger)) {
        return runShipBattle(g_player, g_enemy, &planet, *this);
    }
    std::string outcome;
    while (!menuState.done) {
        switch (showPlanetMenu()) {
            case 1:
                hailPlanet(planet);
                break;
            case 2:
                searchAsteroidBelts(planet);
                break;
            case 3:
                showPlanetStatus(planet, false, 0, false, 0, true);
                break;
            case 4:
                // The attack ends the visit with the battle's outcome.
                outcome = runPlanetBattle(g_player, planet, *this);
                menuState.done = true;
                break;
            case 5:
                outcome = std::string(kNoBattleOutcome);
                menuState.done = true;
                break;
            default:
                break;
        }
    }
    return outcome;
}

bool replyToFirstContact(int affinity, const std::string& /*affiliation*/, const std::string& /*race*/) {
    return reply(0, affinity, 300);
}

bool replyToHail(int affinity, int option, const std::string& /*race*/, const std::string& /*affiliation*/) {
    return reply(option, affinity, 200);
}

int showHailMenu(int affinity) {
    const bool alliesOnly = affinity > 77;
    const bool enemiesOnly = affinity < -73;
    printMessage(kChooseOptionMessage);
    std::ostream& out = platform::out();
    out << "1) Ask for Information\n";
    if (alliesOnly) {
        out << "2) Check for enemies in the area\n";
    }
    if (enemiesOnly) {
        out << "3) Demand surrender\n";
    }
    out << "4) Ask for trade\n"
        << "5) Nothing\n"
        << ">";
    const int option = readMenuChoice(
        menuState,
        [&](int number) {
            return number >= 1 && number <= 5 && (number != 2 || alliesOnly) && (number != 3 || enemiesOnly);
        },
        1, 2);
    pauseAndClearScreen(true);
    return option;
}

void GameWorld::hailPlanet(Planet& planet) {
    const int affinity = g_player.getRelationAffinity(planet.Affiliation);
    if (!replyToFirstContact(affinity, planet.Affiliation, planet.Race)) {
        return;
    }
    const int option = showHailMenu(affinity);
    switch (option) {
        case 1:
        case 2:
            if (replyToHail(affinity, option, planet.Race, planet.Affiliation)) {
                printMessage(kHailClosingMessage);
            }
            break;
        case 3:
            replyToHail(affinity, option, planet.Race, planet.Affiliation);
            printMessage(kHailClosingMessage);
            break;
        default:
            printMessage(kHailClosingMessage);
            break;
    }
}

int chooseAsteroidBelt(const Planet& planet) {
    printMessage(kBeltSearchMessage);
    platform::out() << fetchMessage(kBeltListMessage) << "\n\n";
    if (planet.belts.empty()) {
        menuState.choice = 0;
        return -1;
    }
    for (std::size_t b = 0; b < planet.belts.size(); ++b) {
        platform::out() << b + 1 << ") " << planet.belts[b].getName() << '\n';
    }
    platform::out() << ">";
    const int beltCount = static_cast<int>(planet.belts.size());
    const int choice = readMenuChoice(
        menuState, [beltCount](int number) { return number >= 0 && number <= beltCount; }, 0, 2);
    return choice - 1;
}

void GameWorld::searchAsteroidBelts(Planet& planet) {
    const int belt = chooseAsteroidBelt(planet);
    menuState.choice = belt;
    if (belt != -1) {
        runMiningSession(planet.belts[belt]);
    }
}
