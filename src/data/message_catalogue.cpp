#include "data/message_catalogue.h"

GameData& menuGameData() {
    static GameData instance;
    return instance;
}

std::string fetchMessage(int id) {
    GameData& catalogue = menuGameData();
    catalogue.queryTable(id, "Msg_Data", kSelectFromMode);
    return catalogue.getMessageText();
}
