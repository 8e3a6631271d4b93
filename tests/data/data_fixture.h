// Helpers of the data layer tests: small data databases written into the working directory, the
// log read back as reports, and a test base that runs every case in a fresh directory with the
// console captured and the layer's globals at their start-up state.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/fixture_database.h"
#include "support/sandbox_test.h"

// One report of "./HB_Log.txt" as the player would read it.
struct LoggedReport {
    std::string code;         // "SQL Code 8"
    std::string description;  // "No row queried"
    int line = 0;             // the line after "Line: "

    bool operator==(const LoggedReport&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LoggedReport& report);

// Every report in the log, in order; none when there is no log.
std::vector<LoggedReport> loggedReports();

// The log's bytes ("" when there is none).
std::string logText();

class DataLayerTest : public SandboxTest {
  protected:
    void resetModuleState() override;
};
