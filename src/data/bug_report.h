// The last error report of the database layer and the log it goes to. Every failure is appended
// to "./HB_Log.txt" as a block of lines, and a "1" (the log existed) or "0" line goes to the
// console first, so a player who sees it knows a report was written.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* kLogFilePath = "./HB_Log.txt";

// Where players are asked to send the log.
inline constexpr std::string_view kBugReportAddress = "the Helix Bastion issue tracker";

struct BugReport {
    std::string getBugName() const { return bugName; }
    std::string getBugDescription() const { return bugDescription; }
    std::string getWhereOccurred() const { return whereOccurred; }
    std::string getTimestamp() const { return timestamp; }

    std::string bugName;  // "SQL Code 1" and so on
    std::string bugDescription;
    std::string whereOccurred;
    std::string timestamp;
    std::string logFile;  // never filled: the file name travels with each report
};

// The one report of the run; kept until the next report replaces it.
BugReport& bugReport();

// Test seam: forgets the last report.
void resetBugReport();

// Keeps the four texts as the last report and writes it to the log file.
void logBugReport(std::string bugName, std::string description, std::string whereOccurred,
                  std::string timestamp, std::string logFile);

// Prints the "1"/"0" line, then appends the last report to an existing log, or starts a new log
// with it. A log that cannot be opened gets nothing; the game goes on.
void writeBugReport(const std::string& logFile);

bool fileExists(const std::string& path);
