#include "save/kept_save_file.h"

#include <stdlib.h>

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

// The save file and its companions renamed after `kept`, each pair moved; none, with every file
// back where it was, when a rename failed.
using Moves = std::vector<std::pair<std::string, std::string>>;

std::optional<Moves> moveSaveFile(const std::string& kept) {
    const std::vector<std::string> from = withCompanions(kSaveDatabasePath);
    const std::vector<std::string> to = withCompanions(kept);
    Moves moved;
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
    return moved;
}

// A journal or write-ahead log with something in it, which the engine replays before it reads the
// file; the shared memory beside a log holds nothing the file needs.
bool hasSomethingToReplay() {
    for (std::string_view suffix : {std::string_view("-journal"), std::string_view("-wal")}) {
        std::error_code error;
        const std::string companion = std::string(kSaveDatabasePath) + std::string(suffix);
        if (fs::is_regular_file(companion, error) && fs::file_size(companion, error) > 0 && !error) {
            return true;
        }
    }
    return false;
}

// A folder of its own for a copy of the save file and its companions, removed with the object.
class ScratchCopy {
  public:
    ScratchCopy() {
        std::string pattern = (fs::temp_directory_path(error_) / "hb-save-look-XXXXXX").string();
        if (!error_ && mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
        }
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    ~ScratchCopy() {
        if (!folder_.empty()) {
            fs::remove_all(folder_, error_);
        }
    }

    // The copy of the save file, with its companions beside it; none when it could not be made.
    std::optional<std::string> copySaveFile() {
        if (folder_.empty()) {
            return std::nullopt;
        }
        const std::string copy = (folder_ / fs::path(kSaveDatabasePath).filename()).string();
        const std::vector<std::string> from = withCompanions(kSaveDatabasePath);
        const std::vector<std::string> to = withCompanions(copy);
        for (std::size_t i = 0; i < from.size(); ++i) {
            std::error_code error;
            if (i == 0 || fs::exists(from[i], error)) {
                fs::copy_file(from[i], to[i], error);
            }
            if (error) {
                return std::nullopt;
            }
        }
        return copy;
    }

  private:
    std::error_code error_;
    fs::path folder_;
};

}  // namespace

bool saveFileLooksDamaged(ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    // A save cut off part-way leaves the file itself half written until the engine replays its
    // journal; that file is judged as the engine would find it, on a copy, so the file and its
    // journal stay as they are. A copy that cannot be made leaves the verdict to the writer.
    std::optional<ScratchCopy> scratch;
    std::optional<std::string> copy;
    if (hasSomethingToReplay()) {
        copy = scratch.emplace().copySaveFile();
        if (!copy) {
            return false;
        }
    }
    // Reading any table's columns reads the file's header and its whole schema, where a file that
    // is no database, or one cut short, shows first.
    std::vector<std::string> columns;
    const bool opened = copy ? db.openSaveCopy(*copy) : db.openSaveDatabaseAsItLies();
    const bool damaged =
        opened && !db.readColumnNames(kPlayerDataTable.info.name, columns) && db.lastFailureFoundDamage();
    if (damaged) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
    }
    ErrorFlag closeFlag = 0;
    db.closeDatabase(closeFlag);
    return damaged;
}

bool KeptSaveFile::putBack() {
    bool back = true;
    for (const std::string& fresh : withCompanions(kSaveDatabasePath)) {
        std::error_code error;
        fs::remove(fresh, error);
        back = back && !error;
    }
    for (auto done = moved_.rbegin(); back && done != moved_.rend(); ++done) {
        std::error_code error;
        fs::rename(done->second, done->first, error);
        back = !error;
    }
    return back;
}

std::optional<KeptSaveFile> keepSaveFileAside() {
    // Held against other writers, so that a file another program is writing, which can look
    // damaged half way, is never moved from under it; a file the player may not write is not the
    // game's to move.
    Database& db = dataAccessDatabase();
    const bool held = db.holdSaveFileAgainstWriters() == Database::SaveFileHold::Held;
    std::optional<KeptSaveFile> kept;
    const std::optional<std::string> name = held ? freeKeptName() : std::nullopt;
    if (std::optional<Moves> moved = name ? moveSaveFile(*name) : std::nullopt) {
        kept.emplace();
        kept->name_ = *name;
        kept->moved_ = std::move(*moved);
    }
    db.releaseSaveFile();
    return kept;
}
