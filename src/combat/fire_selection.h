// Fire selection: the player's fire menus, which turn an answer into the weapons that fire this
// turn and the fire mode that says what the volley (combat/volley.h) copies of them, and the
// player's attack that follows.
#pragma once

#include <functional>
#include <string>

#include "model/character.h"
#include "model/ship.h"
#include "shell/menu_state.h"

// --- The player's attack ---
// "Cannot attack..." on a line: the turn is spent without an attack.
void printCannotAttack();
// Whether the ship has a laser, missile, rail or heavy weapon in use (bombs do not count).
bool hasBeamWeapons(const Ship& ship);
// Fire choice 1 all weapons, 2 a weapon spread, 3 a weapon system, 4 one weapon: asks what the
// choice needs, fills the ship's fire list or names its spread, and sets the fire mode. False,
// with "Cannot attack..." printed, when there is nothing to fire (and for any other choice, with
// nothing printed).
bool selectPlayerFire(int fireChoice, Ship& ship);
// The player's attack on the ship `currentTarget` names: the selection, then the volley. A target
// that names no ship of the opponent's is not attacked ("Cannot attack...").
void playerAttack(int fireChoice, Character& player, Enemy& opponent);

// --- The menus ---
// Reads the answer to a sub-menu after its ">" prompt; two line ends follow. A number not
// offered is the caller's to answer; input that is no number at all reads as `notANumber`.
int readSubMenuAnswer(int notANumber);
// "1) Fire all weapons" ... "4) Fire specific weapons"; 1 to 4, and 1 for a choice not offered.
int showFireModeMenu();
// The bombing twin: "1) Fire all bombs" ... "4) Fire specific weapons".
int showBombFireModeMenu();
// How every spread menu numbers the spreads for a ship that may use `count`: it lists the spreads
// 1 to count - 1 whose size `listed` picks, as "n) Weapon Spread n", and accepts numbers up to the
// count; never past spread 8.
int highestSpread(int count);
void listSpreads(const Ship& ship, int count, const std::function<bool(int size)>& listed);

// The stored spread to fire, on the caller's menu record: -1 when nothing can fire, 0 when no
// spread is chosen (or the ship keeps none), otherwise the spread. It lists the spreads 1 to
// count - 1 that hold weapons and accepts count too, never past spread 8.
int chooseWeaponSpread(MenuState& state, const Ship& ship, int maxSpreads);
// The weapon system to fire: 1 laser, 2 missile, 4 rail or 5 heavy, or -1 when nothing can fire.
// A number whose kind is not installed moves on to the next kind that is.
int chooseFireWeaponType(const Ship& ship);
// The one laser, missile, rail or heavy weapon to fire, numbered from 1 across those lists: its
// hardpoint number, with its kind in `typeOut` ("laser" also for a mining laser); the first one
// for a number not listed; -1 when none is installed.
int chooseInstalledWeapon(const Ship& ship, std::string& typeOut);
// The same over the bombs.
int chooseInstalledBomb(const Ship& ship, std::string& typeOut);

// The fire menus' record back to its start-up state.
void resetFireSelection();
