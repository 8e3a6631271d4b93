// The error log read back as the player would read it: each report's code, description and line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// One report of "./HB_Log.txt".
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
