/*
 * Runs the sandbox set-up first, then installs the databases in its work folder.
 */
#include "shell_fixture.h"

#include "shell/reset.h"
#include "support/game_process.h"

void ShellTest::SetUp() {
    SandboxTest::SetUp();
    installDatabases(workFolder(), false);
}

void ShellTest::resetModuleState() {
    resetShell();
}
