// A fresh, empty working directory for one test. While the object lives the process works in it,
// so the game's relative files ("hbDatabase.sqlite", "hbSave.sqlite", "./HB_Log.txt") land there;
// afterwards the previous working directory is restored and the directory removed with all it holds.
#pragma once

#include <filesystem>

class TempWorkDir {
  public:
    TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    ~TempWorkDir();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
