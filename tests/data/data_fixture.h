// Helpers of the data layer tests: small data databases written into the working directory, the
// log read back as reports, and a test base that runs every case in a fresh directory with the
// console captured and the layer's globals at their start-up state.
#pragma once

#include "support/fixture_database.h"
#include "support/logged_reports.h"
#include "support/sandbox_test.h"

class DataLayerTest : public SandboxTest {
  protected:
    void resetModuleState() override;
};
