// The readers of the save tables and their copy steps. A reader runs "Select * From " and the
// table's name on the data access connection (the save file must be open on it) and leaves every
// row it read, field by field through the table's column map, in the connection's scratch list
// for the table; the copy step appends them to a list of the caller's and empties the scratch.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "data/column_map.h"
#include "data/database.h"
#include "save/save_tables.h"

// How a read went. `Failed` covers every reason the table could not be read whole: no such
// table, no rows where rows were due, a failed prepare, step or finalize, a row that lacks a
// column or holds no text where a text is due. Each is logged.
enum class TableRead { Rows, NoRows, Failed };

// A read, with the rows that hold a value their field cannot take: an integer beyond the 32 bits
// of its field, or no integer at all (NULL). Such rows stay in the list, so that the rows after
// them keep their positions; the loader passes them over.
struct SaveTableRead {
    TableRead outcome = TableRead::Failed;
    std::vector<std::size_t> unfitRows;  // positions in the list read, ascending

    bool fits(std::size_t position) const {
        return std::find(unfitRows.begin(), unfitRows.end(), position) == unfitRows.end();
    }
};

namespace save_reading {

// A row as the game holds it: the same, except a planet's name.
template <class Row>
void restoreFromFile(Row&) {}

inline void restoreFromFile(GeneratedPlanetsRow& row) {
    row.Name = planetNameFromFile(row.Name);
}

// What became of one row of the select statement.
enum class RowRead { Fits, Unfit, Unreadable };

// Reads one column into its field. The game writes every column of every row, so a column that
// is not there or a text that is absent means the table cannot be read; an integer its field
// cannot hold makes the row unfit. A real may be absent: the engine keeps a float that is not a
// number as NULL, and it reads back as 0, as it always has.
template <class Row>
RowRead readField(Database& db, const SaveTableErrorLines& lines, const ColumnField<Row>& field, Row& row,
                  ErrorFlag& errorFlag) {
    if (!field.hasField()) {
        return RowRead::Fits;
    }
    if (field.column >= db.columnCount) {
        db.reportError(errorFlag, SqlCode::NoColumn, lines.readerNoColumn, "No column queried");
        return RowRead::Unreadable;
    }
    if (field.type == ColumnType::Text) {
        const bool present = db.readTextColumn(field.column, row.*field.text, errorFlag, field.nullTextLine);
        return present ? RowRead::Fits : RowRead::Unreadable;
    }
    if (field.type != ColumnType::Real && db.isNullColumn(field.column)) {
        return RowRead::Unfit;
    }
    if (field.type == ColumnType::Integer) {
        const std::int64_t value = db.readInt64Column(field.column);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            return RowRead::Unfit;
        }
        row.*field.integer = static_cast<int>(value);
        return RowRead::Fits;
    }
    readColumn(db, field, row, errorFlag);
    return RowRead::Fits;
}

// Reads the listed columns of the select statement's current row into a new scratch row, up to
// the first that cannot be read.
template <class Row, std::size_t N>
RowRead readRow(Database& db, const SaveTable<Row, N>& table, std::vector<Row>& scratch,
                ErrorFlag& errorFlag) {
    Row& row = scratch.emplace_back();
    RowRead result = RowRead::Fits;
    for (const ColumnField<Row>& field : table.columns) {
        const RowRead read = readField(db, *table.info.lines, field, row, errorFlag);
        if (read == RowRead::Unreadable) {
            return read;
        }
        if (read == RowRead::Unfit) {
            result = read;
        }
    }
    return result;
}

// Steps to the next row; false, with the missing row logged, when there is none.
bool stepToRow(Database& db, const SaveTableErrorLines& lines, ErrorFlag& errorFlag);

}  // namespace save_reading

// Reads the table: its first row only when its description says so, otherwise as many rows as
// it counts. An empty table is `NoRows` for the tables where that is normal and a logged failure
// for the others. `errorFlag` ends at 1 exactly when the read is `Failed`, and the scratch list
// then holds nothing; otherwise it holds every row read, the unfit ones among them.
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
    bool whole = true;
    for (db.position = 0; db.position < db.rowCount && whole; ++db.position) {
        whole = stepToRow(db, lines, errorFlag);
        if (whole && db.countRowColumns(lines.readerNoColumn, errorFlag)) {
            const RowRead row = readRow(db, table, scratch, errorFlag);
            whole = row != RowRead::Unreadable;
            if (row == RowRead::Unfit) {
                read.unfitRows.push_back(scratch.size() - 1);
            }
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    if (!whole || errorFlag == 1) {
        // Nothing of a table read in part is used, and nothing of it may reach the next load.
        scratch.clear();
        errorFlag = 1;
        read.unfitRows.clear();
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
