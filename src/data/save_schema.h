// The nineteen tables of the save file as SQL text, "CREATE TABLE IF NOT EXISTS" each. The build
// takes it from content/save_schema.sql, the same text that makes the empty save file, so the
// game and the file it starts from can never disagree on a column.
#pragma once

#include <string_view>

// Running it on a save file adds the tables the file lacks and leaves the others and their rows
// alone.
std::string_view saveSchemaText();
