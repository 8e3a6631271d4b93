// Shared set-up of the new-game, universe and play tests: every case runs in a fresh directory
// holding a copy of the built data file (which a case may change with SQL), with scripted input,
// the console captured, the dice at their start-up state and every static-data cache, menu
// record, the player and the world as they are when the game starts.
#pragma once

#include <string>

#include "support/fixture_database.h"
#include "support/sandbox_test.h"

class GenerationTest : public SandboxTest {
  protected:
    void SetUp() override;
    void resetModuleState() override;

    // Replaces the rows of `table` with `values`, the text of an SQL VALUES list.
    static void replaceRows(const std::string& table, const std::string& values) {
        replaceDataRows(table, values);
    }
};
