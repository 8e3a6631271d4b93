#include "save/save_writer.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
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

// The columns an insert names: "Insert Into T (A, B, ...) Values (...)".
std::vector<std::string_view> insertColumns(std::string_view insertSql) {
    const std::size_t open = insertSql.find('(') + 1;
    std::string_view list = insertSql.substr(open, insertSql.find(')', open) - open);
    std::vector<std::string_view> columns;
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        std::string_view column = list.substr(0, comma);
        column.remove_prefix(std::min(column.find_first_not_of(' '), column.size()));
        columns.push_back(column);
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return columns;
}

// Column names match as the engine matches them, whatever their letter case.
bool sameColumnName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

enum class FileTables { Fit, LackAColumn, Unreadable };

// Whether each table the file holds has every column its insert names. A table the file lacks is
// made from the schema text and a column more is no matter, but a missing one would refuse every
// save. The engine's refusal of the first such insert is logged, as it always was.
FileTables checkFileTables(Database& db, ErrorFlag& errorFlag) {
    FileTables verdict = FileTables::Fit;
    forEachSaveTable([&](const auto& table) {
        if (verdict != FileTables::Fit) {
            return;
        }
        const SaveTableInfo& info = table.info;
        std::vector<std::string> inFile;
        if (!db.readColumnNames(info.name, inFile)) {
            db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
            verdict = FileTables::Unreadable;
            return;
        }
        const auto inFileToo = [&](std::string_view column) {
            return std::ranges::any_of(inFile,
                                       [&](const std::string& name) { return sameColumnName(name, column); });
        };
        if (inFile.empty() || std::ranges::all_of(insertColumns(info.insertSql), inFileToo)) {
            return;
        }
        db.selectQuery = info.insertSql;
        if (!db.prepare(db.selectStatement, db.selectQuery)) {
            db.reportEngineError(errorFlag, SqlCode::InsertPrepareFailed, info.lines->insertPrepare);
        }
        db.selectStatement.finalize();
        errorFlag = 1;
        verdict = FileTables::LackAColumn;
    });
    return verdict;
}

// A failed save, by what the engine said of the file at the failure just logged.
SaveWriteOutcome failure(const Database& db) {
    return db.lastFailureFoundDamage() ? SaveWriteOutcome::FileUnusable : SaveWriteOutcome::Failed;
}

SaveWriteOutcome writeInOneTransaction(Database& db, const SaveRows& rows, ErrorFlag& errorFlag) {
    Transaction transaction(db);
    if (!transaction.isOpen()) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
        return failure(db);
    }
    // A file the player may not write fails at its first write, as it always has, whatever its
    // tables: it is not the game's to keep aside.
    switch (db.isReadOnly() ? FileTables::Fit : checkFileTables(db, errorFlag)) {
        case FileTables::LackAColumn:
            return SaveWriteOutcome::FileUnusable;
        case FileTables::Unreadable:
            return failure(db);
        case FileTables::Fit:
            break;
    }
    if (!db.runScript(std::string(saveSchemaText()))) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
        return failure(db);
    }
    bool written = true;
    forEachSaveTable([&](const auto& table) {
        if (!written) {
            return;
        }
        // The flags are the writer's own record of this save, and their end text follows the close.
        if constexpr (std::is_same_v<decltype(table), const decltype(kSaveFlagsTable)&>) {
            written = writeTable(db, table, db.saveFlagList, false, errorFlag);
        } else {
            written = writeTable(db, table, rows.*table.rows, true, errorFlag);
        }
    });
    if (written && !transaction.commit()) {
        db.reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kSaveWriterClose);
        written = false;
    }
    return written ? SaveWriteOutcome::Written : failure(db);
}

}  // namespace

SaveWriteOutcome writeSaveTables(const SaveRows& rows, ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    errorFlag = 0;
    db.saveFlagList.clear();
    db.openSaveDatabase(errorFlag);
    SaveWriteOutcome outcome =
        errorFlag == 0 ? writeInOneTransaction(db, rows, errorFlag) : SaveWriteOutcome::Failed;

    ErrorFlag closeFlag = 0;
    db.closeDatabase(closeFlag, error_line::kSaveWriterClose);
    if (closeFlag == 1) {
        errorFlag = 1;
        if (outcome == SaveWriteOutcome::Written) {
            outcome = SaveWriteOutcome::Failed;
        }
    }
    if (outcome == SaveWriteOutcome::Written) {
        platform::out() << kSaveFlagsTable.info.saveEndText << "\n\n";
    }
    db.saveFlagList.clear();
    return outcome;
}
