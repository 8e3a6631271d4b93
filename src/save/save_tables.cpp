#include "save/save_tables.h"

#include <utility>

bool ProgressDots::afterRow() {
    if (limit_ == 0) {
        return true;
    }
    const bool dot = counter_ == limit_;
    if (dot) {
        counter_ = 0;
    }
    ++counter_;
    return dot;
}

namespace {

std::string withFirstReplaced(std::string text, char from, char to) {
    if (const std::size_t at = text.find(from); at != std::string::npos) {
        text[at] = to;
    }
    return text;
}

}  // namespace

std::string planetNameForFile(std::string name) {
    return withFirstReplaced(std::move(name), '\'', '"');
}

std::string planetNameFromFile(std::string name) {
    return withFirstReplaced(std::move(name), '"', '\'');
}
