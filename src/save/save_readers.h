// The readers of the save tables and their copy steps. A reader runs "Select * From " and the
// table's name on the data access connection (the save file must be open on it) and leaves every
// row it read, field by field through the table's column map, in the connection's scratch list
// for the table; the copy step appends them to a list of the caller's and empties the scratch.
#pragma once

#include <vector>

#include "data/column_map.h"
#include "data/database.h"
#include "save/save_tables.h"

// How a read went. `Failed` covers every reason the table could not be read whole: no such
// table, no rows where rows were due, a failed prepare, step or finalize. Each is logged.
enum class TableRead { Rows, NoRows, Failed };

namespace save_reading {

// A row as the game holds it: the same, except a planet's name.
template <class Row>
void restoreFromFile(Row&) {}

inline void restoreFromFile(GeneratedPlanetsRow& row) {
    row.Name = planetNameFromFile(row.Name);
}

// Reads the listed columns of the select statement's current row into a new scratch row; columns
// the row does not have are passed over.
template <class Row, std::size_t N>
void readRow(Database& db, const SaveTable<Row, N>& table, std::vector<Row>& scratch, ErrorFlag& errorFlag) {
    scratch.emplace_back();
    for (const ColumnField<Row>& field : table.columns) {
        if (field.column < db.columnCount) {
            readColumn(db, field, scratch.back(), errorFlag);
        }
    }
}

// Steps to the next row; false, with the missing row logged, when there is none.
bool stepToRow(Database& db, const SaveTableErrorLines& lines, ErrorFlag& errorFlag);

}  // namespace save_reading

// Reads the table: its first row only when its description says so, otherwise as many rows as
// it counts. An empty table is `NoRows` for the tables where that is normal and a logged failure
// for the others. `errorFlag` ends at 1 exactly when the read is `Failed`, and the scratch list
// then holds nothing.
template <class Row, std::size_t N>
TableRead readSaveRows(const SaveTable<Row, N>& table, ErrorFlag& errorFlag) {
    using namespace save_reading;
    Database& db = dataAccessDatabase();
    const SaveTableErrorLines& lines = *table.info.lines;
    std::vector<Row>& scratch = db.saveScratch.*table.rows;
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
                return TableRead::NoRows;
            }
            db.reportError(errorFlag, SqlCode::NoRow, lines.readerNoRow, "No row queried");
            return TableRead::Failed;
        }
    }
    if (!db.prepareSelect(lines.readerPrepare, errorFlag)) {
        return TableRead::Failed;
    }
    bool whole = true;
    for (db.position = 0; db.position < db.rowCount && whole; ++db.position) {
        whole = stepToRow(db, lines, errorFlag);
        if (whole && db.countRowColumns(lines.readerNoColumn, errorFlag)) {
            readRow(db, table, scratch, errorFlag);
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    if (!whole || errorFlag == 1) {
        // Nothing of a table read in part is used, and nothing of it may reach the next load.
        scratch.clear();
        errorFlag = 1;
        return TableRead::Failed;
    }
    return TableRead::Rows;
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
