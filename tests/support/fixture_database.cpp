#include "support/fixture_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "data/database.h"

void createDataTables() {
    std::ifstream file(HB_DATA_SCHEMA_SQL);
    const std::string schema((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(schema.empty()) << "the data schema was not found";
    runOnDataDatabase(schema);
}

void runOnDataDatabase(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(kDataDatabasePath, &db), SQLITE_OK);
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string error = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(result, SQLITE_OK) << error << "\nin: " << sql;
}

void replaceDataRows(const std::string& table, const std::string& values) {
    runOnDataDatabase("DELETE FROM " + table + "; INSERT INTO " + table + " VALUES " + values + ";");
}

std::string quoted(const std::string& text) {
    return "'" + text + "'";
}
