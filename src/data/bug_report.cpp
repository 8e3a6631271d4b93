#include "data/bug_report.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <system_error>
#include <utility>

#include "platform/console.h"

namespace {

BugReport lastReport;

void writeReportFields(std::ostream& log, const BugReport& report) {
    log << "Bug Name: " << report.getBugName() << '\n' << '\n';
    log << "Bug Description: " << report.getBugDescription() << '\n' << '\n';
    log << "Where Bug Occurred: " << report.getWhereOccurred() << '\n' << '\n';
    log << "Timestamp: " << report.getTimestamp() << '\n' << '\n';
}

}  // namespace

BugReport& bugReport() {
    return lastReport;
}

void resetBugReport() {
    lastReport = BugReport();
}

void logBugReport(std::string bugName, std::string description, std::string whereOccurred,
                  std::string timestamp, std::string logFile) {
    lastReport.bugName = std::move(bugName);
    lastReport.bugDescription = std::move(description);
    lastReport.whereOccurred = std::move(whereOccurred);
    lastReport.timestamp = std::move(timestamp);
    writeBugReport(logFile);
}

void writeBugReport(const std::string& logFile) {
    const bool logExists = fileExists(logFile);
    platform::out() << (logExists ? "1" : "0") << '\n';

    if (logExists) {
        std::ofstream log(logFile, std::ios::out | std::ios::app);
        if (!log) {
            return;
        }
        log << "/\n/\n\n";
        writeReportFields(log, lastReport);
        log << "Please report this bug at: " << kBugReportAddress << "!\n\n";
    } else {
        // The first report of a new log opens it without a separator or the address.
        std::ofstream log(logFile, std::ios::out | std::ios::trunc);
        if (!log) {
            return;
        }
        writeReportFields(log, lastReport);
    }
}

// Asks whether anything is at the path rather than whether it can be read: a log that exists
// but cannot be read must not be taken for missing and started afresh over the old reports.
bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}
