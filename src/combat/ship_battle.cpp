/*
 * Runs a ship battle from the rolled enemy count to the result text. The steps share one
 * BattleState: runBattleRounds walks its roster and hands each name to handleRosterEntry, which
 * gives the matching ships their turns. Turns and end checks report back through flags there, with
 * turnDone ending the player's menu loop and battleOver ending the rounds. Setup has to be
 * complete before the rounds start, because they read the roster, the targets and the flags it
 * leaves behind.
 */
#include "combat/ship_battle.h"

#include <cstddef>
#include <string>

#include "combat/battle_movement.h"
#include "combat/battle_rewards.h"
#include "combat/battle_screens.h"
#include "combat/battle_state.h"
#include "combat/clone_revival.h"
#include "combat/computer_turns.h"
#include "combat/enemy_generation.h"
#include "combat/fire_selection.h"
#include "data/message_catalogue.h"
#include "platform/dice.h"

namespace {

constexpr int kSelectTargetMessage = 26;

void placeAnywhere(Ship& ship) {
    ship.XPos = platform::rand() % 101 - 50;
    ship.YPos = platform::rand() % 101 - 50;
    ship.ZPos = platform::rand() % 101 - 50;
}

// Within a radius rolled per axis of the centre; the offsets are rolled Z first.
void placeNear(Ship& ship, const Ship& centre) {
    const int radiusX = platform::rand() % 5 + 1;
    const int radiusY = platform::rand() % 5 + 1;
    const int radiusZ = platform::rand() % 5 + 1;
    // A radius of 3 takes rand() % 7, which is 0 to 6, and so lands from 3 below the centre to 3
    // above it. Separate statements fix the order of the rolls.
    ship.ZPos = centre.ZPos - radiusZ + platform::rand() % (2 * radiusZ + 1);
    ship.YPos = centre.YPos - radiusY + platform::rand() % (2 * radiusY + 1);
    ship.XPos = centre.XPos - radiusX + platform::rand() % (2 * radiusX + 1);
}

void playerTurn(Player& player, Enemy& opponent) {
    BattleState& battle = battleState();
    const Enemy* target = enemyShipAt(opponent, battle.currentTarget);
    // A target that is missing or has no hull left is replaced before the menu opens, so an attack
    // does not start on a wreck.
    if (target == nullptr || target->HPoints <= 0) {
        changeShipTarget(opponent);
    }
    // Attacking and moving end the turn, while changing target and the status screens come back to
    // the menu. The loop relies on runBattleRounds having cleared turnDone at the start of the
    // round.
    while (!battle.turnDone) {
        battle.menuChoice = showShipBattleMenu(battle.escortCount);
        switch (battle.menuChoice) {
            case 1:
                battle.menuChoice = showFireModeMenu();
                playerAttack(battle.menuChoice, player, opponent);
                // The wingmen and the escorts join in once the player has opened fire.
                battle.playerHasAttacked = true;
                battle.escortsMayAct = true;
                battle.turnDone = true;
                break;
            case 2:
                changeShipTarget(opponent);
                break;
            case 3:
                showPlayerShipStatus(player);
                break;
            case 4:
                if (const Enemy* current = enemyShipAt(opponent, battle.currentTarget)) {
                    showEnemyShipStatus(*current);
                }
                break;
            case 5: {
                const Enemy* current = enemyShipAt(opponent, battle.currentTarget);
                // The leader stands in when the target index names no ship, since the call needs a
                // ship to refer to.
                movePlayerShipInBattle(player, current != nullptr ? *current : opponent);
                battle.turnDone = true;
                break;
            }
            case 6:
                // turnDone is not set here, so the menu returns unless retreatFromBattle sets it.
                retreatFromBattle();
                break;
            default:
                break;
        }
    }
}

// Everyone of the entry's name acts: the player, or else the leader; then wingmen and escorts.
// Apart from the planet battle's entry, which has no leader and a turn order of its own.
void handleRosterEntry(const std::string& name, Player& player, Enemy& opponent) {
    BattleState& battle = battleState();
    if (name == player.Name) {
        takeTurnOrCountDown(player, [&] { playerTurn(player, opponent); });
    } else if (name == opponent.Name && inBattle(opponent)) {
        takeTurnOrCountDown(opponent, [&] { enemyShipTurn(opponent, player); });
    }
    // The flags hold back turns only: a disabled wingman or escort counts down even before the
    // player has opened fire. The leader above waits for no flag.
    takeTurns(player.wingmen, wingmenInBattle(player), name, battle.playerHasAttacked,
              [&opponent](Player& wingman) { wingmanTurn(wingman, opponent); });
    takeTurns(opponent.escorts, escortsInBattle(opponent), name, battle.escortsMayAct,
              [&player](Enemy& escort) { enemyShipTurn(escort, player); });
}

bool finished(const Enemy& enemy) {
    return enemy.HPoints <= 0 || enemy.battleStatus == "Retreated" || enemy.battleStatus == "Surrendered";
}

// After the last entry of a round: the dead are marked "Destroyed" and the enemy side is over
// when the lone leader, or every escort, is finished.
void checkEndOfRound(Enemy& opponent) {
    BattleState& battle = battleState();
    // A lone leader decides the battle here. With escorts the leader is only marked, and the
    // escorts counted below decide it.
    if (battle.escortCount == 0) {
        if (finished(opponent)) {
            battle.battleOver = true;
        }
    } else if (opponent.HPoints <= 0) {
        opponent.battleStatus = "Destroyed";
    }
    // The count is rebuilt each round. Carried over, one lost escort out of three would be counted
    // again every round and reach 3 after three rounds.
    battle.finishedEscorts = 0;
    for (int i = 0; i < escortsInBattle(opponent); ++i) {
        Enemy& escort = opponent.escorts[static_cast<std::size_t>(i)];
        if (finished(escort)) {
            ++battle.finishedEscorts;
        }
        if (escort.HPoints <= 0) {
            escort.battleStatus = "Destroyed";
        }
    }
    // Without the first test, a battle with no escorts could compare 0 with 0 and end after its
    // first round.
    if (battle.escortCount > 0 && battle.finishedEscorts == escortsInBattle(opponent)) {
        battle.battleOver = true;
    }
}

}  // namespace

