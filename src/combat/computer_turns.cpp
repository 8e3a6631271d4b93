/*
 * Plays the turns of the computer-controlled ships, enemies and the player's wingmen alike. One
 * d40 picks an attack, a hail, a move or a retreat test, and further rolls settle the details.
 * Rolls and hull shares go into the shared battle record, where later steps read them: the retreat
 * test relies on the player's hull share that a hail stored. Outcomes are left as battle statuses
 * on the ships and flags in the record rather than returned to the caller.
 */
#include "combat/computer_turns.h"

#include <cstddef>
#include <ostream>

#include "combat/battle_movement.h"
#include "combat/battle_state.h"
#include "combat/damage_resolution.h"
#include "combat/volley.h"
#include "combat/weapon_picking.h"
#include "data/message_catalogue.h"
#include "model/adjust.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "shell/menu.h"
#include "shell/menu_state.h"
#include "shell/screen_figures.h"

namespace {

constexpr int kRansomMessage = 1000;
constexpr int kHailedMessage = 2002;
constexpr int kTermsMessage = 2005;
constexpr int kBrokenTransmissionMessage = 2006;

MenuState menuState;

double hullPercent(const Ship& ship) {
    return percentOf(ship.HPoints, ship.MHPoints);
}

// The target of the enemy ships: the player, or the wingman `enemyTarget` names.
Character* enemyTargetOf(Player& player) {
    // Gives nullptr when the number names no wingman; the callers then let the turn pass without
    // acting.
    return fleetShipAt(player, player.wingmen, battleState().enemyTarget);
}

// Message, two options and ">"; option 1 pauses and returns false, option 2 returns true at
// once, and a number not offered is answered with message 5 and a pause, then counts as option 2.
bool askTwoOptions(int messageId, const char* firstOption, const char* secondOption) {
    printMessage(messageId);
    platform::out() << firstOption << '\n' << secondOption << "\n>";
    const int choice = readMenuChoice(menuState, 1, 2, 0);
    if (choice == 2) {
        return true;
    }
    pauseAndClearScreen(true);
    return choice != 1;
}

// The demand for a ransom: as many resources as the d9 says, the first ones in table order that
// the player holds any of, each a quarter of the holding, rounded down. Paid, each is taken.
void demandRansom(Player& player) {
    BattleState& battle = battleState();
    battle.moreRolls[0] = platform::rand() % 9 + 1;
    int named = 0;
    for (const ResourceInfo& resource : kResources) {
        const int held = heldAmount(player, resource.resource);
        if (named < battle.moreRolls[0] && held > 0) {
            // The slot is chosen by the resource's own value, the order of naming by the table.
            // With a roll of 2 and holdings of 0, 3, 10 and 50, the 3 is named with a demand of 0,
            // the 10 with 2, and the 50 is spared.
            battle.ransomDemand[static_cast<std::size_t>(resource.resource)] = held / 4;
            ++named;
        }
    }
    if (askPayRansom(battle.ransomDemand)) {
        for (const ResourceInfo& resource : kResources) {
            const int demanded = battle.ransomDemand[static_cast<std::size_t>(resource.resource)];
            if (demanded != 0) {
                applyAdjustment(heldAmount(player, resource.resource), demanded, "sub");
            }
        }
    }
    // Only the named resources are written above, so amounts left standing here would be added to
    // the next demand.
    battle.ransomDemand.fill(0);
}

// Accepted terms: nothing (45 in 90), the player's surrender (38 in 90, and captured for 12 of 25
// rolls), or a ransom (7 in 90).
void demandSurrender(Player& player) {
    BattleState& battle = battleState();
    printMessage(kHailedMessage);
    // Ignoring the hail skips the question about terms, and either refusal ends the hail before
    // anything is rolled.
    if (!askAnswerHail() || !askAcceptTerms()) {
        return;
    }
    battle.fireModeRoll = platform::rand() % 90 + 1;
    if (battle.fireModeRoll <= 45) {
        return;
    }
    // 46 to 83 is the surrender, which leaves 84 to 90 for the ransom.
    if (battle.fireModeRoll <= 83) {
        player.clearShipStats();
        player.battleStatus = "Surrendered";
        battle.moreRolls[0] = platform::rand() % 25 + 1;
        const int d25 = battle.moreRolls[0];
        // The values 1, 9 to 18 and 25 turn the surrender into a capture. Under either status
        // playerIsOut reports the player as out.
        if (d25 == 1 || (d25 >= 9 && d25 <= 18) || d25 == 25) {
            player.battleStatus = "Captured";
        }
        return;
    }
    demandRansom(player);
}

void offerSurrender(Enemy& actor) {
    BattleState& battle = battleState();
    // All three d10 are rolled before any is tested. Together they pass in 4/10 x 3/10 x 6/10,
    // about 7 of 100 cases.
    for (int& roll : battle.moreRolls) {
        roll = platform::rand() % 10 + 1;
    }
    if (battle.moreRolls[0] >= 7 && battle.moreRolls[1] >= 8 && battle.moreRolls[2] >= 5) {
        printMessage(kHailedMessage);
        // Asking for a retransmission gives false and the ship fights on; only the demand to be
        // boarded makes it surrender.
        if (askRetransmit()) {
            actor.battleStatus = "Surrendered";
        }
    }
}

// Both hull shares are stored: a ship far ahead demands, one far behind may offer to surrender.
void hailPlayer(Enemy& actor, Player& player) {
    BattleState& battle = battleState();
    battle.ownHullPercent = hullPercent(actor);
    battle.targetHullPercent = hullPercent(player);
    // An actor at 80 percent facing a player at 30 demands; one at 10 facing 60 may offer to
    // surrender; one at 50 does neither, and the turn passes.
    if (battle.ownHullPercent > 75 && battle.targetHullPercent > 0 && battle.targetHullPercent <= 35) {
        demandSurrender(player);
    } else if (battle.ownHullPercent < 15 && battle.targetHullPercent >= 30) {
        offerSurrender(actor);
    }
}

}  // namespace

