#include "station/selling.h"

#include <ostream>

#include "data/message_catalogue.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "station/station_menus.h"

int chooseBuyOrSell() {
    printMessage(kChooseOptionMessage);
    printMessage(kCancelLineMessage);
    platform::out() << "1) Buy\n2) Sell\n>";
    const int choice = readMenuChoice(stationMenuState(), 0, 2, 0, 2);
    pauseAndClearScreen(true);
    return choice;
}
