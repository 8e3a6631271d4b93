// Movement in a battle. The player spends up to the ship's movement initiative in kilometres along
// the six axis directions, one direction at a time; a computer-controlled ship takes one step of a
// kilometre by its distance to its target: it drifts away when far, and closes in when near.
#pragma once

#include "model/ship.h"

// The player's move against the target: until the kilometres are spent (a ship without
// initiative has none) or the player returns to the battle.
void movePlayerShipInBattle(Ship& player, const Ship& target);
// The two positions and the distance between them.
void showBattlePositions(const Ship& player, const Ship& target);
// 1 to 6 a direction, 7 back to the battle (also for a number not offered).
int chooseMoveDirection(int kilometresLeft);

// One step of `mover` on a rolled axis: away from a target farther than 13 km, toward one closer
// than 8 km, mostly toward between the two, and no step at exactly 8 km. It keeps the distance in
// `targetDistance`.
void moveTowardTarget(Ship& mover, const Ship& target);

// The move menu's record back to its start-up state.
void resetBattleMovement();
