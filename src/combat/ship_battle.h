// The ship battle, from the encounter to its outcome: the enemy is counted and generated, every
// participant is put into the roster by movement initiative (ties to the player's side) and placed
// at a random position, and the encounter screen asks whether to engage. Then rounds run over the
// roster, the player through the battle menu and the computer for the enemy ships and the
// wingmen, until the enemy side is finished or the player escapes, surrenders, is captured or
// loses the ship. Participants are known by their commander's name: on each roster entry every
// participant of that name acts.
#pragma once

#include <cstddef>
#include <string>

#include "combat/battle_state.h"
#include "model/character.h"
#include "model/game_world.h"
#include "model/planet.h"

// One whole battle of the player (and wingmen) against the opponent, which is generated afresh.
// The location, when there is one, is where it happens; the world holds the stations a destroyed
// player may wake at. A player whose hull is gone wakes in a stored clone ("Used Clone") or is
// lost ("Destroyed"); otherwise the battle pays its rewards and returns "Won" (also after an
// escape, which pays nothing).
std::string runShipBattle(Player& player, Enemy& opponent, const Planet* location, GameWorld& world);

// --- Its steps ---
// The roster of the player, the battle's wingmen, the leader and the battle's escorts, all "In
// Battle", sorted by initiative from the highest down; equal ones keep that order.
void buildShipBattleRoster(Player& player, Enemy& opponent);
// The player and the leader anywhere from -50 to 50 on each axis, the wingmen within 5 of the
// player and the escorts within 5 of the leader.
void placeFleets(Player& player, Enemy& opponent);
// Rounds over the roster until the battle is over (at once for a roster without entries).
void runBattleRounds(Player& player, Enemy& opponent);
// Message 26, then the player chooses the ship to target.
void changeShipTarget(const Enemy& opponent);
// A disabled ship's turn: one turn less to wait, and at the last one the ship works again.
void countDownDisabled(Ship& ship);

// The ship's own turn, or the count-down when it is disabled.
template <class Turn>
void takeTurnOrCountDown(Ship& ship, Turn turn) {
    if (ship.empDisabled) {
        countDownDisabled(ship);
    } else {
        turn();
    }
}

// Each of the first `count` ships of the list that bears the entry's name and still fights: a
// disabled one counts down, any other takes its turn when its side may act.
template <class Ships, class Turn>
void takeTurns(Ships& ships, int count, const std::string& name, bool mayAct, Turn turn) {
    for (int i = 0; i < count; ++i) {
        auto& ship = ships[static_cast<std::size_t>(i)];
        if (ship.Name != name || !inBattle(ship)) {
            continue;
        }
        if (ship.empDisabled) {
            countDownDisabled(ship);
        } else if (mayAct) {
            turn(ship);
        }
    }
}
