// The emporium's first question, buy or sell, and the selling side: the player picks the kind of
// item, where it is kept, the entry and how many units; a confirmation shows what the sale pays,
// a quarter of the base price per unit, and the units leave the hold or the storage.
// `GameWorld::runSellMenu`, `sellNonShipItem`, `sellShip` and `completeSale` are defined with this
// code.
#pragma once

#include <string>
#include <vector>

#include "model/stored_item.h"

// 1 buy, 2 sell, 0 back to the station menu.
int chooseBuyOrSell();

// What kind of item to work with: 1 weapons, equipment or resources, 2 a ship, 0 back.
int chooseItemKind();

// Where the item to sell is: 1 the ship's cargo hold, 2 the station, 0 back.
int chooseItemLocation();

// The sale lists over the cargo hold and over a station's storage, for the category "Ship" or
// "Not Ship": the 0-based position of the chosen entry, or -1. Each takes only the entries it
// lists (ships, or the weapons, shields, defenses, resources and ores); 0 cancels.
int chooseCargoItemToSell(const std::vector<StoredItem>& cargoHold, const std::string& category);
int chooseStationItemToSell(const std::vector<StoredItem>& storage, const std::string& category);

// Shows what selling `count` units of item `id` of type `type` pays and asks yes or no; true for
// yes. A type no sale knows, or an item the data tables lack, is not sold: false without a question.
bool confirmSale(int count, int id, const std::string& type);
