/*
 * Sells weapons, equipment, resources, ores and ships out of the player's hold or the station's
 * storage. A loop asks for the kind of item, then the place; a list of that place gives a 0-based
 * position, and `completeSale` turns it into an offer, a question, a payment and a removal. The
 * category in `GameWorld` has to be set before the lists are shown, since it decides which entries
 * they take. `serviceChoice` is reused for the kind, the place and the answer, so its value holds
 * just until the next question.
 */
#include "station/selling.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "model/list_entries.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/item_lists.h"
#include "station/prices.h"
#include "station/station_menus.h"

namespace {

constexpr int kItemKindMessage = 2035;
constexpr int kItemLocationMessage = 2037;
constexpr int kNotAShipMessage = 2038;
constexpr int kSaleFirstPartMessage = 2040;
constexpr int kSaleSecondPartMessage = 2041;
constexpr int kSaleLastPartMessage = 2042;
constexpr int kSaleCanceledMessage = 2043;
constexpr int kSaleProcessingMessage = 2044;

// The confirmation's label of each resource, in the order of `kResources`; Platinum and Nuclear
// Waste are never paid.
constexpr std::string_view kPaidLabels[kResourceCount] = {
    "Xarn: ", "Rubies: ", "Diamonds: ", "Draconic: ", "Lithium: ", "", "Uranium: ", "Plutonium: ", "",
};

// One sale list: the entries it shows and sells, the name it gives them, and the entries of the
// other kind it refuses with a line of its own.
struct SaleList {
    // Tested before `otherKind`, so an entry that both would accept is sold rather than refused.
    std::function<bool(const StoredItem&)> sells;
    std::function<std::string(const StoredItem&)> nameOf;
    std::function<bool(const StoredItem&)> otherKind;  // none: such a number is simply not offered
    std::string otherKindLine;
    std::string emptyLine;  // ends the sale when nothing is listed; none: 0 is the way back
};

// Numbers come from the position in the whole list, not from a count of what is shown, so gaps are
// normal. With a weapon, a ship and an ore in the hold, the non-ship list shows 1 and 3; typing 3
// gives position 2, while typing 2 prints the line for the other kind and asks again. -1 means
// nothing was chosen.
int chooseFromSaleList(const std::vector<StoredItem>& entries, const SaleList& list) {
    MenuState& state = stationMenuState();
    std::ostream& out = platform::out();
    int position = -1;
    while (true) {
        printMessage(kChooseOptionMessage);
        bool anyListed = false;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (list.sells(entries[k])) {
                out << k + 1 << ") " << list.nameOf(entries[k]) << '\n';
                anyListed = true;
            }
        }
        // A list without an `emptyLine` goes on to the prompt even when it shows nothing, and 0
        // then ends it.
        if (!anyListed && !list.emptyLine.empty()) {
            out << list.emptyLine << '\n';
            break;
        }
        out << ">";
        const std::optional<int> number = readStationNumber(state, 2);
        // Input that gave no number does not equal 0, so it goes on to the invalid-option message
        // instead of canceling.
        if (number == 0) {
            break;
        }
        const StoredItem* entry = number ? entryNumbered(entries, *number) : nullptr;
        if (entry && list.sells(*entry)) {
            position = *number - 1;
            break;
        }
        if (entry && list.otherKind && list.otherKind(*entry)) {
            out << list.otherKindLine << '\n';
            pauseAndClearScreen(true);
        } else {
            printInvalidOption();
        }
    }
    pauseAndClearScreen(true);
    return position;
}

std::string listedName(const StoredItem& entry) {
    return itemName(entry.IID, entry.IType);
}

bool holdsShip(const StoredItem& entry) {
    return entry.isShip || entry.IType == "Ship";
}

// What a sale of `count` units pays, with the item's name; nothing for a type no sale knows or an
// item without its data row.
struct SaleOffer {
    std::string name;
    SaleValue value;
    float exactXarn = 0.0f;  // a resource's or ore's pay before truncation, as its sale line shows it
};

