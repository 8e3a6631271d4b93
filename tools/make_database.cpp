// Build tool: makes a fresh SQLite database file from SQL text files, run in the order given.
// The game's data file and its empty save file are both made this way, so no binary database
// ever needs to be kept in the repository.

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readWholeFile(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_database OUTPUT.sqlite [SCRIPT.sql ...]\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::filesystem::path partial = output.string() + ".partial";
    std::filesystem::remove(partial);

    sqlite3* db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::cerr << "make_database: cannot create " << partial << ": " << sqlite3_errmsg(db) << '\n';
        sqlite3_close(db);
        return 1;
    }
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (int i = 2; ok && i < argc; ++i) {
        std::string script;
        if (!readWholeFile(argv[i], script)) {
            std::cerr << "make_database: cannot read " << argv[i] << '\n';
            ok = false;
            break;
        }
        char* error = nullptr;
        if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::cerr << "make_database: " << argv[i] << ": " << (error ? error : "unknown error") << '\n';
            sqlite3_free(error);
            ok = false;
        }
    }
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok) {
        std::filesystem::remove(partial);
        return 1;
    }
    // Replace the old file only once the new one is complete.
    std::filesystem::rename(partial, output);
    return 0;
}
