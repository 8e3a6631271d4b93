/*
 * Wraps SQLite connections and statements in owning handles and runs the queries, row reads and
 * file checks that saving and loading are built on. A table read sets the table name, builds the
 * query, prepares it, steps it and takes the column count, and only then reads columns, since the
 * column readers check their index against that count. Engine failures are turned into a flag, a
 * remembered result code and a log entry through the shared reporting functions near the end. Row
 * counts and deletes use their own statement, so they leave a select in progress alone.
 */
#include "data/database.h"

#include <sqlite3.h>

#include <utility>

#include "data/bug_report.h"

// The enum's number goes into the text as it is, so SqlCode::NoColumn gives "SQL Code 7".
// Renumbering the enum would change the log.
std::string bugName(SqlCode code) {
    return "SQL Code " + std::to_string(static_cast<int>(code));
}

// --- Connection ---

Connection::Connection(Connection&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

// A handle that is let go of without a report is closed with the deferring close, so that a
// statement still pending cannot keep it alive unowned.
Connection& Connection::operator=(Connection&& other) noexcept {
    // Without this check a self-move would close the handle and then store the same closed pointer
    // again.
    if (this != &other) {
        sqlite3_close_v2(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Connection::~Connection() {
    sqlite3_close_v2(handle_);
}

int Connection::open(const char* path) {
    // The member is emptied before the open, so the old handle cannot be closed twice. Closing
    // null does nothing, which covers the first open.
    sqlite3_close_v2(std::exchange(handle_, nullptr));
    return sqlite3_open(path, &handle_);
}

int Connection::openAsItLies(const char* path) {
    sqlite3_close_v2(std::exchange(handle_, nullptr));
    // An immutable file is read as it stands, without locks, journal or write-ahead log.
    const std::string uri = std::string("file:") + path + "?immutable=1";
    return sqlite3_open_v2(uri.c_str(), &handle_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

int Connection::close() {
    // The plain close refuses while a statement is still unfinalized. The handle is then kept, so
    // the caller can read the engine's message, finalize the statement and close again.
    const int result = sqlite3_close(handle_);
    if (result == SQLITE_OK) {
        handle_ = nullptr;
    }
    return result;
}

// --- Statement ---

Statement::Statement(Statement&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // The statement held so far has no other owner, so it must be finalized before its pointer
        // is overwritten.
        finalize();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Statement::~Statement() {
    sqlite3_finalize(handle_);
}

int Statement::prepare(sqlite3* connection, const std::string& sql) {
    finalize();
    // The null last argument drops the engine's pointer to any text after the first statement, so
    // only that one is compiled. Text with several statements belongs in `runScript`.
    return sqlite3_prepare_v2(connection, sql.c_str(), static_cast<int>(sql.size()), &handle_, nullptr);
}

int Statement::finalize() {
    // The handle is emptied in the same step, so a second finalize or the destructor meets null,
    // which the engine accepts as a success.
    return sqlite3_finalize(std::exchange(handle_, nullptr));
}

// --- Connection operations ---

void Database::openFile(const char* path, HeldFile file, int failureLine, ErrorFlag& errorFlag) {
    // Opening closes the previous connection whether or not the new one succeeds, so the old
    // marker must go first.
    heldFile_ = HeldFile::None;
    if (connection.open(path) != SQLITE_OK) {
        reportEngineError(errorFlag, SqlCode::OpenFailed, failureLine);
        return;
    }
    heldFile_ = file;
    errorFlag = 0;
}

void Database::openDataDatabase(ErrorFlag& errorFlag) {
    openFile(kDataDatabasePath, HeldFile::Data, error_line::kOpenDataDatabase, errorFlag);
}

void Database::openSaveDatabase(ErrorFlag& errorFlag) {
    openFile(kSaveDatabasePath, HeldFile::Save, error_line::kOpenSaveDatabase, errorFlag);
}

void Database::closeDatabase(ErrorFlag& errorFlag, int failureLine) {
    if (connection.close() != SQLITE_OK) {
        reportEngineError(errorFlag, SqlCode::StatementFailed, failureLine);
        return;
    }
    // Reached only after a successful close. After a refused one the connection is still open, and
    // `holdsSaveDatabase` must go on saying so.
    heldFile_ = HeldFile::None;
    errorFlag = 0;
}

// --- Running statements ---

bool Database::prepare(Statement& statement, const std::string& sql) {
    return statement.prepare(connection.get(), sql) == SQLITE_OK;
}

StepResult Database::step(Statement& statement) {
    // The raw code is stored because the returned enum folds every engine error into Failed.
    stepResult = sqlite3_step(statement.get());
    if (stepResult == SQLITE_ROW) {
        return StepResult::Row;
    }
    return stepResult == SQLITE_DONE ? StepResult::Done : StepResult::Failed;
}

bool Database::resetStatement(Statement& statement) {
    return sqlite3_reset(statement.get()) == SQLITE_OK;
}

int Database::countColumns(const Statement& statement) const {
    return sqlite3_column_count(statement.get());
}

bool Database::prepareSelect(int prepareLine, ErrorFlag& errorFlag) {
    if (!prepare(selectStatement, selectQuery)) {
        reportEngineError(errorFlag, SqlCode::StatementFailed, prepareLine);
        return false;
    }
    return true;
}

bool Database::countRowColumns(int noColumnLine, ErrorFlag& errorFlag) {
    // This count is the upper bound for the column readers, so it has to be taken again whenever
    // the select statement changes.
    columnCount = countColumns(selectStatement);
    if (columnCount == 0) {
        reportError(errorFlag, SqlCode::NoColumn, noColumnLine, "No column queried");
        return false;
    }
    return true;
}

// Execution stops at the first statement that fails; earlier ones keep their effect unless a
// surrounding transaction is rolled back.
bool Database::runScript(const std::string& sql) {
    return sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// --- Binding ---

bool Database::bindInt(Statement& statement, int parameter, int value) {
    return sqlite3_bind_int(statement.get(), parameter, value) == SQLITE_OK;
}

bool Database::bindInt64(Statement& statement, int parameter, std::int64_t value) {
    return sqlite3_bind_int64(statement.get(), parameter, value) == SQLITE_OK;
}

bool Database::bindReal(Statement& statement, int parameter, float value) {
    return sqlite3_bind_double(statement.get(), parameter, static_cast<double>(value)) == SQLITE_OK;
}

bool Database::bindText(Statement& statement, int parameter, std::string_view text) {
    // The engine binds NULL for a null pointer whatever the length, and an empty view may have one.
    const char* bytes = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes the engine copy the bytes during the call, so the view's storage may
    // go away before the statement is stepped.
    return sqlite3_bind_text(statement.get(), parameter, bytes, static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

// --- Transaction ---

Transaction::Transaction(Database& database) : database_(database) {
    // The engine refuses a begin inside an open transaction. A nested object therefore stays not
    // open, and its destructor does not roll back the outer one.
    open_ = database_.runScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (open_) {
        database_.runScript("ROLLBACK");
    }
}

bool Transaction::commit() {
    // `open_` is cleared only after the engine accepted the commit, so a failed commit leaves the
    // rollback to the destructor.
    if (!open_ || !database_.runScript("COMMIT")) {
        return false;
    }
    open_ = false;
    return true;
}

// --- Statements ---

void Database::setTableName(std::string_view table) {
    tableName = table;
}

void Database::buildSelectQuery(int id, std::string_view mode) {
    if (mode != kSelectFromMode) {
        return;
    }
    // With the table name "PShip_Data", id 7 gives "Select * From PShip_Data Where ID = 7" and id
    // 0 gives "Select * From PShip_Data".
    if (id >= 1) {
        selectQuery = "Select * From " + tableName + " Where ID = " + std::to_string(id);
    } else if (id == 0) {
        selectQuery = "Select * From " + tableName;
    }
}

void Database::deleteAllRows(ErrorFlag& errorFlag, std::string_view table) {
    // The name becomes part of the SQL text because a bound parameter can stand for a value but
    // not for a table.
    auxQuery = "Delete From " + std::string(table);
    if (auxStatement.prepare(connection.get(), auxQuery) != SQLITE_OK) {
        reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kDeleteAllRows);
    } else {
        // A failed step shows in the finalize's result.
        sqlite3_step(auxStatement.get());
        errorFlag = 0;
    }
    finalizeStatement(auxStatement, errorFlag);
}

int Database::countRows(ErrorFlag& errorFlag, std::string_view table) {
    auxQuery = "Select Count(*) From " + std::string(table);
    lastCountFailure_ = CountFailure::None;
    const int prepared = auxStatement.prepare(connection.get(), auxQuery);
    if (prepared != SQLITE_OK) {
        // A missing table makes the prepare fail with the plain SQLITE_ERROR, while a damaged or
        // locked file gives a code of its own, such as SQLITE_CORRUPT or SQLITE_BUSY.
        lastCountFailure_ = prepared == SQLITE_ERROR ? CountFailure::NoSuchTable : CountFailure::Unreadable;
        reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kCountRowsPrepare);
        // Finalizing a statement that was never prepared succeeds, which must not hide the failure.
        finalizeStatement(auxStatement, errorFlag);
        errorFlag = 1;
        return 0;
    }
    stepResult = sqlite3_step(auxStatement.get());
    if (stepResult != SQLITE_ROW) {
        lastCountFailure_ = CountFailure::Unreadable;
        logError(SqlCode::NoCountRow, error_line::kCountRowsNoRow, "No row(s) returned, check for problems");
        // After a failed step the finalize repeats the engine's error, which adds a second log
        // entry and records the code for `lastFailureFoundDamage`. If it succeeds it clears the
        // flag, hence the assignment after it.
        finalizeStatement(auxStatement, errorFlag);
        errorFlag = 1;
        return 0;
    }
    errorFlag = 0;
    // The value must be read before the finalize, which destroys the row.
    const int count = sqlite3_column_int(auxStatement.get(), 0);
    finalizeStatement(auxStatement, errorFlag);
    if (errorFlag == 1) {
        lastCountFailure_ = CountFailure::Unreadable;
    }
    return count;
}

void Database::finalizeStatement(Statement& statement, ErrorFlag& errorFlag) {
    if (statement.finalize() != SQLITE_OK) {
        reportEngineError(errorFlag, SqlCode::StatementFailed, error_line::kFinalizeStatement);
        return;
    }
    errorFlag = 0;
}

// --- Telling a save file the writer cannot write into ---

bool Database::openSaveDatabaseAsItLies() {
    heldFile_ = HeldFile::None;
    if (connection.openAsItLies(kSaveDatabasePath) != SQLITE_OK) {
        // The failed open still left a handle, and the result code is read from it.
        noteFailure();
        return false;
    }
    heldFile_ = HeldFile::Save;
    return true;
}

bool Database::openSaveCopy(const std::string& copyPath) {
    heldFile_ = HeldFile::None;
    if (connection.open(copyPath.c_str()) != SQLITE_OK) {
        noteFailure();
        return false;
    }
    heldFile_ = HeldFile::Save;
    return true;
}

namespace {

// The file under the connection's main database, which the engine opens with the connection.
sqlite3_file* mainFile(sqlite3* connection) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return nullptr;
    }
    return file;
}

}  // namespace

// Any result after a successful open, not just Held, leaves the connection open, so
// `releaseSaveFile` or another open has to follow.
Database::SaveFileHold Database::holdSaveFileAgainstWriters() {
    heldFile_ = HeldFile::None;
    if (connection.open(kSaveDatabasePath) != SQLITE_OK) {
        return SaveFileHold::Failed;
    }
    heldFile_ = HeldFile::Save;
    if (isReadOnly()) {
        return SaveFileHold::ReadOnly;
    }
    sqlite3_file* file = mainFile(connection.get());
    if (file == nullptr) {
        return SaveFileHold::Failed;
    }
    // A writer takes a shared lock, then the reserved one, before it changes anything.
    for (const int lock : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED}) {
        // The locks are taken on the file object directly, because a lock gained through an SQL
        // statement would make the engine look at the journal first and replay it.
        const int result = file->pMethods->xLock(file, lock);
        if (result != SQLITE_OK) {
            // The low byte is the primary code. SQLITE_BUSY_RECOVERY, for example, is 261, and 261
            // & 0xff is 5, which is SQLITE_BUSY.
            return (result & 0xff) == SQLITE_BUSY ? SaveFileHold::InUse : SaveFileHold::Failed;
        }
    }
    return SaveFileHold::Held;
}

void Database::releaseSaveFile() {
    if (sqlite3_file* file = connection.get() != nullptr ? mainFile(connection.get()) : nullptr) {
        // These locks were taken behind the engine's back, so they are given back the same way
        // before the close.
        file->pMethods->xUnlock(file, SQLITE_LOCK_NONE);
    }
    ErrorFlag closeFlag = 0;
    closeDatabase(closeFlag);
}

bool Database::isReadOnly() const {
    return connection.get() != nullptr && sqlite3_db_readonly(connection.get(), "main") == 1;
}

bool Database::readColumnNames(std::string_view table, std::vector<std::string>& names) {
    names.clear();
    Statement columns;
    if (columns.prepare(connection.get(), "SELECT name FROM pragma_table_info(?1)") != SQLITE_OK ||
        !bindText(columns, 1, table)) {
        noteFailure();
        return false;
    }
    // The local statement and result leave `selectStatement` and `stepResult` untouched, so a read
    // in progress is not disturbed.
    int result = sqlite3_step(columns.get());
    for (; result == SQLITE_ROW; result = sqlite3_step(columns.get())) {
        const unsigned char* name = sqlite3_column_text(columns.get(), 0);
        names.emplace_back(name != nullptr ? reinterpret_cast<const char*>(name) : "");
    }
    if (result != SQLITE_DONE) {
        noteFailure();
        return false;
    }
    return true;
}

// A later success does not clear the remembered code, so the answer is meaningful only right after
// a failure.
bool Database::lastFailureFoundDamage() const {
    return lastFailure_ == SQLITE_NOTADB || lastFailure_ == SQLITE_CORRUPT;
}

void Database::noteFailure() {
    // Without a connection every engine call was refused as a misuse. The primary code is enough:
    // every kind of damage the engine tells apart is damage.
    lastFailure_ =
        connection.get() != nullptr ? sqlite3_extended_errcode(connection.get()) & 0xff : SQLITE_MISUSE;
}

// --- Error reports ---

void Database::setErrorContext() {
    sourceFileName = "database";
    wherePrefix = "File: " + sourceFileName + "  Line: ";
    buildTime = "03:12:58";
    buildDate = "May 13 2014";
    timestamp = buildDate + "  " + buildTime;
}

std::string Database::engineMessage() const {
    if (connection.get() == nullptr) {
        // Without a connection every engine call was refused as a misuse.
        return sqlite3_errstr(SQLITE_MISUSE);
    }
    const char* message = sqlite3_errmsg(connection.get());
    return message != nullptr ? message : "";
}

void Database::reportEngineError(ErrorFlag& errorFlag, SqlCode code, int line) {
    errorFlag = 1;
    // The code and the message are both taken from the connection's latest call, so no other
    // engine call may come before them.
    noteFailure();
    logError(code, line, engineMessage());
}

void Database::reportError(ErrorFlag& errorFlag, SqlCode code, int line, std::string_view description) {
    errorFlag = 1;
    logError(code, line, description);
}

void Database::logError(SqlCode code, int line, std::string_view description) {
    setErrorContext();
    logBugReport(bugName(code), std::string(description), wherePrefix + std::to_string(line), timestamp,
                 kLogFilePath);
}

// --- Reading the current row ---

int Database::readIntColumn(int column) const {
    // The engine leaves an index outside the row undefined. With a `columnCount` of 5, indexes 0
    // to 4 reach the engine and 5 gives 0, the same result as a stored NULL.
    if (column < 0 || column >= columnCount) {
        return 0;
    }
    return sqlite3_column_int(selectStatement.get(), column);
}

std::int64_t Database::readInt64Column(int column) const {
    if (column < 0 || column >= columnCount) {
        return 0;
    }
    return sqlite3_column_int64(selectStatement.get(), column);
}

float Database::readRealColumn(int column) const {
    if (column < 0 || column >= columnCount) {
        return 0.0f;
    }
    return static_cast<float>(sqlite3_column_double(selectStatement.get(), column));
}

bool Database::readTextColumn(int column, std::string& field, ErrorFlag& errorFlag, int nullTextLine) {
    const unsigned char* text = nullptr;
    if (column >= 0 && column < columnCount) {
        text = sqlite3_column_text(selectStatement.get(), column);
    }
    if (text == nullptr) {
        reportError(errorFlag, SqlCode::NullText, nullTextLine, "Data returned equals NULL");
        return false;
    }
    // The text is copied at once because the engine's pointer is valid only until the next step,
    // reset or finalize. The copy ends at the first zero byte.
    field = reinterpret_cast<const char*>(text);
    // Success overwrites a failure left by an earlier column, so a caller reading several texts
    // must check after each one.
    errorFlag = 0;
    return true;
}

ColumnValue Database::readColumnValue(int column) const {
    ColumnValue value;
    if (column < 0 || column >= columnCount) {
        return value;
    }
    // One call into the statement for the value; its kind and number are then read off the value.
    sqlite3_value* held = sqlite3_column_value(selectStatement.get(), column);
    // The kind is that of the stored value, not the declared column type; asking for a number
    // first could convert it.
    switch (sqlite3_value_type(held)) {
        case SQLITE_INTEGER:
            value.kind = ColumnValue::Kind::Integer;
            value.integer = sqlite3_value_int64(held);
            break;
        case SQLITE_FLOAT:
            value.kind = ColumnValue::Kind::Real;
            value.real = sqlite3_value_double(held);
            break;
        case SQLITE_TEXT:
            value.kind = ColumnValue::Kind::Text;
            break;
        case SQLITE_BLOB:
            value.kind = ColumnValue::Kind::Blob;
            break;
        // SQLITE_NULL ends up here and keeps the default kind, Null.
        default:
            break;
    }
    return value;
}

// --- The three instances ---

Database& dataAccessDatabase() {
    static Database instance;
    return instance;
}

Database& mainDatabase() {
    static Database instance;
    return instance;
}

Database& officeDatabase() {
    static Database instance;
    return instance;
}

void resetDatabases() {
    // Members are move-assigned in declaration order, so the connection is closed before its
    // statements are finalized. The deferring close allows this: the engine frees the connection
    // once the last statement is gone.
    dataAccessDatabase() = Database();
    mainDatabase() = Database();
    officeDatabase() = Database();
}
