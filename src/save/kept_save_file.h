// A save file the game cannot write into (no database, a damaged one, or one with a table that
// lacks a column the writer writes), kept whole under a name of its own in its folder, so that
// saving can go on in a new file as a first save makes it and nothing of the old one is lost.
#pragma once

#include <optional>
#include <string>

#include "data/database.h"

// Whether the save file, looked into as it lies (nothing in it or beside it replayed or touched),
// is no database or a damaged one; the engine's failure is then logged as the writer would log
// it. Damage the look does not reach shows when the writer runs.
bool saveFileLooksDamaged(ErrorFlag& errorFlag);

// Renames the save file to "hbSave.sqlite.damaged-N", N the smallest number from 1 for which
// neither that name nor the name of a journal, write-ahead log or shared memory beside it
// ("-journal", "-wal", "-shm" after it) is taken, and each of those three files the save file
// has to the same name after the new one, so that the engine still finds them. Returns the new
// name, or none, with every file where it was, when a rename failed.
std::optional<std::string> keepSaveFileAside();
