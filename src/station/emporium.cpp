#include "station/emporium.h"

#include <array>
#include <optional>
#include <ostream>
#include <string_view>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/emporium_catalogues.h"
#include "station/item_card.h"
#include "station/station_menus.h"

namespace {

constexpr int kInvalidClassMessage = 2025;
constexpr int kClassWarningMessage = 2026;
constexpr int kChooseClassMessage = 2027;

enum MarketCategory : int { kWeapons = 1, kShips = 2, kModules = 3, kBackToStation = 4 };
enum WeaponClass : int {
    kLasers = 1,
    kMissiles = 2,
    kBombs = 3,
    kHeavyWeapons = 4,
    kRailguns = 5,
    kBackToMarket = 6
};

const char* const kNoWeaponsOfThisType = "We currently do not have any weapons of this type.";
const char* const kNoItemsOfThisType = "We currently do not have any items of this type.";

// Each class a pilot is warned about choosing above, by the class text of the pilot's ship. The
// filter writes the fourth class as one word, so a "Battle Cruiser" pilot is never warned.
struct OwnClass {
    // Compared exactly with the pilot's ship class, spaces and capitals included.
    std::string_view shipClass;
    // Uses the class menu's own numbering so that the two compare directly: a Cruiser pilot has 3,
    // so 4, 5, 6, 8 and 9 draw the warning.
    int classNumber;
};
constexpr std::array<OwnClass, 7> kOwnClasses = {{
    {"Frigate", 1},
    {"Destroyer", 2},
    {"Cruiser", 3},
    {"Battlecruiser", 4},
    {"Battleship", 5},
    {"Mothership", 6},
    {"Mining Barge", kMiningBargeClass},
}};

// Accepts 1 to 6 and 8 to 10; 7 is the gap in the menu's numbering.
bool isClassNumber(int number) {
    return number >= 1 && number <= kBackToStationMenu && number != 7;
}

// The class menu's lines and number; message 2025 and 10 for a number it does not offer.
int readShipClass() {
    printMessage(kChooseClassMessage);
    platform::out()
        << '\n'
        << "1) Frigate\n2) Destroyer\n3) Cruiser\n4) Battle Cruiser\n5) Battleship\n6) Mothership\n"
           "8) Titan\n9) Mining Barge\n10) Back to station menu\n>";
    MenuState& state = stationMenuState();
    const std::optional<int> number = readStationNumber(state, 1);
    if (!number || !isClassNumber(*number)) {
        printMessage(kInvalidClassMessage);
        // Replaces whatever the reader left in the shared state, so failed input and a number such
        // as 7 both count as going back, and neither repeats the prompt.
        state.choice = kBackToStationMenu;
    }
    return state.choice;
}

// The card of the item the scratch names and, when the player buys it, the purchase.
void offerSelectedItem(GameWorld& world, Station& station) {
    // The card finds the row and the price by the selected id and category, so both must be
    // current here. The answer is kept in the world before it is acted on.
    world.purchaseConfirmed = showItemAndConfirmPurchase(world.selectedItemId, g_player, station,
                                                         world.itemCategory, world.itemSubCategory);
    if (world.purchaseConfirmed) {
        world.completePurchase(station);
    }
}

// A module is the equipment row of the id the weapon catalogue gave, and most of those ids have
// none: that module is simply not in stock, which is no fault of the data file.
bool isModuleStocked(int itemId) {
    return worldGameData().queryRowIfPresent(itemId, "Equipment_Data");
}

void printNoWeaponsOfThisType() {
    platform::out() << kNoWeaponsOfThisType << '\n';
}

// The weapons path and the modules path: the weapon class menu until its "6) Back", each class
// leading to its catalogue and the card of the chosen id. The modules are listed by the weapon of
// the same id but sold as the equipment row; heavy weapons and railguns are not stocked.
void runWeaponClassPath(GameWorld& world, Station& station, bool modules) {
    world.itemCategory = modules ? "Equipment" : "Weapon";
    world.buyPathOpen = true;
    while (world.buyPathOpen) {
        world.serviceChoice = chooseWeaponClass();
        const int filter = world.shipClassFilter;
        switch (world.serviceChoice) {
            case kMissiles:
                if (modules) {
                    platform::out() << kNoItemsOfThisType << '\n';
                    world.selectedItemId = 0;
                    break;
                }
                [[fallthrough]];
            case kLasers:
            case kBombs:
                world.selectedItemId = world.serviceChoice == kLasers  ? chooseLaserFromCatalogue(filter)
                                       : world.serviceChoice == kBombs ? chooseBombFromCatalogue(filter)
                                                                       : chooseMissileFromCatalogue(filter);
                if (world.selectedItemId == 0) {
                    break;
                }
                world.itemSubCategory = !modules                         ? world.getWeaponKeyword()
                                        : world.serviceChoice == kLasers ? "Item"
                                                                         : "PEquip";
                if (modules && !isModuleStocked(world.selectedItemId)) {
                    platform::out() << kNoItemsOfThisType << '\n';
                } else {
                    offerSelectedItem(world, station);
                }
                break;
            case kHeavyWeapons:
                // The modules menu answers heavy weapons with its class menu again.
                if (!modules) {
                    printNoWeaponsOfThisType();
                    world.selectedItemId = 0;
                }
                break;
            case kRailguns:
                printNoWeaponsOfThisType();
                world.selectedItemId = 0;
                break;
            default:
                world.buyPathOpen = false;
                break;
        }
    }
}

}  // namespace

