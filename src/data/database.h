// A connection to one of the game's two database files, with the statements it runs, the rows
// its table readers collect and the context every error report carries. It is the only code that
// talks to SQLite. No operation throws: each writes its outcome into the caller's error flag
// (1 failed, 0 succeeded) and appends a report to the log when the engine call failed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/save_rows.h"
#include "data/table_rows.h"

struct sqlite3;
struct sqlite3_stmt;

// The files lie in the working directory.
inline constexpr const char* kDataDatabasePath = "hbDatabase.sqlite";
inline constexpr const char* kSaveDatabasePath = "hbSave.sqlite";

// The only mode in which a select query is built.
inline constexpr std::string_view kSelectFromMode = "select from";

// The caller's outcome flag of every database operation: 1 failed, 0 succeeded.
using ErrorFlag = std::uint8_t;

// The error codes of the log ("SQL Code 1" and so on); there never was a code 4.
enum class SqlCode {
    OpenFailed = 1,
    InsertPrepareFailed = 2,
    StatementFailed = 3,  // a prepare, a finalize or a close
    NoCountRow = 5,
    NullText = 6,
    NoColumn = 7,
    NoRow = 8,
};

std::string bugName(SqlCode code);

// The line every report names as where it occurred. They are part of the log's text, so they
// stay fixed whatever this file looks like.
namespace error_line {
inline constexpr int kOpenDataDatabase = 23;
inline constexpr int kOpenSaveDatabase = 38;
inline constexpr int kSaveWriterClose = 5953;  // also its transaction and its looks into the file
inline constexpr int kDeleteAllRows = 6000;
inline constexpr int kCountRowsNoRow = 6027;
inline constexpr int kCountRowsPrepare = 6037;
inline constexpr int kFinalizeStatement = 6051;
inline constexpr int kCloseDatabase = 6066;
}  // namespace error_line

// Report lines of the save tables, in the order the save writer writes them: the failed prepare
// of a table's insert ("SQL Code 2", also a failed bind or insert of its rows) and of its
// reader's select ("SQL Code 3"), the reader's row without columns ("SQL Code 7") and its missing
// row ("SQL Code 8"). The lines of a NULL text are with each table's columns.
struct SaveTableErrorLines {
    std::string_view table;
    int insertPrepare;
    int readerPrepare;
    int readerNoColumn;
    int readerNoRow;
};

inline constexpr std::array<SaveTableErrorLines, 19> kSaveTableErrorLines = {{
    {"Player_Data", 4756, 2139, 2123, 2131},        {"PShip_Data", 4849, 2376, 2367, 2384},
    {"PShip_WSpreads", 4893, 2515, 2506, 2523},     {"PShip_WHPVect", 4951, 2613, 2604, 2621},
    {"PShip_Inv", 5015, 2717, 2708, 2725},          {"Player_W_Data", 5073, 2831, 2822, 2839},
    {"PWShip_Data", 5167, 3019, 3010, 3027},        {"PWShip_WSpreads", 5226, 3140, 3131, 3148},
    {"PWShip_WHPVect", 5286, 3242, 3233, 3250},     {"Mission_Data", 5389, 3571, 3562, 3579},
    {"Relationship_Data", 5445, 3686, 3677, 3694},  {"Generated_Stations", 5511, 3829, 3820, 3837},
    {"Player_Station_Inv", 5571, 3938, 3929, 3946}, {"Generated_Planets", 5655, 4110, 4101, 4118},
    {"Planetary_Defenses", 5711, 4206, 4197, 4214}, {"Planetary_Shields", 5766, 4285, 4274, 4293},
    {"GP_Belts", 5830, 4388, 4377, 4396},           {"GPB_Roids", 5900, 4549, 4538, 4557},
    {"Save_Flags", 5943, 4648, 4639, 4656},
}};

// Owns one engine connection. Closing leaves no handle behind, and an object that goes away
// closes what it still holds.
class Connection {
  public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection();

    sqlite3* get() const { return handle_; }

    // Opens the file in the engine's default mode (read and write, created when missing). A
    // handle held before is closed first. Returns the engine's result; even a failed open leaves
    // a handle, which carries the engine's message and is released by the next close.
    int open(const char* path);

    // Opens the file read only and exactly as it lies: no lock is taken, and a journal or
    // write-ahead log beside it is neither replayed nor touched. The path must need no escaping
    // in a URI. Returns the engine's result, as `open` does.
    int openAsItLies(const char* path);

    // Returns the engine's result. Closing when nothing is open succeeds.
    int close();

  private:
    sqlite3* handle_ = nullptr;
};

// Owns one prepared statement from its prepare to its finalize.
class Statement {
  public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();

    sqlite3_stmt* get() const { return handle_; }