// Reads the item's row through the shared game data and keeps its name and value in the offer. The
// order matters in each branch: the query fills the rows that the getters and `front()` read, and
// `foundRow()` must be true before either is used.
std::optional<SaleOffer> saleOffer(int count, int id, const std::string& type) {
    if (id <= 0) {
        return std::nullopt;
    }
    GameData& data = worldGameData();
    if (type == "Weapon") {
        data.queryTable(id, "Weapon_Data", kSelectFromMode);
        if (data.foundRow()) {
            return SaleOffer{data.getWeaponName(), weaponSaleValue(data.weaponDataRows.front(), count)};
        }
    } else if (type == "PShield" || type == "PDefense") {
        data.queryTable(id, "Equipment_Data", kSelectFromMode);
        if (data.foundRow()) {
            return SaleOffer{data.getEquipmentName(),
                             equipmentSaleValue(data.equipmentDataRows.front(), count)};
        }
    } else if (type == "Ship") {
        data.queryTable(id, "Ship_Data", kSelectFromMode);
        if (data.foundRow()) {
            return SaleOffer{data.getShipName(), shipSaleValue(data.shipDataRows.front(), count)};
        }
    } else if (type == "Resource" || type == "Ore") {
        data.queryTable(id, type, kSelectFromMode);
        if (data.foundRow()) {
            const bool resource = type == "Resource";
            const int cost = resource ? data.getResourceCostPerItem() : data.getOreCostPerItem();
            // Kept as a fraction for the closing line: 3 units at a base cost of 10 give 10 * 0.25
            // * 3 = 7.5.
            return SaleOffer{resource ? data.getResourceName() : data.getOreName(),
                             costPerItemSaleValue(cost, count),
                             static_cast<float>(cost) * 0.25f * static_cast<float>(count)};
        }
    }
    return std::nullopt;
}

// The place menu and the list of that place, then the sale of the chosen entry.
void sellFrom(GameWorld& world, Station& station, bool isShip) {
    world.serviceChoice = chooseItemLocation();
    if (world.serviceChoice == 1) {
        const int position = chooseCargoItemToSell(g_player.cargoHold, world.itemCategory);
        if (position >= 0) {
            world.completeSale(station, true, false, isShip, position);
        }
    } else if (world.serviceChoice == 2) {
        const int position = chooseStationItemToSell(station.storage, world.itemCategory);
        if (position >= 0) {
            world.completeSale(station, false, true, isShip, position);
        }
    }
}

}  // namespace

int chooseBuyOrSell() {
    printMessage(kChooseOptionMessage);
    printMessage(kCancelLineMessage);
    platform::out() << "1) Buy\n2) Sell\n>";
    const int choice = readMenuChoice(stationMenuState(), 0, 2, 0, 2);
    pauseAndClearScreen(true);
    return choice;
}

int chooseItemKind() {
    printMessage(kChooseOptionMessage);
    printMessage(kItemKindMessage);
    platform::out() << '\n';
    printMessage(kCancelLineMessage);
    platform::out() << '\n' << "1) Weapons, equipment, or resources\n2) Ship\n>";
    const int choice = readMenuChoice(stationMenuState(), 0, 2, 0, 2);
    pauseAndClearScreen(true);
    return choice;
}

int chooseItemLocation() {
    printMessage(kItemLocationMessage);
    printMessage(kCancelLineMessage);
    platform::out() << '\n' << "1) Ship\n2) Station\n>";
    const int choice = readMenuChoice(stationMenuState(), 0, 2, 0, 2);
    pauseAndClearScreen(true);
    return choice;
}

int chooseCargoItemToSell(const std::vector<StoredItem>& cargoHold, const std::string& category) {
    if (category == "Ship") {
        // The test for the other kind answers true for anything, because ships have been picked
        // out before it is asked; whatever is left is no ship and gets the message.
        return chooseFromSaleList(cargoHold,
                                  {[](const StoredItem& entry) { return entry.IType == "Ship"; },
                                   [](const StoredItem& entry) { return itemName(entry.IID, "Ship"); },
                                   [](const StoredItem&) { return true; }, fetchMessage(kNotAShipMessage),
                                   "There are no ships in your cargohold.  Ending sell proceedures."});
    }
    return chooseFromSaleList(
        cargoHold,
        {isListedItem, listedName, holdsShip,
         "You have chosen a ship, please pick a non-ship item or change the item class you are selling.",
         "There is nothing in your cargohold that this emporium buys.  Ending sell procedures."});
}

int chooseStationItemToSell(const std::vector<StoredItem>& storage, const std::string& category) {
    // In the storage the `isShip` flag picks the ships and their names come from the stored
    // statistics, where the hold goes by the type text and looks the name up by id. Neither list
    // here has a line for the other kind, so such a number gets the invalid-option message.
    if (category == "Ship") {
        return chooseFromSaleList(
            storage, {[](const StoredItem& entry) { return entry.isShip; },
                      [](const StoredItem& entry) { return entry.stats.Name; }, nullptr, "",
                      "There are no ships in your station inventory.  Ending sell proceedures."});
    }
    return chooseFromSaleList(storage, {isListedItem, listedName, nullptr, "", ""});
}