std::string runShipBattle(Player& player, Enemy& opponent, const Planet* location, GameWorld& world) {
    BattleState& battle = battleState();
    // The ships must be counted and generated first, because the roster and the placement both
    // walk the opponent's escorts.
    rollEnemyCount(player, false, location);
    generateEnemiesForRank(player, opponent);
    buildShipBattleRoster(player, opponent);
    placeFleets(player, opponent);
    battle.enemyTarget = 0;
    battle.currentTarget = announceEncounter(battle.escortCount, opponent);
    // An answer of -1 sets both flags, so runBattleRounds returns without playing a round. Any
    // other answer clears what an earlier battle left in them.
    battle.retreated = battle.currentTarget == -1;
    battle.battleOver = battle.retreated;
    runBattleRounds(player, opponent);
    // The player's hull alone picks the branch, whatever ended the rounds.
    if (player.HPoints <= 0) {
        battle.result = checkPlayerDeath(player, world) ? "Destroyed" : "Used Clone";
    } else {
        grantShipBattleRewards(player, opponent);
        battle.result = "Won";
    }
    closeBattle();
    // The result is read after closeBattle, so that call must leave battle.result in place.
    return battle.result;
}

void buildShipBattleRoster(Player& player, Enemy& opponent) {
    BattleState& battle = battleState();
    battle.playerSideCount = battle.wingmanCount;
    battle.enemySideCount = battle.escortCount;
    battle.roster.clear();
    // The player's side joins first because the order of joining settles ties in the sort.
    joinPlayersSide(player);
    joinRoster(opponent);
    for (int i = 0; i < escortsInBattle(opponent); ++i) {
        joinRoster(opponent.escorts[static_cast<std::size_t>(i)]);
    }
    sortRoster();
}

void placeFleets(Player& player, Enemy& opponent) {
    // Each lead ship is placed before its followers, since placeNear reads its position. A
    // follower may end up outside the field: with the player at 50, a wingman can stand at 55.
    placeAnywhere(player);
    for (int i = 0; i < wingmenInBattle(player); ++i) {
        placeNear(player.wingmen[static_cast<std::size_t>(i)], player);
    }
    placeAnywhere(opponent);
    for (int i = 0; i < escortsInBattle(opponent); ++i) {
        placeNear(opponent.escorts[static_cast<std::size_t>(i)], opponent);
    }
}

void runBattleRounds(Player& player, Enemy& opponent) {
    BattleState& battle = battleState();
    while (!battle.battleOver && !battle.roster.empty()) {
        battle.turnDone = false;
        for (std::size_t i = 0; i < battle.roster.size() && !battle.battleOver; ++i) {
            // The name is a reference into the roster itself, so a turn must not add or remove
            // roster entries while it runs.
            handleRosterEntry(battle.roster[i].name, player, opponent);
            if (i + 1 == battle.roster.size()) {
                // Runs only when the last entry is reached; a battle that ends in mid-round skips
                // it.
                checkEndOfRound(opponent);
            }
            // Tested after every entry, so no later ship acts once the player is out.
            if (playerIsOut(player)) {
                battle.battleOver = true;
            }
        }
    }
}

void changeShipTarget(const Enemy& opponent) {
    printMessage(kSelectTargetMessage);
    battleState().currentTarget = chooseEnemyTarget(battleState().escortCount, opponent);
}

void countDownDisabled(Ship& ship) {
    // A count of 3 goes to 2, then 1, and the third call frees the ship, which acts again on its
    // next turn. A count of 0 changes nothing, so empDisabled has to be set together with a count
    // of at least 1.
    if (ship.empTurns == 1) {
        ship.empDisabled = false;
        ship.secondDisableFlag = false;
        ship.empTurns = 0;
    } else if (ship.empTurns > 1) {
        --ship.empTurns;
    }
}
