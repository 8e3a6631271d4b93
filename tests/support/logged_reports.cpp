/*
 * Turns the log's lines back into LoggedReport values, so that tests can compare whole reports and
 * gtest can print them when they differ.
 */
#include "support/logged_reports.h"

#include <fstream>

#include "data/bug_report.h"
#include "support/fixture_database.h"

std::ostream& operator<<(std::ostream& out, const LoggedReport& report) {
    return out << "{" << report.code << " / " << report.description << " / line " << report.line << "}";
}

std::string logText() {
    return fileBytes(kLogFilePath);
}

std::vector<LoggedReport> loggedReports() {
    std::vector<LoggedReport> reports;
    std::ifstream log(kLogFilePath);
    const std::string namePrefix = "Bug Name: ";
    const std::string descriptionPrefix = "Bug Description: ";
    const std::string wherePrefix = "Where Bug Occurred: File: database  Line: ";
    for (std::string line; std::getline(log, line);) {
        // A name line opens a report and later lines fill in the newest one; details ahead of the
        // first name are skipped.
        if (line.starts_with(namePrefix)) {
            reports.push_back({line.substr(namePrefix.size()), "", 0});
        } else if (line.starts_with(descriptionPrefix) && !reports.empty()) {
            reports.back().description = line.substr(descriptionPrefix.size());
        } else if (line.starts_with(wherePrefix) && !reports.empty()) {
            // "Line: 42" gives 42; a place that names another file does not match the prefix, so
            // its line stays 0.
            reports.back().line = std::stoi(line.substr(wherePrefix.size()));
        }
    }
    return reports;
}
