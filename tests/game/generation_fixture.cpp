/*
 * Installs the databases once the base has set up, and resets game state.
 */
#include "generation_fixture.h"

#include "game/game_loop.h"
#include "support/game_process.h"

void GenerationTest::SetUp() {
    SandboxTest::SetUp();
    installDatabases(workFolder(), false);
}

void GenerationTest::resetModuleState() {
    resetGameState();
}
