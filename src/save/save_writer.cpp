/*
 * Turns the lists of a SaveRows into inserts on the data access connection. writeSaveTables opens
 * and closes that connection around writeInOneTransaction, which runs the schema script and hands
 * one table after another to writeTable, where bindRow fills the insert for a row. They share the
 * Database's one `selectStatement`, so a table finalizes it before the next one prepares it, and
 * its `saveFlagList`, which grows as tagged tables finish and is itself written as a table.
 */
#include "save/save_writer.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/save_schema.h"
#include "platform/console.h"
#include "save/save_tables.h"

namespace {

// A save takes a moment; each label shows the moment it starts.
void printLabel(std::string_view label) {
    platform::out() << label << std::flush;
}

// A row as the file holds it: the same, except a planet's name.
template <class Row>
const Row& storedForm(const Row& row) {
    return row;
}

// For a planet row this plain function wins over the template; it returns a changed copy, so the
// caller's row keeps its name.
GeneratedPlanetsRow storedForm(const GeneratedPlanetsRow& row) {
    GeneratedPlanetsRow stored = row;
    stored.Name = planetNameForFile(row.Name);
    return stored;
}

// Binds every column of the row (`index`: its position in its list) to the insert.
template <class Row, std::size_t N>
bool bindRow(Database& db, const std::array<ColumnField<Row>, N>& columns, const Row& row, int index) {
    for (const ColumnField<Row>& field : columns) {
        Statement& insert = db.selectStatement;
        // Columns count from 0 and insert parameters from 1, so column 0 fills parameter 1.
        const int parameter = field.column + 1;
        bool bound = false;
        switch (field.type) {
            case ColumnType::Integer:
                bound = db.bindInt(insert, parameter, row.*field.integer);
                break;
            case ColumnType::Int64:
                bound = db.bindInt64(insert, parameter, row.*field.int64);
                break;
            case ColumnType::Real:
            case ColumnType::IntegerAsReal:
                bound = db.bindReal(insert, parameter, row.*field.real);
                break;
            case ColumnType::Text:
                bound = db.bindText(insert, parameter, row.*field.text);
                break;
            // This case and RowNumber take nothing from the row: the third row of a list gets 2
            // here and 3 there.
            case ColumnType::RowIndex:
                bound = db.bindInt(insert, parameter, index);
                break;
            case ColumnType::RowNumber:
                bound = db.bindInt(insert, parameter, index + 1);
                break;
            case ColumnType::One:
                bound = db.bindInt(insert, parameter, 1);
                break;
        }
        if (!bound) {
            return false;
        }
    }
    return true;
}

// Empties the table and writes the rows, with the table's label, dots and save flag; the end
// text follows unless the caller prints it itself. False at the first failed step.
template <class Row, std::size_t N>
bool writeTable(Database& db, const SaveTable<Row, N>& table, const std::vector<Row>& rows, bool printEndText,
                ErrorFlag& errorFlag) {
    const SaveTableInfo& info = table.info;
    if (info.labelBeforeEmptying) {
        printLabel(info.saveLabel);
    }
    db.deleteAllRows(errorFlag, info.name);
    if (errorFlag == 1) {
        return false;
    }
    // Checked after the emptying, so an empty list still clears the rows of the previous save; the
    // flag is then 0 instead of 1, and no dots or end text follow.
    if (info.skipsEmptyList && rows.empty()) {
        db.saveFlagList.push_back({std::string(info.tag), 0});
        return true;
    }
    if (!info.labelBeforeEmptying) {
        printLabel(info.saveLabel);
    }

    db.selectQuery = info.insertSql;
    if (!db.prepare(db.selectStatement, db.selectQuery)) {
        db.reportEngineError(errorFlag, SqlCode::InsertPrepareFailed, info.lines->insertPrepare);
        return false;
    }
    const std::size_t rowsToWrite = info.firstRowOnly ? std::min<std::size_t>(rows.size(), 1) : rows.size();
    ProgressDots dots(info.dotLimit);
    for (std::size_t i = 0; i < rowsToWrite; ++i) {
        // The copy storedForm makes of a planet row lives until this whole expression ends, so its
        // text still exists during the step; splitting the chain into statements would end it
        // earlier. The reset readies the insert for the next row.
        const bool written = bindRow(db, table.columns, storedForm(rows[i]), static_cast<int>(i)) &&
                             db.step(db.selectStatement) == StepResult::Done &&
                             db.resetStatement(db.selectStatement);
        if (!written) {
            db.reportEngineError(errorFlag, SqlCode::InsertPrepareFailed, info.lines->insertPrepare);
            db.selectStatement.finalize();
            return false;
        }
        if (dots.afterRow()) {
            platform::out() << '.';
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    if (errorFlag == 1) {
        return false;
    }

    // Added only after the loop, because for the flags table `rows` is this very list, and growing
    // it earlier would disturb the walk.
    if (!info.tag.empty()) {
        db.saveFlagList.push_back({std::string(info.tag), 1});
    }
    if (printEndText) {
        platform::out() << info.saveEndText << "\n\n";
    }
    return true;
}

bool writeInOneTransaction(Database& db, const SaveRows& rows, ErrorFlag& errorFlag) {
    Transaction transaction(db);
    if (!transaction.isOpen() || !db.runScript(std::string(saveSchemaText()))) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
        return false;
    }
    bool written = true;
    forEachSaveTable([&](const auto& table) {
        // The callback returns nothing that could stop the walk, so after a failure the remaining
        // tables are passed over here.
        if (!written) {
            return;
        }
        // The flags are the writer's own record of this save, and their end text follows the close.
        if constexpr (std::is_same_v<decltype(table), const decltype(kSaveFlagsTable)&>) {
            // The list holds only the flags added so far, so a tagged table visited after this one
            // would be missing from it.
            written = writeTable(db, table, db.saveFlagList, false, errorFlag);
        } else {
            written = writeTable(db, table, rows.*table.rows, true, errorFlag);
        }
    });
    if (written && !transaction.commit()) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
        written = false;
    }
    return written;
}

}  // namespace

bool writeSaveTables(const SaveRows& rows, ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    errorFlag = 0;
    db.saveFlagList.clear();
    db.openSaveDatabase(errorFlag);
    bool written = errorFlag == 0 && writeInOneTransaction(db, rows, errorFlag);

    // A flag of its own keeps the close apart from an error already in `errorFlag`; the close runs
    // even when the open or the writing failed.
    ErrorFlag closeFlag = 0;
    db.closeDatabase(closeFlag, error_line::kSaveWriterClose);
    if (closeFlag == 1) {
        errorFlag = 1;
        written = false;
    }
    if (written) {
        platform::out() << kSaveFlagsTable.info.saveEndText << "\n\n";
    }
    db.saveFlagList.clear();
    return written;
}
