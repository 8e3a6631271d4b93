// The data file's format: the eleven tables, their columns by position and type, and the rules
// every stored value keeps so that the game's position-based readers see what was written.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "content/content_db.h"

namespace {

// The declared type of every column, in position order. The game reads exactly these columns;
// an extra column would be harmless to it but is a sign of a shifted map, so none is allowed.
struct TableShape {
    std::string table;
    std::string types;  // one letter per column: I integer, R real, T text
};

// A letter's place in the string is its column number: in "ITTRTIRTTIIIRI" column 0 is the integer
// id and column 3 a real. A column added, dropped or moved must change the string at the same
// place. The table name also goes into SQL and into the test's name, so it has to remain a plain
// identifier.
const std::vector<TableShape> kShapes = {
    {"Ship_Data", "ITTTRRRIIIIIIIRRIIIIIII"},
    {"Weapon_Data", "ITTRRRIIIIITRIRIIIIIIIIIT"},
    {"Mission_Data", "ITTITTITTTTTIIIIIIIIIIITT"},
    {"Msg_Data", "IT"},
    {"Rank_Data", "IT"},
    {"Race_Data", "IT"},
    {"Dispo_Data", "IT"},
    {"Planet_Names", "IT"},
    {"Equipment_Data", "ITTTTIRRRTRRIRIIIIIIIITI"},
    {"Name_DB", "IT"},
    {"Resource_Data", "ITTRTIRTTIIIRI"},
};

std::string declaredTypeOf(char letter) {
    switch (letter) {
        case 'I':
            return "INTEGER";
        case 'R':
            return "REAL";
        default:
            return "TEXT";
    }
}

// Texts printed straight before or after other text carry their own blanks.
bool mayCarryOuterBlanks(const std::string& table, int id) {
    return table == "Msg_Data" &&
           (id == 14 || id == 2001 || id == 2039 || id == 2040 || id == 2041 || id == 2042);
}

// Adds nothing of its own; it gives the TEST_P cases below their parameter, so each of them runs
// once per entry of kShapes.
class TableFormat : public testing::TestWithParam<TableShape> {};

TEST_P(TableFormat, HasExactlyTheColumnsTheReadersTakeInPositionOrder) {
    const TableShape& shape = GetParam();
    std::vector<ColumnInfo> columns = columnsOf(shape.table);
    // Must stop the test here, because columns[0] is read below and would not exist.
    ASSERT_FALSE(columns.empty()) << shape.table << ": the table is missing";
    // Only an EXPECT, so that after a wrong count the loop below still runs and shows the first
    // position where the types slip.
    EXPECT_EQ(columns.size(), shape.types.size()) << shape.table << ": wrong number of columns";

    ASSERT_GE(columns.size(), 1u);
    EXPECT_EQ(columns[0].name, "ID") << shape.table << ": column 0 must be named ID";
    EXPECT_TRUE(columns[0].primaryKey) << shape.table << ": ID must be the INTEGER PRIMARY KEY";
    // Bounded by both sizes, since the count check above does not end the test when they differ.
    for (std::size_t position = 0; position < columns.size() && position < shape.types.size(); ++position) {
        EXPECT_EQ(columns[position].declaredType, declaredTypeOf(shape.types[position]))
            << shape.table << " column " << position << " (" << columns[position].name << "): declared type";
        // The id is left out: an INTEGER PRIMARY KEY in SQLite is the row id itself and cannot
        // hold NULL, so it needs no NOT NULL.
        if (position > 0) {
            EXPECT_TRUE(columns[position].notNull)
                << shape.table << " column " << position << " (" << columns[position].name
                << "): must be declared NOT NULL";
            // A second key column would make the key a composite one, and ID would no longer stand
            // for SQLite's row id.
            EXPECT_FALSE(columns[position].primaryKey) << shape.table << " column " << position;
        }
    }
}

TEST_P(TableFormat, HasNoIndexBesidesThePrimaryKey) {
    const TableShape& shape = GetParam();
    // SQLite lists the indexes it creates for UNIQUE constraints here as well, so such a
    // constraint fails the test. An INTEGER PRIMARY KEY creates none, which is why the list can be
    // empty.
    EXPECT_TRUE(queryContent("PRAGMA index_list(" + shape.table + ")").empty())
        << shape.table << ": an index would change which row an id of 0 reads first";
}

TEST_P(TableFormat, EveryStoredValueHasItsColumnsType) {
    const TableShape& shape = GetParam();
    for (const auto& [id, row] : readTable(shape.table)) {
        // Guards the indexing of shape.types below, where a longer row would read past the end of
        // the string.
        ASSERT_EQ(row.size(), shape.types.size()) << shape.table << " " << id;
        for (std::size_t position = 0; position < row.size(); ++position) {
            const StoredValue& value = row[position];
            std::string where =
                shape.table + " " + std::to_string(id) + " column " + std::to_string(position);
            // SQLite ties a type to each value, not to the column: an INTEGER column accepts the
            // text "abc" as it is. The declared types checked earlier therefore do not prove what
            // is stored.
            switch (shape.types[position]) {
                case 'I':
                    ASSERT_EQ(value.kind, StoredValue::Kind::Integer)
                        << where << ": must hold a whole number";
                    // SQLite integers have up to 64 bits, so a value such as 3000000000 can be
                    // stored but fails here.
                    EXPECT_GE(value.integer, INT32_MIN) << where << ": must fit 32 bits";
                    EXPECT_LE(value.integer, INT32_MAX) << where << ": must fit 32 bits";
                    break;
                case 'R':
                    ASSERT_EQ(value.kind, StoredValue::Kind::Real) << where << ": must hold a real number";
                    // SQLite can store an infinity in a REAL column, so the right kind alone does
                    // not make the number usable.
                    EXPECT_TRUE(std::isfinite(value.real)) << where;
                    break;
                default:
                    ASSERT_EQ(value.kind, StoredValue::Kind::Text)
                        << where << ": must hold a text, never NULL";
                    break;
            }
        }
    }
}

TEST_P(TableFormat, IdsArePositiveAndTheFirstRowIsTheLowestId) {
    const TableShape& shape = GetParam();
    std::set<int> ids = idsOf(shape.table);
    // The set is sorted, so its first element is the lowest id; reading it from an empty set would
    // be undefined, hence the ASSERT.
    ASSERT_FALSE(ids.empty()) << shape.table << ": the table has no rows";
    EXPECT_GE(*ids.begin(), 1) << shape.table << ": no id may be 0 or negative";
    // A query for id 0 reads the first row the engine returns without an order clause.
    std::vector<StoredRow> first = queryContent("SELECT ID FROM " + shape.table + " LIMIT 1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(intAt(first[0], 0), *ids.begin())
        << shape.table << ": the first row read must be the lowest id";
}

TEST_P(TableFormat, TextsArePrintableAsciiWithoutOuterBlanks) {
    const TableShape& shape = GetParam();
    for (const auto& [id, row] : readTable(shape.table)) {
        for (std::size_t position = 1; position < row.size(); ++position) {
            if (shape.types[position] != 'T') {
                continue;
            }
            const std::string& text = textAt(row, static_cast<int>(position));
            std::string where =
                shape.table + " " + std::to_string(id) + " column " + std::to_string(position);
            // Taken as unsigned so that a byte above 127 is reported as, say, 233 and not as a
            // negative number. Tabs, line ends and the delete character (127) all fall outside the
            // range.
            for (unsigned char c : text) {
                EXPECT_TRUE(c >= 0x20 && c <= 0x7E)
                    << where << ": character " << static_cast<int>(c) << " is not printable ASCII";
            }
            // The empty test comes first because front() and back() need a character. An empty
            // text passes here; tests of the single tables decide where one is allowed.
            if (!text.empty() && !mayCarryOuterBlanks(shape.table, id)) {
                EXPECT_NE(text.front(), ' ') << where << ": leading blank in \"" << text << "\"";
                EXPECT_NE(text.back(), ' ') << where << ": trailing blank in \"" << text << "\"";
            }
        }
    }
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TableShape. It
// makes a failure show the table name instead of raw bytes.
void PrintTo(const TableShape& shape, std::ostream* out) {
    *out << shape.table;
}

INSTANTIATE_TEST_SUITE_P(AllTables, TableFormat, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<TableShape>& info) { return info.param.table; });

TEST(ContentFormat, HoldsTheElevenTablesAndNoOther) {
    std::set<std::string> tables;
    for (const StoredRow& row : queryContent("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        tables.insert(textAt(row, 0));
    }
    EXPECT_EQ(tables, std::set<std::string>(kContentTables.begin(), kContentTables.end()));
    // Catches a table added to one list only; without a shape it would get none of the per-table
    // tests.
    EXPECT_EQ(kShapes.size(), kContentTables.size());
}

// The text "Null" marks a mission column without information; anywhere else it would be shown as
// a real value, and SQL NULL is never stored (checked above).
TEST(ContentFormat, TheTextNullAppearsOnlyInTheMissionInformationColumns) {
    // Column positions in Mission_Data, all text by its shape. The other text columns, such as 4
    // and 7, may not hold "Null".
    const std::set<int> missionNullColumns = {5, 8, 9, 10, 11};
    for (const TableShape& shape : kShapes) {
        for (const auto& [id, row] : readTable(shape.table)) {
            for (std::size_t position = 1; position < row.size(); ++position) {
                // The letter is tested first, so textAt is called only on text columns. The match
                // is case-sensitive, so the "null" that defenses carry as fire type is not
                // affected.
                if (shape.types[position] != 'T' || textAt(row, static_cast<int>(position)) != "Null") {
                    continue;
                }
                EXPECT_TRUE(shape.table == "Mission_Data" &&
                            missionNullColumns.count(static_cast<int>(position)))
                    << shape.table << " " << id << " column " << position << ": \"Null\" is not allowed here";
            }
        }
    }
}

}  // namespace
