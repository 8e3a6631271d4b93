/*
 * Handles one visit to a station's repair docks, from the menu to the mended ship. The player
 * chooses first; then the affinity with the station's owner picks a price band, the missing share
 * of armor or hull becomes whole points, and a quote multiplies the two and asks for consent.
 * Payment comes before the repair, so a player who cannot pay leaves with the part as it was. The
 * quote and the charge multiply separately, so they must be given the same prices and points to
 * agree.
 */
#include "station/repair_docks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <ostream>

#include "combat/spread_editor.h"
#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/prices.h"
#include "station/station_menus.h"

namespace {

constexpr int kWelcomeMessage = 2009;
constexpr int kArmorIntactMessage = 2010;
constexpr int kHullIntactMessage = 2011;
constexpr int kNotBothDamagedMessage = 2012;
constexpr int kCannotPayMessage = 2013;
constexpr int kCannotPayBothMessage = 2024;

// The values from 1 to 5 are the numbers the player types, so they must match the menu text in
// `showRepairMenu`. 0 is not on the menu; it marks a choice that was refused after its reason was
// printed.
enum RepairChoice : int {
    kRefusedChoice = 0,
    kArmorChoice = 1,
    kHullChoice = 2,
    kBothChoice = 3,
    kSpreadSystemChoice = 4,
    kBackChoice = 5,
};

// The bands from the best relation down: the first whose lowest affinity the affinity reaches.
struct PriceBand {
    int lowestAffinity;
    RepairPrices prices;
};

// The prices stand in the order Xarn, Rubies, Diamonds, Draconic. The limits must stay in falling
// order, since the search stops at the first one reached: an affinity of 30 fails 77 and 52,
// reaches 26 and pays 5, 3, 3 and 8 per point. The band at 0 serves exactly 0, because 1 is caught
// above it and -1 falls through to -22.
constexpr std::array<PriceBand, 9> kPriceBands = {{
    {77, {2, 1, 1, 3}},
    {52, {4, 2, 1, 7}},
    {26, {5, 3, 3, 8}},
    {1, {8, 5, 4, 10}},
    {0, {10, 6, 7, 11}},
    {-22, {13, 9, 8, 12}},
    {-48, {18, 11, 10, 16}},
    {-74, {22, 16, 14, 20}},
    {INT_MIN, {28, 19, 20, 35}},
}};

bool isDamaged(float points, float maximum) {
    return points < maximum;
}

void printCostLines(const RepairPrices& prices, int points) {
    platform::out() << "Xarn Cost: " << prices.xarn * points << '\n'
                    << "Ruby Cost: " << prices.rubies * points << '\n'
                    << "Diamond Cost: " << prices.diamonds * points << '\n'
                    << "Draconic Cost: " << prices.draconic * points << "\n\n";
}

void printPricePerPoint(int affinity, const RepairPrices& prices, const char* parts) {
    platform::out() << "Due to your current affinity with the entity that owns this station, " << affinity
                    << ", the cost for repairing your " << parts
                    << " to full strength will be, per percentage point (rounded):\n";
    printCostLines(prices, 1);
}

void printDamage(const char* part, int points, const char* costHeading) {
    platform::out() << "Your " << part << " is damaged by " << points << "%.  " << costHeading << '\n';
}

bool askToContinue() {
    platform::out() << "Continue with Repair?\n"
                    << "(Y/y)es, (N/n)o\n"
                    << ">";
    if (readYesNo(stationMenuState())) {
        return true;
    }
    printMessage(kDeclinedMessage);
    return false;
}

bool quoteOnePart(int affinity, const RepairPrices& prices, const char* part, int points) {
    printPricePerPoint(affinity, prices, part);
    printDamage(part, points, "The total cost to repair will be: ");
    printCostLines(prices, points);
    return askToContinue();
}

}  // namespace

RepairPrices repairPricesFor(int affinity) {
    // The search cannot run off the end, because the last band starts at `INT_MIN` and takes
    // whatever the others left. That is why the result is used without a check.
    const auto band = std::find_if(kPriceBands.begin(), kPriceBands.end(),
                                   [affinity](const PriceBand& b) { return affinity >= b.lowestAffinity; });
    return band->prices;
}

RepairFigure repairFigure(float points, float maximum) {
    RepairFigure figure;
    if (!isDamaged(points, maximum)) {
        return figure;
    }
    // A maximum of 0 or less cannot serve as the divisor; with points below it, the part counts as
    // wholly missing.
    if (maximum > 0.0f) {
        // Points below 0 are lifted to 0, which keeps the percentage from passing 100.
        const float intact = std::clamp(points, 0.0f, maximum);
        figure.percent = (maximum - intact) / maximum * 100.0f;
    } else {
        figure.percent = 100.0f;
    }
    figure.percentRounded = std::floor(figure.percent * 100.0f + 0.5f) / 100.0f;
    const int whole = static_cast<int>(figure.percentRounded);
    // Rounds the figure already rounded to two decimals, not the raw share, so a value just under
    // a half can go up: 12.496 becomes 12.5 and then 13 points. With 250 of 400 points left, 37.5
    // percent is missing and 38 points are charged.
    figure.points = figure.percentRounded >= static_cast<float>(whole) + 0.5f ? whole + 1 : whole;
    // A scratch that rounds away still takes a repair to mend.
    figure.points = std::max(figure.points, 1);
    return figure;
}

