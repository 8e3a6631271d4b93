// The turns the computer plays in a ship battle: an enemy ship's (attack, a hostile hail, a move
// or a retreat) and a wingman's (attack, nothing, a move or a retreat), each chosen by a d40. An
// enemy far ahead may demand the player's surrender or a ransom; one badly beaten may offer its
// own surrender. The hails are dialogues of two numbered options.
#pragma once

#include <array>

#include "model/character.h"
#include "model/resources.h"

// One turn of an enemy ship; its target is the player (or the wingman `enemyTarget` names).
void enemyShipTurn(Enemy& actor, Player& player);
// One turn of a wingman; its target is the player's current target among the opponent's ships.
void wingmanTurn(Character& actor, Enemy& opponent);

// A d100 picks the weapons the ship fires and the fire mode: one weapon, a weapon system, a
// random spread or everything; of its bombs when it bombs a planet, of its other weapons otherwise.
void pickComputerFire(Ship& actor, bool bombs);
// The computer's attack: the pick, then the volley at the target.
void computerAttack(Character& actor, Character& target);
// A ship badly hit (hull below 15 %) facing a target it last saw at 30 % or more may try to get
// away: three rolls, then the escape roll. True when it retreated (its status "Retreated").
bool retreatTest(Character& actor);

// --- The hail dialogues: each returns true for option 2, also for a number not offered ---
bool askAnswerHail();
bool askAcceptTerms();
bool askRetransmit();
// The ransom screen for the amounts demanded (in the order of the resource table); true when the
// player pays.
bool askPayRansom(const std::array<int, kResourceCount>& demand);

// The dialogues' menu record back to its start-up state.
void resetComputerTurns();
