// The save writer: empties every table of the save file and writes one whole game into it, table
// by table in file order, printing its progress. It all happens in one transaction: any failed
// step is logged and takes back everything the save did, so the file holds the previous save or
// this one and never a mix of the two, whenever the program is stopped.
#pragma once

#include "data/database.h"
#include "data/save_rows.h"

// How a save ended. A file the writer cannot write into is one that is no database, a damaged
// one, or one with a table that lacks a column the writer writes; like any other failure it is
// left as it was.
enum class SaveWriteOutcome { Written, Failed, FileUnusable };

// Writes the rows (of every list but `saveFlagsRows`, which it makes itself while it writes) on
// the data access connection, which it opens and closes; tables the file lacks are created
// first, and a table that lacks a column is found before anything is written. Unless written,
// the file is as it was and `errorFlag` at 1.
SaveWriteOutcome writeSaveTables(const SaveRows& rows, ErrorFlag& errorFlag);
