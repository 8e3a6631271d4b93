// Every save table written through its column map with rows whose every field holds a value that
// tells its column and row, then checked in the file and read back through the same map. A field
// bound or read with the wrong type, a map that misses a column of the file or lists one it lacks,
// a fixed column with the wrong value, or a text that loses its quotes shows here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/database.h"
#include "save/save_readers.h"
#include "save/save_tables.h"
#include "save/save_writer.h"
#include "save_fixture.h"

namespace {

int encodedInt(int column, int row) {
    return 1000 * (row + 1) + column;
}
std::int64_t encodedInt64(int column, int row) {
    return 5'000'000'000LL * (row + 1) + column;
}
float encodedReal(int column, int row) {
    return static_cast<float>(column) + 0.25f + static_cast<float>(row);
}
std::string encodedText(int column, int row) {
    return std::string("O'c") + std::to_string(column) + "r" + std::to_string(row) + "\";--";
}

template <class Row, std::size_t N>
Row encodedRow(const SaveTable<Row, N>& table, int row) {
    Row values{};
    // A column of a type carries the field of that type; the checks keep a map that lacks one from
    // writing through an empty member pointer.
    for (const ColumnField<Row>& field : table.columns) {
        if (field.type == ColumnType::Integer && field.integer != nullptr) {
            values.*field.integer = encodedInt(field.column, row);
        } else if (field.type == ColumnType::Int64 && field.int64 != nullptr) {
            values.*field.int64 = encodedInt64(field.column, row);
        } else if ((field.type == ColumnType::Real || field.type == ColumnType::IntegerAsReal) &&
                   field.real != nullptr) {
            values.*field.real = encodedReal(field.column, row);
        } else if (field.type == ColumnType::Text && field.text != nullptr) {
            values.*field.text = encodedText(field.column, row);
        }
    }
    return values;
}

// What the file declares and holds at a column of a given map type.
std::string declaredType(ColumnType type) {
    switch (type) {
        case ColumnType::Real:
        case ColumnType::IntegerAsReal:
            return "REAL";
        case ColumnType::Text:
            return "TEXT";
        default:
            return "INTEGER";
    }
}

// The type of the values the writer binds there.
std::string storedType(ColumnType type) {
    const std::string declared = declaredType(type);
    return declared == "REAL" ? "real" : declared == "TEXT" ? "text" : "integer";
}

// The text the file gives for a fixed column of row `row`.
std::string fixedValue(ColumnType type, int row) {
    switch (type) {
        case ColumnType::RowIndex:
            return std::to_string(row);
        case ColumnType::RowNumber:
            return std::to_string(row + 1);
        default:
            return "1";
    }
}

template <class Row, std::size_t N>
void expectSameFields(const SaveTable<Row, N>& table, const Row& read, const Row& written, int row) {
    for (const ColumnField<Row>& field : table.columns) {
        const std::string where = std::string(table.info.name) + " column " + std::to_string(field.column) +
                                  " row " + std::to_string(row);
        if (!field.isRead()) {
            continue;
        }
        switch (field.type) {
            case ColumnType::Integer:
                EXPECT_EQ(read.*field.integer, written.*field.integer) << where;
                break;
            case ColumnType::Int64:
                EXPECT_EQ(read.*field.int64, written.*field.int64) << where;
                break;
            case ColumnType::Real:
            case ColumnType::IntegerAsReal:
                EXPECT_EQ(read.*field.real, written.*field.real) << where;
                break;
            case ColumnType::Text:
                EXPECT_EQ(read.*field.text, written.*field.text) << where;
                break;
            default:
                break;
        }
    }
}

using SaveTablesTest = SaveTest;

TEST_F(SaveTablesTest, EveryColumnOfEveryTableIsWrittenAndReadBackThroughItsMap) {
    SaveRows written;
    forEachSaveTable([&](const auto& table) {
        written.*table.rows = {encodedRow(table, 0), encodedRow(table, 1)};
    });
    written.saveFlagsRows.clear();
    ErrorFlag flag = 0;
    ASSERT_EQ(writeSaveTables(written, flag), SaveWriteOutcome::Written);

    Database& db = dataAccessDatabase();
    forEachSaveTable([&](const auto& table) {
        const std::string name(table.info.name);
        if (name == "Save_Flags") {
            return;
        }
        const std::size_t rowCount = table.info.firstRowOnly ? 1 : 2;
        const auto layout = saveFileRows("SELECT name, type FROM pragma_table_info('" + name + "')");
        ASSERT_EQ(layout.size(), table.columns.size()) << name;
        const auto stored = saveFileRows("SELECT * FROM " + name);
        ASSERT_EQ(stored.size(), rowCount) << name;
        for (const auto& field : table.columns) {
            const std::size_t column = static_cast<std::size_t>(field.column);
            const std::string& columnName = layout[column][0];
            EXPECT_EQ(layout[column][1], declaredType(field.type)) << name << '.' << columnName;
            EXPECT_EQ(saveFileValue("SELECT group_concat(DISTINCT typeof(" + columnName + ")) FROM " + name),
                      storedType(field.type))
                << name << '.' << columnName;
            for (std::size_t row = 0; row < rowCount && !field.hasField(); ++row) {
                EXPECT_EQ(stored[row][column], fixedValue(field.type, static_cast<int>(row)))
                    << name << '.' << columnName;
            }
            // Values loading never reads back are still written as the game holds them.
            if (field.hasField() && !field.isRead()) {
                ASSERT_EQ(field.type, ColumnType::Integer) << name << '.' << columnName;
                for (std::size_t row = 0; row < rowCount; ++row) {
                    EXPECT_EQ(stored[row][column],
                              std::to_string(encodedInt(field.column, static_cast<int>(row))))
                        << name << '.' << columnName;
                }
            }
        }

        ErrorFlag readFlag = 0;
        db.openSaveDatabase(readFlag);
        EXPECT_EQ(readSaveRows(table, readFlag).outcome, TableRead::Rows) << name;
        EXPECT_EQ(readFlag, 0);
        std::decay_t<decltype(written.*table.rows)> read;
        copySaveRows(table, read);
        db.closeDatabase(readFlag);
        ASSERT_EQ(read.size(), rowCount) << name;
        for (std::size_t row = 0; row < rowCount; ++row) {
            expectSameFields(table, read[row], (written.*table.rows)[row], static_cast<int>(row));
        }
    });
    EXPECT_EQ(saveFileValue("SELECT Name FROM Generated_Planets LIMIT 1"), "O\"c1r0\";--")
        << "a planet name's first apostrophe is stored as a double quote";
    EXPECT_TRUE(loggedReports().empty());
}

}  // namespace