    // Prepares the whole text on the connection; a statement held before is finalized first.
    // Returns the engine's result; after a failure no statement is held.
    int prepare(sqlite3* connection, const std::string& sql);

    // Returns the engine's result, which repeats the error of a failed step. Finalizing when no
    // statement is held succeeds.
    int finalize();

  private:
    sqlite3_stmt* handle_ = nullptr;
};

// What a step of a statement gave: a row to read, the end of the statement, or an engine error.
enum class StepResult { Row, Done, Failed };

// One column of the current row as the file holds it, whatever the table declares: the kind of
// value and, for a number, the number.
struct ColumnValue {
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;  // an Integer's value
    double real = 0.0;         // a Real's value
};

// Whether a table reader reports a query that finds no row ("SQL Code 8"). A row the data file
// may rightly lack is `Quiet`. The choice goes with each read, so no later read can inherit it.
enum class MissingRow { Reported, Quiet };

// Why the last row count failed, by the engine's result: the file holds no such table (the
// statement could not be prepared for a plain error: a file the open has just made, an empty file,
// a database of other tables), or the file is there but cannot be read (not a database, damaged,
// held by another program, an input or output fault, no access).
enum class CountFailure { None, NoSuchTable, Unreadable };

class Database {
  public:
    // --- Connection operations ---
    void openDataDatabase(ErrorFlag& errorFlag);
    void openSaveDatabase(ErrorFlag& errorFlag);
    // A failed close is reported at `failureLine` (the save writer has a line of its own).
    void closeDatabase(ErrorFlag& errorFlag, int failureLine = error_line::kCloseDatabase);
    // From a successful open of the save file to the close. The static queries share the data
    // access connection with saving and loading, and must not replace it while this holds.
    bool holdsSaveDatabase() const { return heldFile_ == HeldFile::Save; }

    // --- Running statements ---
    // Prepares the whole text on this connection; false, and no statement held, when it fails.
    bool prepare(Statement& statement, const std::string& sql);
    // Steps once; the engine's own result is kept in `stepResult`.
    StepResult step(Statement& statement);
    // Makes a stepped statement ready to run again; the values bound stay. False on failure.
    bool resetStatement(Statement& statement);
    // The number of columns of the statement's rows.
    int countColumns(const Statement& statement) const;
    // The table readers' two checks, each reported at the reader's own line: the select statement
    // prepared from the select query ("SQL Code 3" when it fails), and `columnCount` taken from its
    // current row ("SQL Code 7" when the row has none). False when the check failed.
    bool prepareSelect(int prepareLine, ErrorFlag& errorFlag);
    bool countRowColumns(int noColumnLine, ErrorFlag& errorFlag);
    // Runs SQL text of one or more statements that give no rows; false when one failed.
    bool runScript(const std::string& sql);

    // --- Binding (parameters count from 1); false when the engine refused the value ---
    bool bindInt(Statement& statement, int parameter, int value);
    bool bindInt64(Statement& statement, int parameter, std::int64_t value);
    // Widened to double precision, which gives the same float back when read.
    bool bindReal(Statement& statement, int parameter, float value);
    // Copied by the engine, with its own length in bytes; an empty text is '' and never NULL.
    bool bindText(Statement& statement, int parameter, std::string_view text);

    // --- Statements ---
    void setTableName(std::string_view table);
    // "Select * From <table> Where ID = <id>" for an id of 1 or more, the whole table for id 0.
    // A negative id or any mode but "select from" leaves the previous query in place, so callers
    // must never pass a negative id.
    void buildSelectQuery(int id, std::string_view mode);
    void deleteAllRows(ErrorFlag& errorFlag, std::string_view table);
    // The rows of the table (0 when it cannot be counted). The flag keeps the first failure of
    // the count, and `lastCountFailure` tells what kind it was.
    int countRows(ErrorFlag& errorFlag, std::string_view table);
    CountFailure lastCountFailure() const { return lastCountFailure_; }
    void finalizeStatement(Statement& statement, ErrorFlag& errorFlag);

    // --- Error reports ---
    void setErrorContext();
    // The engine's current message for the connection ("" when it has none).
    std::string engineMessage() const;
    // Sets the flag to 1 and logs the report with the engine's message.
    void reportEngineError(ErrorFlag& errorFlag, SqlCode code, int line);
    // Sets the flag to 1 and logs the report with a fixed description.
    void reportError(ErrorFlag& errorFlag, SqlCode code, int line, std::string_view description);
    // Logs without touching any flag.
    void logError(SqlCode code, int line, std::string_view description);

