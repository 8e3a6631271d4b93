// The built data file in a directory of its own, which is the working directory while a
// benchmark runs, so the game's relative files ("hbSave.sqlite", "./HB_Log.txt") land there too.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/database.h"

class DataDirectory {
  public:
    DataDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary directory");
        }
        path_ = pattern;
        std::filesystem::copy_file(HB_DATA_DB, path_ / kDataDatabasePath);
        std::filesystem::current_path(path_);
    }
    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;
    ~DataDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

    bool logWritten() const { return std::filesystem::exists(path_ / "HB_Log.txt"); }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
