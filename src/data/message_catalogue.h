// The game's numbered texts: notices, replies and dialogue lines kept in the data database's
// Msg_Data table, fetched by number wherever they are printed.
#pragma once

#include <string>

#include "data/game_data.h"

// The text of message `id`; "" (and a log report) when the catalogue lacks it.
std::string fetchMessage(int id);

// Prints message `id` on its own line.
void printMessage(int id);

// The GameData of the menus, the screens and the message catalogue.
GameData& menuGameData();
// Empties it, as at start-up.
void resetMessageCatalogue();
