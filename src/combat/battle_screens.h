// The ship battle's screens: the encounter screen with the question whether to engage (and the
// escape roll when the player refuses), the battle menu, the status screens of the player's ship,
// of the player's fleet and of an enemy ship, and the chooser of the enemy ship to target. A
// ship's status block names the commander and the ship and shows its points as shares of their
// maxima.
#pragma once

#include "model/character.h"

// The encounter with the leader and `escortCount` escorts: -1 when the player refused and got
// away, otherwise 0 (the leader is the target).
int announceEncounter(int escortCount, const Enemy& leader);

// The battle menu; 1 to 6. "2) Change Target" is offered with two escorts or more (and taken
// without one); a choice not offered attacks.
int showShipBattleMenu(int escortCount);

// Status screens, each ending with a pause and a cleared screen.
void showPlayerShipStatus(const Character& player);
void showPlayerFleetStatus(const Player& player, int wingmanCount);
void showEnemyShipStatus(const Enemy& ship);

// The enemy ship to target: 0 for the leader, n for escort n. Ships marked "Destroyed" are passed
// over; after the last one the chooser starts again. With none left to show it keeps the current
// target.
int chooseEnemyTarget(int escortCount, const Enemy& opponent);

// The question that closes the encounter screen and every target shown: two empty lines, the
// question, "(Y/y)es/(N/n)o" and "> "; true for "Y" or "y".
bool askToTarget(const char* question);

// The screens' menu record back to its start-up state.
void resetBattleScreens();
