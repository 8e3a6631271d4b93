// Shared set-up of the shell tests: every case runs in a fresh directory holding a copy of the
// built data file (which a case may change with SQL), with scripted input, the console captured
// and the shell's state, the records and the data layer as at start-up.
#pragma once

#include "support/fixture_database.h"
#include "support/sandbox_test.h"

class ShellTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;
};
