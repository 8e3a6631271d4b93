// Which column of a table's rows goes into which field of its row record, with the type the
// value has in the file and the line at which a NULL text is reported. One map per table
// describes the table once; the readers of the static tables, and the save writer and readers,
// all walk the same maps. A save table's row numbers and fixed values have no field: the writer
// computes them, and nothing reads them back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/database.h"

enum class ColumnType {
    Integer,        // a 32-bit integer
    Int64,          // a 64-bit integer
    Real,           // a float field, widened to double in the file
    IntegerAsReal,  // an integer of the file kept in a float field
    Text,
    RowIndex,   // written: the row's 0-based position in its list
    RowNumber,  // written: that position + 1
    One,        // written: always 1
};

template <class Row>
struct ColumnField {
    int column;
    ColumnType type;
    int Row::*integer = nullptr;
    std::int64_t Row::*int64 = nullptr;
    float Row::*real = nullptr;
    std::string Row::*text = nullptr;
    int nullTextLine = 0;
    // Whether a reader takes the column back into its field. A save keeps some values that loading
    // never uses; a reader that passes over them cannot lose a row to what they hold.
    bool readBack = true;

    // Whether the column carries a field of the record.
    constexpr bool hasField() const {
        return type != ColumnType::RowIndex && type != ColumnType::RowNumber && type != ColumnType::One;
    }
    // Whether a reader takes the column's value into the record.
    constexpr bool isRead() const { return hasField() && readBack; }

    // The same column, written but never read back.
    constexpr ColumnField writtenOnly() const {
        ColumnField field = *this;
        field.readBack = false;
        return field;
    }
};

template <class Row>
constexpr ColumnField<Row> integerColumn(int column, int Row::*field) {
    return {column, ColumnType::Integer, field, nullptr, nullptr, nullptr, 0};
}

template <class Row>
constexpr ColumnField<Row> int64Column(int column, std::int64_t Row::*field) {
    return {column, ColumnType::Int64, nullptr, field, nullptr, nullptr, 0};
}

template <class Row>
constexpr ColumnField<Row> realColumn(int column, float Row::*field) {
    return {column, ColumnType::Real, nullptr, nullptr, field, nullptr, 0};
}

template <class Row>
constexpr ColumnField<Row> integerAsRealColumn(int column, float Row::*field) {
    return {column, ColumnType::IntegerAsReal, nullptr, nullptr, field, nullptr, 0};
}

template <class Row>
constexpr ColumnField<Row> textColumn(int column, std::string Row::*field, int nullTextLine) {
    return {column, ColumnType::Text, nullptr, nullptr, nullptr, field, nullTextLine};
}

// A column whose value the writer computes: RowIndex, RowNumber or One.
template <class Row>
constexpr ColumnField<Row> fixedColumn(int column, ColumnType type) {
    return {column, type, nullptr, nullptr, nullptr, nullptr, 0};
}

// The readers walk a map alongside the row's columns, so a map must list its columns in order.
template <class Row, std::size_t N>
constexpr bool columnsAscending(const std::array<ColumnField<Row>, N>& columns) {
    for (std::size_t i = 1; i < N; ++i) {
        if (columns[i - 1].column >= columns[i].column) {
            return false;
        }
    }
    return true;
}

// A map that lists every column of its table, 0 to N - 1, as a writer that binds each needs.
template <class Row, std::size_t N>
constexpr bool columnsComplete(const std::array<ColumnField<Row>, N>& columns) {
    for (std::size_t i = 0; i < N; ++i) {
        if (columns[i].column != static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}

// Reads the field's column of the select statement's current row into the record; a column
// without a field is left alone.
template <class Row>
void readColumn(Database& db, const ColumnField<Row>& field, Row& row, ErrorFlag& errorFlag) {
    switch (field.type) {
        case ColumnType::Integer:
            row.*field.integer = db.readIntColumn(field.column);
            break;
        case ColumnType::Int64:
            row.*field.int64 = db.readInt64Column(field.column);
            break;
        case ColumnType::Real:
            row.*field.real = db.readRealColumn(field.column);
            break;
        case ColumnType::IntegerAsReal:
            row.*field.real = static_cast<float>(db.readIntColumn(field.column));
            break;
        case ColumnType::Text:
            db.readTextColumn(field.column, row.*field.text, errorFlag, field.nullTextLine);
            break;
        case ColumnType::RowIndex:
        case ColumnType::RowNumber:
        case ColumnType::One:
            break;
    }
}
