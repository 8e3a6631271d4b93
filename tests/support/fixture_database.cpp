/*
 * Moves data between tests and files: whole files byte for byte, and SQL into and rows out of
 * SQLite files. Each SQL call opens its own connection, so calls share nothing but the file.
 * Failures are raised as gtest checks, and a failed ASSERT leaves only the function it stands in,
 * so the caller runs on.
 */
#include "support/fixture_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "data/database.h"

void createDataTables() {
    const std::string schema = fileBytes(HB_DATA_SCHEMA_SQL);
    ASSERT_FALSE(schema.empty()) << "the data schema was not found";
    runOnDataDatabase(schema);
}

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    ASSERT_TRUE(file.good()) << path;
}

void runOnDatabase(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copied before the free, with all cleanup ahead of the check, because a failing ASSERT_EQ
    // returns at once.
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error << "\nin: " << sql;
}

std::vector<std::vector<std::string>> queryRows(const std::string& path, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_open(path.c_str(), &db);
    if (result == SQLITE_OK) {
        result = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    }
    // A failed open or prepare skips the loop and keeps its code for the check below; a good
    // prepare leaves SQLITE_OK, which lets the first step run.
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        result = sqlite3_step(statement);
        if (result != SQLITE_ROW) {
            break;
        }
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    // Read before the statement and connection go, since the message belongs to the connection.
    const std::string error = sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // EXPECT, because ASSERT needs a function that returns void; rows read before an error are
    // still returned.
    EXPECT_EQ(result, SQLITE_DONE) << error << "\nin: " << sql;
    return rows;
}

std::vector<std::vector<std::string>> dumpTables(const std::string& path) {
    std::vector<std::vector<std::string>> dump;
    for (const std::vector<std::string>& table :
         queryRows(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        for (std::vector<std::string>& row : queryRows(path, "SELECT * FROM " + table[0])) {
            // A row (1, NULL) of table T becomes {"T", "1", "NULL"}; a table without rows adds
            // nothing.
            row.insert(row.begin(), table[0]);
            dump.push_back(std::move(row));
        }
    }
    return dump;
}

void runOnDataDatabase(const std::string& sql) {
    runOnDatabase(kDataDatabasePath, sql);
}

void replaceDataRows(const std::string& table, const std::string& values) {
    runOnDataDatabase("DELETE FROM " + table + "; INSERT INTO " + table + " VALUES " + values + ";");
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}
