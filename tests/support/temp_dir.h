// Fresh, empty directories for one test, removed with all they hold when the object goes.
// A TempFolder only exists; while a TempWorkDir lives the process also works in it, so the game's
// relative files ("hbDatabase.sqlite", "hbSave.sqlite", "./HB_Log.txt") land there, and
// afterwards the previous working directory is restored.
#pragma once

#include <filesystem>

class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class TempWorkDir {
  public:
    TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    ~TempWorkDir();

    const std::filesystem::path& path() const { return folder_.path(); }

  private:
    std::filesystem::path previous_;
    TempFolder folder_;  // made after `previous_` is taken, removed after it is restored
};
