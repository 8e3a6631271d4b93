/*
 * Reads the built data file through SQLite. Each query opens its own read-only connection, copies
 * the result into StoredRow values and closes again, so the returned rows do not depend on SQLite.
 * The table functions build their SQL text and go through queryContent(), which throws when
 * opening, preparing or stepping fails; the column readers work on the copied rows alone.
 */
#include "content/content_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace {

// An owned read-only connection to the built data file.
class ReadOnlyConnection {
  public:
    ReadOnlyConnection() {
        // SQLite may hand back a handle even when opening fails. It is closed here because a
        // throwing constructor gets no destructor call, and the message is copied first because it
        // belongs to the handle.
        if (sqlite3_open_v2(HB_DATA_DB, &handle_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            std::string message = handle_ ? sqlite3_errmsg(handle_) : "out of memory";
            sqlite3_close(handle_);
            throw std::runtime_error(std::string("cannot open ") + HB_DATA_DB + ": " + message);
        }
    }
    ReadOnlyConnection(const ReadOnlyConnection&) = delete;
    ReadOnlyConnection& operator=(const ReadOnlyConnection&) = delete;
    ~ReadOnlyConnection() { sqlite3_close(handle_); }

    sqlite3* get() const { return handle_; }

  private:
    sqlite3* handle_ = nullptr;
};

StoredValue readValue(sqlite3_stmt* statement, int column) {
    StoredValue value;
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            value.kind = StoredValue::Kind::Integer;
            value.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            value.kind = StoredValue::Kind::Real;
            value.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
            value.kind = StoredValue::Kind::Text;
            value.text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            break;
        case SQLITE_BLOB:
            value.kind = StoredValue::Kind::Blob;
            break;
        default:
            break;
    }
    return value;
}

}  // namespace

std::vector<StoredRow> queryContent(const std::string& sql) {
    ReadOnlyConnection connection;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error("cannot prepare \"" + sql + "\": " + sqlite3_errmsg(connection.get()));
    }
    std::vector<StoredRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        StoredRow row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(readValue(statement, column));
        }
        rows.push_back(std::move(row));
    }
    // Finalized before the result is checked, so a failed run releases the statement too, and
    // before the connection closes, which SQLite refuses while a statement is open.
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) {
        throw std::runtime_error("cannot run \"" + sql + "\"");
    }
    return rows;
}

std::map<int, StoredRow> readTable(const std::string& table) {
    std::map<int, StoredRow> rows;
    for (StoredRow& row : queryContent("SELECT * FROM " + table + " ORDER BY ID")) {
        // Read before the row is moved from. emplace() keeps the first row of a repeated key, and
        // an ID that is not an integer reads as 0.
        int id = static_cast<int>(intAt(row, 0));
        rows.emplace(id, std::move(row));
    }
    return rows;
}

std::set<int> idsOf(const std::string& table) {
    std::set<int> ids;
    for (const StoredRow& row : queryContent("SELECT ID FROM " + table)) {
        ids.insert(static_cast<int>(intAt(row, 0)));
    }
    return ids;
}

std::vector<ColumnInfo> columnsOf(const std::string& table) {
    std::vector<ColumnInfo> columns;
    for (const StoredRow& row : queryContent("PRAGMA table_info(" + table + ")")) {
        // Positions in a table_info row: 1 name, 2 declared type, 3 not-null flag, 5 the column's
        // place in the primary key, which is 0 outside it.
        columns.push_back({textAt(row, 1), textAt(row, 2), intAt(row, 3) != 0, intAt(row, 5) != 0});
    }
    return columns;
}

std::int64_t intAt(const StoredRow& row, int column) {
    // at() throws for a column past the row's end. A stored real is not truncated here: 2.5 reads
    // as 0.
    const StoredValue& value = row.at(column);
    return value.kind == StoredValue::Kind::Integer ? value.integer : 0;
}

double realAt(const StoredRow& row, int column) {
    return row.at(column).number();
}

const std::string& textAt(const StoredRow& row, int column) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string empty;
    const StoredValue& value = row.at(column);
    return value.kind == StoredValue::Kind::Text ? value.text : empty;
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::set<int> idRange(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) {
        ids.insert(id);
    }
    return ids;
}
