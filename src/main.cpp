// Helix Bastion: a single-player, turn-based space adventure in a text console.

#include "game/game_loop.h"

int main() {
    return runGame();
}
