/*
 * Prints the contract terms, lists each clone grade that has a data row, and reads one number from
 * the player. The list and the number reader share the station's MenuState, whose `index` doubles
 * as the loop counter. Only the return entry clears `index` and `looping` in that shared state.
 */
#include "station/clone_facility.h"

#include <ostream>

#include "data/game_data.h"
#include "data/message_catalogue.h"
#include "model/globals.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/station_menus.h"

namespace {

// One past the last grade, 204, so the menu accepts the unbroken range 201 to 204.
constexpr int kReturnToStationMenu = kLastCloneId + 1;

void printTerms() {
    platform::out()
        << "Welcome to the Clone procurement facility on this station.  Please note that due to interstellar "
           "law set down by the Federation of Intergalactic Empires that the purchase of a clone represents "
           "a "
           "legally binding contract.\n"
        << "This contract holds you, or your kin if a clone dies with no replacement, personally "
           "responsibile "
           "for all damages a clone may incure and that the manufacturer of your clone(s) may not be held "
           "accountable for their actions.\n"
        << "In the event of the death of a clone you hereby agree that any charges including murder, theft, "
           "assault, or espionage will be transfered to your next of kin who will pay the fines or serve the "
           "sentence of any crimes comitted by your clone.\n"
        << "\n\n"
        << "Please also be aware that the Talirath requires a 25% Xarn tax on each clone sale to cover the "
           "costs of illegal clone usage.  This tax will be automatically added into the cost report for "
           "your item(s).\n"
        << "\n\n";
}

}  // namespace

int chooseCloneToBuy() {
    printTerms();
    printMessage(kChooseOptionMessage);
    MenuState& state = stationMenuState();
    GameData& data = worldGameData();
    // A grade the data tables lack gets no line, as in the emporium's catalogues.
    for (state.index = kFirstCloneId; state.index <= kLastCloneId; ++state.index) {
        // `foundRow` and the name getter read the result of the latest query, so each grade needs
        // its own query first.
        data.queryTable(state.index, "Equipment_Data", kSelectFromMode);
        if (data.foundRow()) {
            platform::out() << state.index << ") " << data.getEquipmentName() << '\n';
        }
    }
    platform::out() << kReturnToStationMenu << ") Return to station menu\n> ";
    // A rejected number comes back as the fallback 0. That is not 204, so it skips the block below
    // and the station's `looping` flag is not cleared here.
    const int choice = readMenuChoice(state, kFirstCloneId, kReturnToStationMenu, 0, 2);
    if (choice == kReturnToStationMenu) {
        state.index = 0;
        state.looping = false;
        return 0;
    }
    return choice;
}
