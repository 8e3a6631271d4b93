#include "station/selling.h"

#include <ostream>

#include "data/message_catalogue.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/station_menus.h"

namespace {

constexpr int kItemKindMessage = 2035;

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