int chooseMarketCategory() {
    printMessage(kChooseOptionMessage);
    platform::out() << "1) Weapons\n2) Ships\n3) Modules\n4) Back to station menu\n>";
    // A number outside 1 to 4 falls back to weapons.
    const int choice = readMenuChoice(stationMenuState(), kWeapons, kBackToStation, kWeapons, 1);
    pauseAndClearScreen(true);
    return choice;
}

bool classChoiceDrawsWarning(const std::string& playerShipClass, int choice) {
    for (const OwnClass& own : kOwnClasses) {
        // The first match decides. A Destroyer pilot, class 2, is warned about 3 but not about 1
        // or 2.
        if (own.shipClass == playerShipClass) {
            // A barge pilot is warned about every combat class; the others about the classes above.
            return own.classNumber == kMiningBargeClass ? choice != kMiningBargeClass
                                                        : choice > own.classNumber;
        }
    }
    // A class text that is not in the table, such as "Titan", draws no warning.
    return false;
}

int chooseShipClassFilter(const std::string& playerShipClass) {
    MenuState& state = stationMenuState();
    state.looping = true;
    while (state.looping) {
        const int choice = readShipClass();
        // Going back is tested first: 10 is above every class number in the table and would
        // otherwise ask for a confirmation.
        if (choice == kBackToStationMenu || !classChoiceDrawsWarning(playerShipClass, choice)) {
            state.looping = false;
            continue;
        }
        platform::out() << fetchMessage(kClassWarningMessage) << " (Y/y)es or (N/n)o" << '\n' << ">";
        // A yes keeps the class and ends the loop; a no shows the class menu again.
        state.looping = !readYesNo(state);
    }
    pauseAndClearScreen(true);
    // Relies on the shared state still holding the class number after the yes-or-no answer was
    // read through it.
    return state.choice;
}

int chooseShipClass() {
    const int choice = readShipClass();
    pauseAndClearScreen(true);
    return choice;
}

int chooseWeaponClass() {
    printMessage(kChooseOptionMessage);
    platform::out()
        << "1) Lasers\n2) Missiles\n3) Bombs\n4) Heavy Weapons\n5) Railguns\n6) Back to market menu\n>";
    // A number outside 1 to 6 falls back to lasers, so it opens the laser catalogue.
    return readMenuChoice(stationMenuState(), kLasers, kBackToMarket, kLasers, 1);
}

// Both ends of each range belong to it: 101 is still a missile and 102 already a bomb. Ids between
// the ranges, such as 126 to 900, give the empty keyword.
std::string weaponKeywordOf(int weaponId) {
    if (weaponId >= 1 && weaponId <= 30) {
        return "laser";
    }
    if (weaponId >= 31 && weaponId <= 101) {
        return "missile";
    }
    if (weaponId >= 102 && weaponId <= 125) {
        return "bomb";
    }
    if (weaponId >= 901 && weaponId <= 903) {
        return "mining laser";
    }
    return "";
}

std::string GameWorld::getWeaponKeyword() const {
    // Reads the id selected at the moment of the call, so a new selection has to be stored first.
    return weaponKeywordOf(selectedItemId);
}

void GameWorld::runEmporiumBuyMenu(Station& station) {
    buyMenuOpen = true;
    while (buyMenuOpen) {
        serviceChoice = chooseMarketCategory();
        // Ships are left out because `buyShips` asks for the class itself, without the warning.
        if (serviceChoice == kWeapons || serviceChoice == kModules) {
            // Kept in the world because the weapon class path reads the filter from there for its
            // catalogues.
            shipClassFilter = chooseShipClassFilter(g_player.getClass());
            if (shipClassFilter == kBackToStationMenu) {
                buyMenuOpen = false;
                // Goes straight to the loop test, so no buying path opens with 10 as its filter.
                continue;
            }
        }
        switch (serviceChoice) {
            case kWeapons:
                buyWeapons(station);
                break;
            case kShips:
                buyShips(station);
                break;
            case kModules:
                buyModules(station);
                break;
            default:
                buyMenuOpen = false;
                break;
        }
    }
}

void GameWorld::buyWeapons(Station& station) {
    runWeaponClassPath(*this, station, false);
}

void GameWorld::buyShips(Station& station) {
    itemCategory = "Ship";
    buyPathOpen = true;
    while (buyPathOpen) {
        const int shipClass = chooseShipClass();
        if (shipClass == kBackToStationMenu) {
            // Back to the station menu, past the buy category menu.
            buyPathOpen = false;
            // Clearing both flags is what ends the outer loop too; with `buyPathOpen` alone
            // cleared, the market categories would appear again.
            buyMenuOpen = false;
            continue;
        }
        selectedItemId = chooseShipFromCatalogue(shipClass);
        // Leaving the catalogue closes just this loop and leads to the market categories. After a
        // card has been shown, bought or not, the ship class menu returns instead.
        if (selectedItemId == 0) {
            buyPathOpen = false;
            continue;
        }
        // Removes the keyword or tag that an earlier weapon, module or clone left behind.
        itemSubCategory.clear();
        offerSelectedItem(*this, station);
    }
}

void GameWorld::buyModules(Station& station) {
    runWeaponClassPath(*this, station, true);
}

// The id is not checked here; if the data has no such item, the card refuses the sale.
void GameWorld::buyClone(Station& station, int cloneId) {
    selectedItemId = cloneId;
    itemCategory = "Equipment";
    itemSubCategory = "Clone";
    offerSelectedItem(*this, station);
}
