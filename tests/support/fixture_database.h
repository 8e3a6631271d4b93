// Small data databases that tests write into their working directory: the game's real table
// layout, rows added with SQL, and the quoting of the texts those rows hold.
#pragma once

#include <string>
#include <vector>

// Makes the data database's tables in "hbDatabase.sqlite" as the build makes them, empty, so
// the rows a test adds keep the real column order; fails the test when the layout is missing.
void createDataTables();

// Runs SQL on the database file at `path` (creating it); fails the test on an SQL error.
void runOnDatabase(const std::string& path, const std::string& sql);

// Every row the query gives on the file at `path`, each value as its text ("NULL" for a NULL);
// fails the test on an SQL error.
std::vector<std::vector<std::string>> queryRows(const std::string& path, const std::string& sql);

// Every row of every table of the file, tables in name order, each row led by its table's name.
std::vector<std::vector<std::string>> dumpTables(const std::string& path);

// The file at `path` byte for byte ("" when there is none): a log or schema text to read, or a
// database file that a check must find as it was.
std::string fileBytes(const std::string& path);
// Writes `bytes` as the whole file at `path`, made or emptied first: a stand-in for a database
// file, or a file put back as `fileBytes` found it. Fails the test when the file cannot be written.
void writeFileBytes(const std::string& path, const std::string& bytes);

// Runs SQL on "hbDatabase.sqlite" in the working directory (creating the file); fails the test
// on an SQL error.
void runOnDataDatabase(const std::string& sql);

// Replaces the rows of `table` with `values`, the text of an SQL VALUES list.
void replaceDataRows(const std::string& table, const std::string& values);

// `text` as an SQL text literal; fixture texts hold no quote of their own.
std::string quoted(const std::string& text);
