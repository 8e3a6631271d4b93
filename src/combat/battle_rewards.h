// What a battle the player did not lose pays: the loot of every destroyed enemy ship (twice the
// resources of one that surrendered), or a planet's plunder and the reward values of its destroyed
// defenses, shown line by line on a paced reward screen and then added to the player with the
// combat experience and the kills by ship class. An escape, any successful retreat or the player's
// surrender or capture earns nothing.
#pragma once

#include <array>

#include "combat/battle_state.h"
#include "model/character.h"
#include "model/planet.h"

// Whether the battle that ends earns the player anything.
bool rewardsEarned(const Player& player);

// The ship battle's payment, for the leader and the battle's escorts; "No rewards" when nothing
// was earned.
void grantShipBattleRewards(Player& player, Enemy& opponent);
// The planet battle's payment; a battle that earned nothing, or one against a planet that had no
// people left when it began, shows the screen with nothing added.
void grantPlanetBattleRewards(Player& player, const Planet& planet);
// The battle's reward totals and kill counts back to 0.
void resetRewardTotals();

// The reward screen: each amount the player holds, what it becomes and what is added, one line at
// a time with a pause of 650 ms after each (850 ms after the experience); after a ship battle the
// kill counts follow.
void showRewards(const Player& player, const RewardTotals& totals,
                 const std::array<int, kKillClassCount>& classKills, bool planetBattle);
