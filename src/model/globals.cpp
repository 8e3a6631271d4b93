#include "model/globals.h"

#include "data/game_data.h"

// Built in this order: the world first, then the player, then the battle opponent.
GameWorld g_world;
Player g_player;
Enemy g_enemy;

namespace {

GameData worldData;

}  // namespace

GameData& worldGameData() {
    return worldData;
}

void resetGlobalObjects() {
    g_world = GameWorld();
    g_player = Player();
    g_enemy = Enemy();
    worldData = GameData();
}
