// The item card of the emporium: an item's figures and its price at this station, the test that
// the player can pay, and the question whether to buy.
#pragma once

#include <string>

#include "model/character.h"
#include "model/station.h"

// Prints the card of data item `itemId` of `category` ("Weapon", "Ship" or "Equipment"; a weapon's
// `subCategory` is its keyword) and returns true when the player can pay every cost and answers
// 1 (Yes). An item the data tables lack is not sold: its card says so and the result is false.
bool showItemAndConfirmPurchase(int itemId, const Player& player, const Station& station,
                                const std::string& category, const std::string& subCategory);
