#include "save/kept_save_file.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "save/save_tables.h"

namespace fs = std::filesystem;

namespace {

// The files the engine may keep beside a database, named after it.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

std::vector<std::string> withCompanions(const std::string& file) {
    std::vector<std::string> files = {file};
    for (std::string_view suffix : kCompanionSuffixes) {
        files.push_back(file + std::string(suffix));
    }
    return files;
}

// Whether a file (or a link, or a folder) of that name is there; none when it cannot be told.
std::optional<bool> isThere(const std::string& name) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(name, error).type();
    if (type == fs::file_type::none) {
        return std::nullopt;
    }
    return type != fs::file_type::not_found;
}

// Only the game makes these names, so one found free stays free until the renames.
std::optional<std::string> freeKeptName() {
    for (int n = 1;; ++n) {
        const std::string name = std::string(kSaveDatabasePath) + ".damaged-" + std::to_string(n);
        bool taken = false;
        for (const std::string& file : withCompanions(name)) {
            const std::optional<bool> there = isThere(file);
            if (!there) {
                return std::nullopt;
            }
            taken = taken || *there;
        }
        if (!taken) {
            return name;
        }
    }
}

}  // namespace

bool saveFileLooksDamaged(ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    // Reading any table's columns reads the file's header and its whole schema, where a file that
    // is no database, or one cut short, shows first.
    std::vector<std::string> columns;
    const bool damaged = db.openSaveDatabaseAsItLies() &&
                         !db.readColumnNames(kPlayerDataTable.info.name, columns) &&
                         db.lastFailureFoundDamage();
    if (damaged) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
    }
    ErrorFlag closeFlag = 0;
    db.closeDatabase(closeFlag);
    return damaged;
}

std::optional<std::string> keepSaveFileAside() {
    const std::optional<std::string> kept = freeKeptName();
    if (!kept) {
        return std::nullopt;
    }
    const std::vector<std::string> from = withCompanions(kSaveDatabasePath);
    const std::vector<std::string> to = withCompanions(*kept);
    std::vector<std::pair<std::string, std::string>> moved;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // The save file itself is always there; of the others only those the engine left (one
        // that cannot be told is tried, and its failed rename keeps everything where it was).
        const std::optional<bool> there = isThere(from[i]);
        if (i > 0 && there.has_value() && !*there) {
            continue;
        }
        std::error_code error;
        fs::rename(from[i], to[i], error);
        if (error) {
            // Back where they were, so that the save file keeps its journal or log.
            for (auto done = moved.rbegin(); done != moved.rend(); ++done) {
                fs::rename(done->second, done->first, error);
            }
            return std::nullopt;
        }
        moved.emplace_back(from[i], to[i]);
    }
    return kept;
}
