#include "save/save_readers.h"

namespace save_reading {

bool stepToRow(Database& db, const SaveTableErrorLines& lines, ErrorFlag& errorFlag) {
    // A table that ends early, or an engine error in the middle, leaves the table unread: reading
    // on would give rows of zeros and absent texts.
    if (db.step(db.selectStatement) != StepResult::Row) {
        db.reportError(errorFlag, SqlCode::NoRow, lines.readerNoRow, "No row queried");
        return false;
    }
    return true;
}

}  // namespace save_reading
