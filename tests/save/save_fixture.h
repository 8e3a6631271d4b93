// Shared set-up of the saved games tests: every case runs in a fresh directory holding a copy of
// the built data file (the loader reads weapons and equipment from it), with scripted input, the
// console captured and the saved games, records and data layer at their start-up state.
#pragma once

#include <string>
#include <vector>

#include "support/fixture_database.h"
#include "support/logged_reports.h"
#include "support/sandbox_test.h"

class SaveTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // The rows of a query on "hbSave.sqlite", each value as text.
    static std::vector<std::vector<std::string>> saveFileRows(const std::string& sql);
    // The first value of the query's first row ("" when it gives none).
    static std::string saveFileValue(const std::string& sql);
    static void runOnSaveFile(const std::string& sql);
};
