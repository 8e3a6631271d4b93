// The bounty office and the Earth Alliance field office: the catalogue missions that the player's
// combat level allows, bounties at the one and Alliance missions at the other, a mission's card,
// taking a mission on, and the evaluation that pays a delivered mining mission.
// `GameWorld::runBountyOffice`, `GameWorld::runFieldOffice` and `GameWorld::evaluateMission` are
// defined with this code.
#pragma once

#include "model/character.h"

// The office menus: 1 a new mission, 2 an evaluation, 3 leave. A number they do not offer prints
// message 5 and gives 1.
int showBountyOfficeMenu();
int showFieldOfficeMenu();

// The catalogue's "Bounty" missions (bounty office), or its "Main" and "EA" missions (field
// office), whose level requirement the player meets. Returns the typed catalogue id, also written
// to `chosenId`: any id from 1 to the catalogue's size, listed or not, or 0 for none.
int listBountyMissions(int& chosenId, const Player& player);
int listFieldMissions(int& chosenId, const Player& player);

// Prints the catalogue mission's card; true when the player answers "Y" or "y" to taking it on,
// otherwise message 29 and false.
bool showMissionCard(int missionId);

// Lists the player's active missions; returns the chosen one's 1-based position, or 0 for none.
// A number that names no active mission prints message 5 and gives 0.
int chooseUndertakenMission(const Player& player);

// What a mining mission's deliveries are multiplied by to make its Xarn: from 1.5 at a roll of 0
// to 3.5 at the highest roll.
float miningRewardFactorFor(int roll);

// The offices' static-data cache and error flag back to their start-up state.
void resetMissionOffices();
