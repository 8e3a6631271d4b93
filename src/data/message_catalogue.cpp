/*
 * Serves numbered texts through one GameData shared with the menus and screens.
 */
#include "data/message_catalogue.h"

#include <ostream>

#include "platform/console.h"

GameData& menuGameData() {
    static GameData instance;
    return instance;
}

void resetMessageCatalogue() {
    // Assigning a fresh value keeps the object itself, so references already handed out stay
    // valid.
    menuGameData() = GameData();
}

std::string fetchMessage(int id) {
    GameData& catalogue = menuGameData();
    catalogue.queryTable(id, "Msg_Data", kSelectFromMode);
    return catalogue.getMessageText();
}

void printMessage(int id) {
    platform::out() << fetchMessage(id) << '\n';
}
