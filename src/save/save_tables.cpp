/*
 * Spaces out the progress dots and swaps one quote character in planet names on their way to and
 * from the file.
 */
#include "save/save_tables.h"

bool ProgressDots::afterRow() {
    if (limit_ == 0) {
        return true;
    }
    const bool dot = counter_ == limit_;
    if (dot) {
        counter_ = 0;
    }
    // Counted after the reset, so a dotted row leaves 1 here, not 0.
    ++counter_;
    return dot;
}

namespace {

std::string withFirstReplaced(const std::string& text, char from, char to) {
    std::string replaced = text;
    const std::size_t at = replaced.find(from);
    if (at != std::string::npos) {
        replaced[at] = to;
    }
    return replaced;
}

}  // namespace

std::string planetNameForFile(const std::string& name) {
    return withFirstReplaced(name, '\'', '"');
}

std::string planetNameFromFile(const std::string& name) {
    return withFirstReplaced(name, '"', '\'');
}