int showRepairMenu(const Ship& ship) {
    const bool armorDamaged = isDamaged(ship.APoints, ship.MAPoints);
    const bool hullDamaged = isDamaged(ship.HPoints, ship.MHPoints);
    std::ostream& out = platform::out();
    out << "Please choose how you want to proceed:\n";
    if (armorDamaged) {
        out << "1) Repair Armor\n";
    }
    if (hullDamaged) {
        out << "2) Repair Hull\n";
    }
    // Offered with damaged armor alone too; the choice then explains that both must be damaged.
    if (armorDamaged) {
        out << "3) Repair Both\n";
    }
    out << "4) Access weapon spread system\n"
        << "5) Back to station menu\n"
        << ">";
    // The reader accepts the numbers from 1 to 5 even when their line was not printed, so the
    // checks below have to turn down repairs of an intact part.
    const int choice = readMenuChoice(stationMenuState(), kArmorChoice, kBackChoice, kBackChoice, 2);
    if (choice == kArmorChoice && !armorDamaged) {
        printMessage(kArmorIntactMessage);
        return kRefusedChoice;
    }
    if (choice == kHullChoice && !hullDamaged) {
        printMessage(kHullIntactMessage);
        return kRefusedChoice;
    }
    if (choice == kBothChoice && !(armorDamaged && hullDamaged)) {
        printMessage(kNotBothDamagedMessage);
        return kRefusedChoice;
    }
    return choice;
}

bool quoteArmorRepair(int affinity, const RepairPrices& prices, int armorPoints) {
    return quoteOnePart(affinity, prices, "armor", armorPoints);
}

bool quoteHullRepair(int affinity, const RepairPrices& prices, int hullPoints) {
    return quoteOnePart(affinity, prices, "hull", hullPoints);
}

// Both parts have the same price per point, so the last block, priced on the sum, equals the two
// blocks before it added together. `runRepairDocks` charges that same sum.
bool quoteFullRepair(int affinity, const RepairPrices& prices, int armorPoints, int hullPoints) {
    printPricePerPoint(affinity, prices, "armor and hull");
    printDamage("armor", armorPoints, "The cost to repair will be: ");
    printCostLines(prices, armorPoints);
    printDamage("hull", hullPoints, "The cost to repair will be: ");
    printCostLines(prices, hullPoints);
    platform::out() << "The total cost to repair will be: \n";
    printCostLines(prices, armorPoints + hullPoints);
    return askToContinue();
}

bool chargeRepair(Player& player, const RepairPrices& prices, int points) {
    ResourceAmounts cost{};
    cost[static_cast<std::size_t>(Resource::Xarn)] = prices.xarn * points;
    cost[static_cast<std::size_t>(Resource::Rubies)] = prices.rubies * points;
    cost[static_cast<std::size_t>(Resource::Diamonds)] = prices.diamonds * points;
    cost[static_cast<std::size_t>(Resource::Draconic)] = prices.draconic * points;
    // All four amounts are tested together before anything is taken, so a shortage of one leaves
    // the others untouched. At 5, 3, 3 and 8 per point, 38 points need 190 Xarn, 114 Rubies, 114
    // Diamonds and 304 Draconic.
    if (!canPay(player, cost)) {
        return false;
    }
    charge(player, cost);
    return true;
}

void GameWorld::runRepairDocks(const Station& station) {
    printMessage(kWelcomeMessage);
    pauseAndClearScreen(true);
    Player& player = g_player;
    // Charges first and mends after; a failed charge prints the given message and returns before
    // either part is changed. The two flags say which parts go to their maximum, so they must
    // match the points being paid for.
    const auto repairIfPaid = [&](const RepairPrices& prices, int points, bool armor, bool hull,
                                  int shortMessage) {
        if (!chargeRepair(player, prices, points)) {
            printMessage(shortMessage);
            platform::out() << '\n';
            return;
        }
        if (armor) {
            player.adjustAPoints(player.MAPoints, "set");
        }
        if (hull) {
            player.adjustHPoints(player.MHPoints, "set");
        }
    };
    serviceChoice = showRepairMenu(player);
    // Leaving here skips the relation lookup below, so going straight back does not touch the
    // player's relation with the owner.
    if (serviceChoice == kBackChoice) {
        return;
    }
    // Meeting the owner here makes the player's relation with it, even for a refused choice.
    repairAffinity = player.getRelationAffinity(station.getAffiliation());
    const RepairPrices prices = repairPricesFor(repairAffinity);
    switch (serviceChoice) {
        case kArmorChoice:
            armorRepairPoints = repairFigure(player.APoints, player.MAPoints).points;
            repairConfirmed = quoteArmorRepair(repairAffinity, prices, armorRepairPoints);
            if (repairConfirmed) {
                repairIfPaid(prices, armorRepairPoints, true, false, kCannotPayMessage);
            }
            break;
        case kHullChoice:
            hullRepairPoints = repairFigure(player.HPoints, player.MHPoints).points;
            repairConfirmed = quoteHullRepair(repairAffinity, prices, hullRepairPoints);
            if (repairConfirmed) {
                repairIfPaid(prices, hullRepairPoints, false, true, kCannotPayMessage);
            }
            break;
        case kBothChoice:
            armorRepairPoints = repairFigure(player.APoints, player.MAPoints).points;
            hullRepairPoints = repairFigure(player.HPoints, player.MHPoints).points;
            repairConfirmed = quoteFullRepair(repairAffinity, prices, armorRepairPoints, hullRepairPoints);
            if (repairConfirmed) {
                totalRepairPoints = armorRepairPoints + hullRepairPoints;
                repairIfPaid(prices, totalRepairPoints, true, true, kCannotPayBothMessage);
            }
            break;
        case kSpreadSystemChoice:
            runWeaponSpreadEditor(player);
            break;
        default:
            break;
    }
}
