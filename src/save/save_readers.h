// The readers of the save tables and their copy steps. A reader runs "Select * From " and the
// table's name on the data access connection (the save file must be open on it) and leaves every
// row it read, field by field through the table's column map, in the connection's scratch list
// for the table; the copy step appends them to a list of the caller's and empties the scratch.
#pragma once

#include <cstddef>
#include <vector>

#include "data/column_map.h"
#include "data/database.h"
#include "save/save_tables.h"

// How a read went. `Failed` covers every reason the table could not be read at all: no such
// table, no rows where rows were due, a failed prepare, step or finalize, a row that lacks a
// column the loader reads. Each is logged.
enum class TableRead { Rows, NoRows, Failed };

// What the reader found wrong in one row. A value its field cannot take (no number where a number
// is due, a number beyond the field, a fraction for a whole number) leaves the field at 0 and
// marks its column; an absent text is logged and read as an empty text, and the rest of the row
// stands.
struct RowCheck {
    ColumnSet unfit = 0;
    bool textAbsent = false;

    bool fits() const { return unfit == 0; }
    // Whether the row fits but for columns the loader does not use for this row.
    bool fitsApartFrom(ColumnSet unused) const { return (unfit & ~unused) == 0; }
    // Whether all of `columns` hold values their fields can take.
    bool fitAt(ColumnSet columns) const { return (unfit & columns) == 0; }
};

// A read, with a check for every row read. Rows with unfit values stay in the list, so that the
// rows after them keep their positions; the loader decides what becomes of them.
struct SaveTableRead {
    TableRead outcome = TableRead::Failed;
    std::vector<RowCheck> rows;  // one for each row read, in order

    // Whether the row at `position` was read and fits.
    bool fits(std::size_t position) const { return position < rows.size() && rows[position].fits(); }
    bool anyUnfit() const;
    bool anyTextAbsent() const;
};

namespace save_reading {

// A row as the game holds it: the same, except a planet's name.
template <class Row>
void restoreFromFile(Row&) {}

inline void restoreFromFile(GeneratedPlanetsRow& row) {
    row.Name = planetNameFromFile(row.Name);
}

// Each takes the value into the field when the field can hold it, and says whether it could. A
// real that holds a whole number is that number (a file whose table declares the column REAL
// keeps the game's integers so), and an absent real is 0: the engine keeps a float that is not a
// number as NULL, and the game can write one itself.
bool takeInteger(const ColumnValue& value, int& field);
bool takeInt64(const ColumnValue& value, std::int64_t& field);
bool takeReal(const ColumnValue& value, float& field);

// Reads one column into its field, marking it in `check` when its value does not fit. False when
// the row lacks the column: the game writes every column, so the table cannot be read.
template <class Row>
bool readField(Database& db, const SaveTableErrorLines& lines, const ColumnField<Row>& field, Row& row,
               RowCheck& check, ErrorFlag& errorFlag) {
    if (!field.isRead()) {
        return true;
    }
    if (field.column >= db.columnCount) {
        db.reportError(errorFlag, SqlCode::NoColumn, lines.readerNoColumn, "No column queried");
        return false;
    }
    bool fits = true;
    switch (field.type) {
        case ColumnType::Text:
            check.textAbsent =
                !db.readTextColumn(field.column, row.*field.text, errorFlag, field.nullTextLine) ||
                check.textAbsent;
            return true;
        case ColumnType::Integer:
            fits = takeInteger(db.readColumnValue(field.column), row.*field.integer);
            break;
        case ColumnType::Int64:
            fits = takeInt64(db.readColumnValue(field.column), row.*field.int64);
            break;
        case ColumnType::Real:
            fits = takeReal(db.readColumnValue(field.column), row.*field.real);
            break;
        case ColumnType::IntegerAsReal: {
            int whole = 0;
            fits = takeInteger(db.readColumnValue(field.column), whole);
            row.*field.real = static_cast<float>(whole);
            break;
        }
        case ColumnType::RowIndex:
        case ColumnType::RowNumber:
        case ColumnType::One:
            break;
    }
    if (!fits) {
        check.unfit |= columnBit(field.column);
    }
    return true;
}

// Reads the columns of the select statement's current row that the loader uses into a new
// scratch row; false at the first column the row lacks.
template <class Row, std::size_t N>
bool readRow(Database& db, const SaveTable<Row, N>& table, std::vector<Row>& scratch, RowCheck& check,
             ErrorFlag& errorFlag) {
    Row& row = scratch.emplace_back();
    for (const ColumnField<Row>& field : table.columns) {
        if (!readField(db, *table.info.lines, field, row, check, errorFlag)) {
            return false;
        }
    }
    return true;
}

// Steps to the next row; false, with the missing row logged, when there is none.
bool stepToRow(Database& db, const SaveTableErrorLines& lines, ErrorFlag& errorFlag);

}  // namespace save_reading

// Reads the table: its first row only when its description says so, otherwise as many rows as
// it counts. An empty table is `NoRows` for the tables where that is normal and a logged failure
// for the others. `errorFlag` ends at 1 exactly when the read is `Failed`, and the scratch list
// then holds nothing; otherwise it holds every row read, those with unfit values among them.
template <class Row, std::size_t N>
SaveTableRead readSaveRows(const SaveTable<Row, N>& table, ErrorFlag& errorFlag) {
    using namespace save_reading;
    Database& db = dataAccessDatabase();
    const SaveTableErrorLines& lines = *table.info.lines;
    std::vector<Row>& scratch = db.saveScratch.*table.rows;
    SaveTableRead read;
    db.setTableName(table.info.name);
    db.buildSelectQuery(0, kSelectFromMode);

    if (table.info.firstRowOnly) {
        db.rowCount = 1;
    } else {
        db.rowCount = db.countRows(errorFlag, table.info.name);
        if (db.rowCount <= 0) {
            // An empty table is normal for some; a table that is not there never is.
            if (table.info.emptyTableIsNormal && db.prepare(db.selectStatement, db.selectQuery)) {
                db.finalizeStatement(db.selectStatement, errorFlag);
                errorFlag = 0;
                read.outcome = TableRead::NoRows;
                return read;
            }
            db.reportError(errorFlag, SqlCode::NoRow, lines.readerNoRow, "No row queried");
            return read;
        }
    }
    if (!db.prepareSelect(lines.readerPrepare, errorFlag)) {
        return read;
    }
    read.rows.reserve(static_cast<std::size_t>(db.rowCount));
    bool whole = true;
    for (db.position = 0; db.position < db.rowCount && whole; ++db.position) {
        whole = stepToRow(db, lines, errorFlag);
        if (whole && db.countRowColumns(lines.readerNoColumn, errorFlag)) {
            whole = readRow(db, table, scratch, read.rows.emplace_back(), errorFlag);
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    if (!whole || errorFlag == 1) {
        // Nothing of a table read in part is used, and nothing of it may reach the next load.
        scratch.clear();
        errorFlag = 1;
        read.rows.clear();
        return read;
    }
    read.outcome = TableRead::Rows;
    return read;
}

// Appends the rows the table's reader left to `destination` and empties the scratch list.
template <class Row, std::size_t N>
void copySaveRows(const SaveTable<Row, N>& table, std::vector<Row>& destination) {
    std::vector<Row>& scratch = dataAccessDatabase().saveScratch.*table.rows;
    for (Row& row : scratch) {
        destination.push_back(row);
        save_reading::restoreFromFile(destination.back());
    }
    scratch.clear();
}