// Each action takes ten of the forty values: 1 to 10 attack, 11 to 20 hail, 21 to 30 move, 31 to
// 40 retreat test. A hail rolled while a wingman is the target uses up the turn without effect.
void enemyShipTurn(Enemy& actor, Player& player) {
    BattleState& battle = battleState();
    battle.actionRoll = platform::rand() % 40 + 1;
    if (battle.actionRoll <= 10) {
        if (Character* target = enemyTargetOf(player)) {
            computerAttack(actor, *target);
        }
    } else if (battle.actionRoll <= 20) {
        // Only the player is hailed.
        if (battle.enemyTarget == 0) {
            hailPlayer(actor, player);
        }
    } else if (battle.actionRoll <= 30) {
        if (const Character* target = enemyTargetOf(player)) {
            moveTowardTarget(actor, *target);
        }
    } else {
        retreatTest(actor);
    }
}

// Shares the bands of the enemy turn, but aims at the ship the player has targeted, so changing
// the player's target redirects the wingmen too. A target number that names no ship makes attack
// and move do nothing.
void wingmanTurn(Character& actor, Enemy& opponent) {
    BattleState& battle = battleState();
    battle.actionRoll = platform::rand() % 40 + 1;
    if (battle.actionRoll <= 10) {
        if (Enemy* target = enemyShipAt(opponent, battle.currentTarget)) {
            computerAttack(actor, *target);
        }
    } else if (battle.actionRoll <= 20) {
        // Wingmen do not hail.
    } else if (battle.actionRoll <= 30) {
        if (const Enemy* target = enemyShipAt(opponent, battle.currentTarget)) {
            moveTowardTarget(actor, *target);
        }
    } else {
        retreatTest(actor);
    }
}

void pickComputerFire(Ship& actor, bool bombs) {
    BattleState& battle = battleState();
    battle.fireModeRoll = platform::rand() % 100 + 1;
    // The bands give a single weapon 45 chances in 100, a weapon system 25, a spread 18 and
    // everything 12. The weapons chosen and the mode set must agree, so each branch does both;
    // `bombs` changes what is picked, not the odds.
    if (battle.fireModeRoll <= 45) {
        bombs ? chooseAISingleBomb(actor) : chooseAISingleWeapon(actor);
        setFireMode(false, false, false, true);
    } else if (battle.fireModeRoll <= 70) {
        bombs ? chooseAIBombSystem(actor) : chooseAIWeaponSystem(actor);
        setFireMode(false, false, true, false);
    } else if (battle.fireModeRoll <= 88) {
        bombs ? chooseAIBombSpread(actor) : chooseAISpread(actor);
        setFireMode(false, true, false, false);
    } else {
        selectAllWeapons(actor, bombs);
        setFireMode(true, false, false, false);
    }
}

// The weapons have to be picked before the volley is resolved, since the pick is made anew for
// each attack.
void computerAttack(Character& actor, Character& target) {
    pickComputerFire(actor, false);
    shipAttacksShip(actor, target);
}

bool retreatTest(Character& actor) {
    BattleState& battle = battleState();
    battle.ownHullPercent = hullPercent(actor);
    // The actor's share is fresh, but the other one is the value hailPlayer last stored. It starts
    // at 0, which fails the test.
    if (!(battle.ownHullPercent < 15 && battle.targetHullPercent >= 30)) {
        return false;
    }
    battle.moreRolls[0] = platform::rand() % 30 + 1;
    battle.moreRolls[1] = platform::rand() % 25 + 1;
    battle.moreRolls[2] = platform::rand() % 40 + 1;
    // The three rolls pass together in 4/30 x 6/25 x 8/40, or 0.64 percent of cases. rollEscape
    // stands last so that the escape is rolled, and `retreated` set, only after they pass; its 46
    // in 100 brings the total to about 0.3 percent.
    if (battle.moreRolls[0] >= 27 && battle.moreRolls[1] >= 20 && battle.moreRolls[2] >= 33 && rollEscape()) {
        actor.battleStatus = "Retreated";
        return true;
    }
    return false;
}

bool askAnswerHail() {
    return askTwoOptions(kHailedMessage, "1) Ignore it", "2) Answer the hail");
}

// A number that is not offered counts as option 2, so such an entry accepts the terms.
bool askAcceptTerms() {
    return askTwoOptions(kTermsMessage, "1) Tell them to go to hell", "2) Accept their terms...");
}

bool askRetransmit() {
    return askTwoOptions(kBrokenTransmissionMessage, "1) Ask them to retransmit their message",
                         "2) Demand that they cease hostile activities and prepare to be boarded");
}

bool askPayRansom(const std::array<int, kResourceCount>& demand) {
    std::ostream& out = platform::out();
    printMessage(kRansomMessage);
    out << "Ransom:\n";
    for (const ResourceInfo& resource : kResources) {
        const int amount = demand[static_cast<std::size_t>(resource.resource)];
        // Zero entries are resources not demanded, or holdings too small for a quarter to reach 1;
        // neither is listed.
        if (amount != 0) {
            out << resource.name << ": " << amount << '\n';
        }
    }
    out << "\n\nPay the ransom?\n(y)es/(n)o:>";
    const bool pays = readYesNo(menuState);
    pauseAndClearScreen(true);
    return pays;
}

void resetComputerTurns() {
    menuState = MenuState();
}
