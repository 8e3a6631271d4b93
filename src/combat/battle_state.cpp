/*
 * Keeps the one record of the battle in progress and answers questions about it: who fights, in
 * which order, who is out, which ship a target number names. Participants join the roster first
 * and are sorted afterwards. Escape rolls are stored in the same record, and closing a battle
 * clears just part of it.
 */
#include "combat/battle_state.h"

#include <algorithm>
#include <cstddef>

#include "platform/dice.h"

namespace {

BattleState state;

}  // namespace

BattleState& battleState() {
    return state;
}

void resetBattleState() {
    state = BattleState();
}

void closeBattle() {
    state.retreated = false;
    state.battleOver = false;
    state.playerHasAttacked = false;
    state.escortsMayAct = false;
    state.finishedEscorts = 0;
    state.escortCount = 0;
    state.roster.clear();
}

bool inBattle(const Character& ship) {
    return ship.HPoints > 0 && ship.battleStatus == "In Battle";
}

int wingmenInBattle(const Player& player) {
    // The smaller number keeps loops over the wingmen inside the vector; it does not tell who is
    // still fighting.
    return std::min(state.wingmanCount, static_cast<int>(player.wingmen.size()));
}

void joinRoster(Character& participant) {
    participant.battleStatus = "In Battle";
    state.roster.push_back({participant.Name, participant.MInit});
}

void joinPlayersSide(Player& player) {
    joinRoster(player);
    for (int i = 0; i < wingmenInBattle(player); ++i) {
        joinRoster(player.wingmen[static_cast<std::size_t>(i)]);
    }
}

void sortRoster() {
    // Initiatives joining as 5, 8, 5 end as 8, first 5, second 5; a plain sort could swap the
    // equal ones.
    std::stable_sort(state.roster.begin(), state.roster.end(),
                     [](const RosterEntry& a, const RosterEntry& b) { return a.initiative > b.initiative; });
}

bool playerIsOut(const Player& player) {
    return player.HPoints <= 0 || player.battleStatus == "Surrendered" || player.battleStatus == "Captured";
}

bool escapeSucceeds(int d100) {
    return (d100 >= 16 && d100 <= 36) || d100 >= 76;
}

bool rollEscape() {
    state.retreatRoll = platform::rand() % 100 + 1;
    const bool escaped = escapeSucceeds(state.retreatRoll);
    if (escaped) {
        // `battleOver` is left to the caller: retreatFromBattle sets it for the player, while
        // retreatTest marks just the ship that got away.
        state.retreated = true;
    }
    return escaped;
}

void retreatFromBattle() {
    if (rollEscape()) {
        state.battleOver = true;
    }
    state.turnDone = true;
}

Enemy* enemyShipAt(Enemy& opponent, int target) {
    return fleetShipAt(opponent, opponent.escorts, target);
}

const Enemy* enemyShipAt(const Enemy& opponent, int target) {
    return fleetShipAt(opponent, opponent.escorts, target);
}

PlanetShield* shieldAt(Planet& planet, int target) {
    return entryAt(planet.shields, target);
}

PlanetDefense* defenseAt(Planet& planet, int target) {
    return entryAt(planet.defenses, target);
}

int escortsInBattle(const Enemy& opponent) {
    return std::min(state.escortCount, static_cast<int>(opponent.escorts.size()));
}
