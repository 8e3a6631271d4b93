/*
 * Reads the game's error log back, raw or parsed into reports, and prints a report in readable
 * form for test failures.
 */
#include "support/logged_reports.h"

#include <fstream>
#include <iterator>

#include "data/bug_report.h"

std::ostream& operator<<(std::ostream& out, const LoggedReport& report) {
    return out << "{" << report.code << " / " << report.description << " / line " << report.line << "}";
}

std::string logText() {
    std::ifstream log(kLogFilePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

std::vector<LoggedReport> loggedReports() {
    std::vector<LoggedReport> reports;
    std::ifstream log(kLogFilePath);
    const std::string namePrefix = "Bug Name: ";
    const std::string descriptionPrefix = "Bug Description: ";
    const std::string wherePrefix = "Where Bug Occurred: File: database  Line: ";
    for (std::string line; std::getline(log, line);) {
        // A name line opens a new report and the other two kinds fill in the latest one; before
        // the first name they are skipped, as are unknown lines.
        if (line.starts_with(namePrefix)) {
            reports.push_back({line.substr(namePrefix.size()), "", 0});
        } else if (line.starts_with(descriptionPrefix) && !reports.empty()) {
            reports.back().description = line.substr(descriptionPrefix.size());
        } else if (line.starts_with(wherePrefix) && !reports.empty()) {
            // `stoi` stops at the first non-digit, so "42" followed by other text gives 42.
            reports.back().line = std::stoi(line.substr(wherePrefix.size()));
        }
    }
    return reports;
}