    // --- Telling a save file the writer cannot write into ---
    // Opens a save file to look into: the save file as it lies (`Connection::openAsItLies`), so
    // that looking into a file that is no database, or a damaged one, changes nothing of it or of
    // the files beside it; or a copy of it at `copyPath`, opened as the game opens a save, so that
    // the engine first replays into the copy the journal or log copied with it. False, with nothing
    // logged, when it cannot be opened.
    bool openSaveDatabaseAsItLies();
    bool openSaveCopy(const std::string& copyPath);
    // How taking hold of the save file went.
    enum class SaveFileHold { Held, InUse, ReadOnly, Failed };
    // Opens the save file and takes, through the file itself, the locks a writer takes before it
    // writes, so that nothing in or beside the file is replayed: while it is held, no other program
    // is writing the file. The connection stays open, holding them, until `releaseSaveFile`.
    SaveFileHold holdSaveFileAgainstWriters();
    void releaseSaveFile();
    // Whether the open file may not be written (a read-only file or folder).
    bool isReadOnly() const;
    // The names of the table's columns in the open file, in order; none when it has no such table.
    // False, with nothing logged, when the engine could not read them.
    bool readColumnNames(std::string_view table, std::vector<std::string>& names);
    // Whether the engine's last failure, reported or met by `readColumnNames`, found the file to be
    // no database or a damaged one.
    bool lastFailureFoundDamage() const;

    // --- Reading the current row of the select statement ---
    // Columns at or past `columnCount` are never asked of the engine: they read as 0, and as an
    // absent text.
    int readIntColumn(int column) const;
    std::int64_t readInt64Column(int column) const;
    float readRealColumn(int column) const;  // the engine's double narrowed to float
    // Present: the field takes the text and the flag 0. Absent (NULL): the field stays as it was
    // and "SQL Code 6" is reported at `nullTextLine`. True when the text was present.
    bool readTextColumn(int column, std::string& field, ErrorFlag& errorFlag, int nullTextLine);
    // The column's value as the file holds it, asked of the engine once (a column past
    // `columnCount` holds nothing: Null).
    ColumnValue readColumnValue(int column) const;

    // The open file and the two statements: the readers' select and the count's or delete's.
    Connection connection;
    Statement selectStatement;
    Statement auxStatement;
    std::string selectQuery;
    std::string auxQuery;

    // Where each data-table reader leaves its rows until the copy step takes them.
    std::vector<ShipDataRow> shipDataRows;
    std::vector<WeaponDataRow> weaponDataRows;
    std::vector<MissionDataRow> missionDataRows;
    std::vector<std::string> msgDataTexts;
    std::vector<std::string> rankDataTexts;
    std::vector<std::string> raceDataTexts;
    std::vector<std::string> dispoDataTexts;
    std::vector<PlanetNamesRow> planetNamesRows;
    std::vector<EquipmentDataRow> equipmentDataRows;
    std::vector<std::string> nameDbTexts;
    std::vector<ResourceDataRow> resourceRows;
    std::vector<OreDataRow> oreRows;
    // The same for the save tables, and the save flags the writer records while it writes.
    SaveRows saveScratch;
    std::vector<SaveFlagsRow> saveFlagList;

    // The readers' loop state.
    int columnCount = 0;     // columns of the current row, as the engine reports them
    int rowCount = 0;        // the count an all-rows reader loops over
    int position = 0;        // the column (single-row readers) or the row (all-rows readers)
    int columnPosition = 0;  // the column of an all-rows reader
    int stepResult = 0;      // the engine's result of the last step

    std::string tableName;  // what the next select query reads

    // What every error report names as the place and time of the program.
    std::string sourceFileName;
    std::string wherePrefix;
    std::string buildTime;
    std::string buildDate;
    std::string timestamp;

  private:
    enum class HeldFile { None, Data, Save };

    // Opens the file on the connection; a failure is reported at `failureLine`.
    void openFile(const char* path, HeldFile file, int failureLine, ErrorFlag& errorFlag);
    // Keeps the engine's result code of the failure just met, for `lastFailureFoundDamage`.
    void noteFailure();

    HeldFile heldFile_ = HeldFile::None;
    CountFailure lastCountFailure_ = CountFailure::None;
    int lastFailure_ = 0;
};

// One transaction on a database's connection, begun when the object is made ("BEGIN IMMEDIATE",
// so no other writer gets in between). It ends with a successful `commit`; leaving the scope in
// any other way rolls back all it did, so no failure path can leave it open.
class Transaction {
  public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // The begin succeeded and neither a commit nor the rollback has ended the transaction.
    bool isOpen() const { return open_; }
    // False when the commit failed; the transaction is then still rolled back at the end of the scope.
    bool commit();

  private:
    Database& database_;
    bool open_ = false;
};

// The three connections of the game: the data access layer's (static data, the save writer,
// loading and saving), main's (the title menu's look for a save) and the mission offices'.
Database& dataAccessDatabase();
Database& mainDatabase();
Database& officeDatabase();

// Test seam: closes whatever the three hold and brings them back to their start-up state.
void resetDatabases();
