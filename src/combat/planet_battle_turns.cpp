/*
 * Rolls the dice for the computer's side of a planet battle and passes attacks on to damage
 * resolution. The rolls are kept in the shared battle state, and the fire mode or weapon pick is
 * set before the attack that follows it.
 */
#include "combat/planet_battle_turns.h"

#include <ostream>

#include "combat/battle_state.h"
#include "combat/combat_messages.h"
#include "combat/computer_turns.h"
#include "combat/damage_resolution.h"
#include "combat/volley.h"
#include "platform/console.h"
#include "platform/dice.h"

void planetDefenseTurn(PlanetDefense& defense, Character& player) {
    BattleState& battle = battleState();
    battle.actionRoll = platform::rand() % 20 + 1;
    if (battle.actionRoll >= 16) {
        platform::out() << "Debug: planet battle hail chosen by bAITask1\n";
        return;
    }
    battle.fireModeRoll = platform::rand() % 80 + 1;
    // Of the 80 faces, 1 to 45 fire, 46 to 70 report a miss and 71 to 80 pass without a word.
    if (battle.fireModeRoll <= 45) {
        setFireMode(false, false, false, true);
        defenseFiresAtShip(defense, player);
    } else if (battle.fireModeRoll <= 70) {
        reportAttackMissed(defenseSide(defense));
    }
}

void planetBattleShipTurn(Character& ship, Planet& planet, PlanetBattleTarget target) {
    BattleState& battle = battleState();
    battle.actionRoll = platform::rand() % 30 + 1;
    // 21 to 30 test for a retreat, 11 to 20 do nothing and 1 to 10 attack, ten faces each.
    if (battle.actionRoll > 20) {
        retreatTest(ship);
        return;
    }
    if (battle.actionRoll > 10) {
        return;
    }
    // The pick precedes the target lookup, so it is made even when no target is found.
    pickComputerFire(ship, target == PlanetBattleTarget::kBombing);
    if (target == PlanetBattleTarget::kShields) {
        if (PlanetShield* shield = shieldAt(planet, battle.wingmanShieldTarget)) {
            shipAttacksPlanetShield(ship, *shield, planet);
        }
    } else if (target == PlanetBattleTarget::kDefense) {
        if (PlanetDefense* defense = defenseAt(planet, battle.wingmanDefenseTarget)) {
            shipAttacksDefense(ship, *defense, planet);
        }
    } else {
        shipBombsPlanet(ship, planet);
    }
}
