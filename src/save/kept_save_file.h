// A save file the game cannot write into (no database, a damaged one, or one with a table that
// lacks a column the writer writes), kept whole under a name of its own in its folder, so that
// saving can go on in a new file as a first save makes it and nothing of the old one is lost.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/database.h"

// Whether the save file is no database or a damaged one; the engine's failure is then logged as
// the writer would log it. The file is looked into as it lies, nothing in it or beside it replayed
// or touched; where a journal or log lies beside it, on a copy of the three that the engine has
// replayed, as it would replay the file itself. Damage the look does not reach shows when the
// writer runs.
bool saveFileLooksDamaged(ErrorFlag& errorFlag);

// The save file under its kept name, and how it got there.
class KeptSaveFile {
  public:
    const std::string& name() const { return name_; }
    // Removes the new save file and what the engine left beside it, and puts the kept file and its
    // companions back where they were, for a new save that could not be written. False when a
    // file could not be moved or removed.
    bool putBack();

  private:
    friend std::optional<KeptSaveFile> keepSaveFileAside();

    std::string name_;
    std::vector<std::pair<std::string, std::string>> moved_;  // from, to
};

// Renames the save file to "hbSave.sqlite.damaged-N", N the smallest number from 1 for which
// neither that name nor the name of a journal, write-ahead log or shared memory beside it
// ("-journal", "-wal", "-shm" after it) is taken, and each of those three files the save file
// has to the same name after the new one, so that the engine still finds them. It holds the
// file against other writers meanwhile. None, with every file where it was, when the file is in
// another program's hands, may not be written, or a rename failed.
std::optional<KeptSaveFile> keepSaveFileAside();
