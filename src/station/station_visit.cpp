/*
 * Runs a visit to a station: it prints the station menu, passes each choice to the matching
 * service and returns to the menu until the player departs. GameWorld::visitStation first records
 * the station's position in currentStationIndex, which the storing service and leaveStation rely
 * on later. Choices travel through serviceChoice, which some services overwrite with the answer to
 * their own question. Departure prints the farewell, writes a copied station back to the known
 * list and ends the loop.
 */
#include "station/station_visit.h"

#include <cstddef>
#include <ostream>

#include "data/message_catalogue.h"
#include "model/game_world.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/clone_facility.h"
#include "station/selling.h"
#include "station/ship_fitting.h"
#include "station/station_menus.h"

namespace {

constexpr int kDepartingMessage = 14;
constexpr int kFarewellMessage = 15;

// The values must match the numbers in the menu text of showStationMenu, and kRepairDocks and
// kDepart must stay the lowest and highest, as they bound its range check.
enum StationMenuChoice : int {
    kRepairDocks = 1,
    kEmporium = 2,
    kBar = 3,
    kBountyOffice = 4,
    kFieldOffice = 5,
    kCloneFacility = 6,
    kCasino = 7,
    kStoreItem = 8,
    kRetrieveItem = 9,
    kShipFitting = 10,
    kStorageListing = 11,
    kDepart = 12,
};

// The visited station's position among the known stations: its own position when it is one of
// them (whatever its ID says, which a loaded game need not keep in step), else its ID - 1.
int knownStationPosition(const std::vector<Station>& stations, const Station& station) {
    for (std::size_t k = 0; k < stations.size(); ++k) {
        // Addresses are compared, not contents, so a copy of a known station does not match even
        // when its fields are equal.
        if (&stations[k] == &station) {
            return static_cast<int>(k);
        }
    }
    // A copy with ID 3 gives position 2, and an ID of 0 or less gives 0. The result is not
    // compared with the size of the list here, so leaveStation checks it before indexing.
    return station.ID > 0 ? station.ID - 1 : 0;
}

}  // namespace

int showStationMenu(const Station& station) {
    const bool hostile = station.isJuslorthOrSluikan();
    std::ostream& out = platform::out();
    out << "Welcome to " << station.Name << " Station." << '\n';
    printMessage(kChooseOptionMessage);
    out << "1) Repair Docks\n"
        << "2) Station Emporium\n"
        << "3) Bar\n"
        << "4) Bounty Office\n";
    // The numbers of the other entries stay fixed when 5 is hidden, so the same switch serves both
    // kinds of station.
    if (!hostile) {
        out << "5) Earth Alliance Field Office\n";
    }
    out << "6) E-Med Facility\n"
        << "7) Casino\n"
        << "8) Store an item\n"
        << "9) Get an item from storage\n"
        << "10) Ship Fitting\n"
        << "11) Check Station Storage\n"
        << "12) Depart\n"
        << "\n>";
    MenuState& state = stationMenuState();
    const std::optional<int> number = readStationNumber(state, 2);
    // The record still holds the refused number at this point. Typing 13 prints the invalid-option
    // text and then opens the repair docks, because the choice is replaced by 1 rather than asked
    // for again.
    if (!number || *number < kRepairDocks || *number > kDepart) {
        printInvalidOption();
        out << '\n';
        state.choice = kRepairDocks;
    } else if (hostile && *number == kFieldOffice) {
        out << "This station is currently enemies with the Earth Alliance.  Defaulting to the first menu "
               "option..."
            << '\n';
        state.choice = kRepairDocks;
    }
    pauseAndClearScreen(true);
    return state.choice;
}

void visitBar() {
    printMessage(kNothingMoreMessage);
}

// Needs departed to be false on entry, otherwise the menu is never shown. Services may change
// serviceChoice freely, since the next pass reads it just once, for the blank line, before the
// menu sets it again.
void GameWorld::visitStation(Station& station) {
    currentStationIndex = knownStationPosition(stations, station);
    while (!departed) {
        // A nonzero value left from earlier puts a blank line before the menu; after a service
        // that ended with 0, such as a cancelled clone purchase, the line is left out.
        if (serviceChoice != 0) {
            platform::out() << '\n';
        }
        serviceChoice = showStationMenu(station);
        switch (serviceChoice) {
            case kRepairDocks:
                runRepairDocks(station);
                break;
            case kEmporium:
                // The menu choice is replaced by the buy-or-sell answer; a value other than 1 or 2
                // leads straight back to the station menu.
                serviceChoice = chooseBuyOrSell();
                if (serviceChoice == 1) {
                    runEmporiumBuyMenu(station);
                } else if (serviceChoice == 2) {
                    runSellMenu(station);
                }
                break;
            case kBar:
                visitBar();
                break;
            case kBountyOffice:
                runBountyOffice();
                break;
            case kFieldOffice:
                runFieldOffice();
                break;
            case kCloneFacility:
                serviceChoice = chooseCloneToBuy();
                // 0 means no clone was chosen, so buyClone is called only with a real choice.
                if (serviceChoice != 0) {
                    buyClone(station, serviceChoice);
                }
                break;
            case kCasino:
                // The casino has no game: only the text.
                printMessage(kNothingMoreMessage);
                break;
            case kStoreItem:
                storeItem(station, false);
                break;
            case kRetrieveItem:
                retrieveStoredItems(station);
                break;
            case kShipFitting:
                runFittingSystem(station);
                break;
            case kStorageListing:
                showStorageContents(station);
                break;
            case kDepart:
                leaveStation(station);
                departed = true;
                break;
        }
    }
    // Cleared for the next visit, whose loop would otherwise end before its first menu.
    departed = false;
}

// Depends on currentStationIndex as visitStation set it. If the station is a copy with ID 3, its
// changed state is written to stations[2].
void GameWorld::leaveStation(const Station& station) {
    platform::out() << fetchMessage(kDepartingMessage) << station.Name << ".  "
                    << fetchMessage(kFarewellMessage) << '\n';
    // The visited station normally is the known entry itself; a copy is written back to its entry.
    const bool known = currentStationIndex >= 0 && currentStationIndex < static_cast<int>(stations.size());
    // The range test must come first, because the address comparison already indexes the list.
    // When both addresses are equal, the known entry has been changed directly and there is
    // nothing to copy.
    if (known && &stations[static_cast<std::size_t>(currentStationIndex)] != &station) {
        stations[static_cast<std::size_t>(currentStationIndex)].assign(station);
    }
}