namespace {

// The question of a sale whose offer is known.
bool confirmSaleOffer(int count, const SaleOffer& offer) {
    std::ostream& out = platform::out();
    out << fetchMessage(kSaleFirstPartMessage) << count << fetchMessage(kSaleSecondPartMessage) << offer.name
        << fetchMessage(kSaleLastPartMessage) << "\n\n"
        << "You will get:\n";
    // `paid` picks the lines and their order; the amounts and the labels are both indexed by the
    // resource's number, so the label table has to follow the order of the enum.
    for (Resource resource : offer.value.paid) {
        const std::size_t r = static_cast<std::size_t>(resource);
        out << kPaidLabels[r] << offer.value.amounts[r] << '\n';
    }
    out << '\n';
    return readConfirmationAndClear();
}

}  // namespace

// The lookup and the question without a sale. `completeSale` makes the same two calls itself,
// because it needs the offer again for the payment.
bool confirmSale(int count, int id, const std::string& type) {
    const std::optional<SaleOffer> offer = saleOffer(count, id, type);
    return offer && confirmSaleOffer(count, *offer);
}

void GameWorld::runSellMenu(Station& station) {
    sellMenuOpen = true;
    // `sellMenuOpen` controls the loop because the steps of a sale overwrite `serviceChoice`. A
    // finished or canceled sale therefore returns to the question of the kind, and 0 there ends
    // the menu.
    while (sellMenuOpen) {
        serviceChoice = chooseItemKind();
        if (serviceChoice == 1) {
            itemCategory = "Not Ship";
            sellNonShipItem(station);
        } else if (serviceChoice == 2) {
            itemCategory = "Ship";
            sellShip(station);
        } else {
            sellMenuOpen = false;
        }
    }
}

void GameWorld::sellNonShipItem(Station& station) {
    sellFrom(*this, station, false);
}

void GameWorld::sellShip(Station& station) {
    sellFrom(*this, station, true);
}

// Sells from the entry at `position`, an index into the full list. The hold wins if both place
// flags are set; with neither, or with a position that finds no entry, nothing happens.
void GameWorld::completeSale(Station& station, bool fromCargo, bool fromStation, bool isShip, int position) {
    const std::vector<StoredItem>* entries = fromCargo     ? &g_player.cargoHold
                                             : fromStation ? &station.storage
                                                           : nullptr;
    const StoredItem* entry = entries ? entryAt(*entries, position) : nullptr;
    if (!entry) {
        return;
    }
    const StoredItem sold = *entry;
    // A ship is priced by its own Ship_Data id, whatever its entry's type text says.
    const std::string type = isShip ? std::string("Ship") : sold.IType;
    // A ship goes with the whole amount of its entry. For other items the count is asked from 2
    // units up; below that it is 1.
    if (isShip) {
        itemCount = sold.IAmount;
    } else {
        itemCount = sold.IAmount < 2 ? 1 : chooseStackCount(sold.IAmount, stationMenuState());
    }
    // One look at the item's row serves the question and the payment.
    const std::optional<SaleOffer> offer = saleOffer(itemCount, sold.IID, type);
    // The question is skipped when there is no offer, and the choice becomes 0 just as for a no.
    // Getting past the check below thus guarantees an offer, which the payment relies on when it
    // reads `offer`.
    serviceChoice = offer && confirmSaleOffer(itemCount, *offer);
    if (serviceChoice == 0) {
        printMessage(kSaleCanceledMessage);
        return;
    }
    if (!isShip) {
        printMessage(kSaleProcessingMessage);
    }
    payOut(g_player, offer->value.amounts);
    // The place flag must name the list that `position` came from; the same index in the other
    // list would be a different entry.
    if (fromCargo) {
        g_player.adjustCargoAmount(position, itemCount, false, "sub", "");
    } else {
        station.removeStoredUnits(position, itemCount);
    }
    std::ostream& out = platform::out();
    if (isShip) {
        out << "Sale of " << offer->name << " completed.";
    } else if (type == "Resource" || type == "Ore") {
        out << "Sale of " << itemCount << " units of " << offer->name << " for " << offer->exactXarn
            << " Xarn completed.";
    } else {
        out << "Sale of " << itemCount << " units of " << offer->name << " completed.";
    }
    out << '\n';
    pauseAndClearScreen(true);
}
