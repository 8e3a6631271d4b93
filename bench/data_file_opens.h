// Counts the opens of the data database. Every static query opens and closes the file, so the
// opens are the queries a piece of play makes: a file system wrapper, made SQLite's default, sees
// every one, whichever code asked for it.
#pragma once

#include <sqlite3.h>

#include <string_view>

#include "data/database.h"

namespace data_file_opens {

inline sqlite3_vfs* systemVfs = nullptr;
inline sqlite3_vfs countingVfs;
inline long opens = 0;

inline int openCounted(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0 && name != nullptr &&
        std::string_view(name).ends_with(kDataDatabasePath)) {
        ++opens;
    }
    return systemVfs->xOpen(systemVfs, name, file, flags, outFlags);
}

}  // namespace data_file_opens

// Puts the counting wrapper under SQLite; a second call changes nothing.
inline void countDataFileOpens() {
    using namespace data_file_opens;
    if (systemVfs != nullptr) {
        return;
    }
    systemVfs = sqlite3_vfs_find(nullptr);
    countingVfs = *systemVfs;
    countingVfs.zName = "hb-counting";
    countingVfs.xOpen = openCounted;
    sqlite3_vfs_register(&countingVfs, 1);
}

// The opens of the data database since the counting began.
inline long dataFileOpens() {
    return data_file_opens::opens;
}
