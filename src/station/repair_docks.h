// The repair docks: the player's armor and hull mended to their maxima for Xarn, Rubies, Diamonds
// and Draconic, at a price per percentage point that the player's standing with the faction that
// owns the station sets. `GameWorld::runRepairDocks` is defined with this code.
#pragma once

#include "model/character.h"
#include "model/ship.h"

// What one percentage point of repair costs in each of the four resources.
struct RepairPrices {
    int xarn = 0;
    int rubies = 0;
    int diamonds = 0;
    int draconic = 0;
};

// The price band of an affinity: the better the relation, the cheaper the point. 75 and 76 are
// priced as friends (the band from 52), 77 and above as allies.
RepairPrices repairPricesFor(int affinity);

// How much of a part a repair restores, as the quote names it and the charge takes it.
struct RepairFigure {
    float percent = 0.0f;         // the share of the maximum the part is missing, in single precision
    float percentRounded = 0.0f;  // that share rounded to two decimals
    int points = 0;               // the whole percentage points charged, a half rounding up
};

// The figure of a part with `points` of `maximum`: 0 for an intact part; a damaged part costs at
// least 1 point and at most 100 (points below 0 count as 0, and a part whose maximum is not above
// 0 is missing whole once it is below that maximum).
RepairFigure repairFigure(float points, float maximum);

// The repair menu for the ship: 1 armor, 2 hull, 3 both, 4 the weapon spread system, 5 back to
// the station menu. A repair of a part that is not damaged prints why and gives 0; a number the
// menu does not offer gives 5.
int showRepairMenu(const Ship& ship);

// The quotes: the price per point, what the repair costs, and the question whether to go on. True
// for "Y" or "y"; any other answer prints message 29 and gives false.
bool quoteArmorRepair(int affinity, const RepairPrices& prices, int armorPoints);
bool quoteHullRepair(int affinity, const RepairPrices& prices, int hullPoints);
bool quoteFullRepair(int affinity, const RepairPrices& prices, int armorPoints, int hullPoints);

// Charges `points` times each price when the player holds at least every one of those amounts;
// otherwise takes nothing and gives false.
bool chargeRepair(Player& player, const RepairPrices& prices, int points);
