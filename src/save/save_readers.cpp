#include "save/save_readers.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool SaveTableRead::anyUnfit() const {
    return std::any_of(rows.begin(), rows.end(), [](const RowCheck& row) { return !row.fits(); });
}

bool SaveTableRead::anyTextAbsent() const {
    return std::any_of(rows.begin(), rows.end(), [](const RowCheck& row) { return row.textAbsent; });
}

namespace save_reading {

namespace {

// The whole number a value holds, when it holds one within [low, high].
template <class Whole>
bool wholeNumber(const ColumnValue& value, Whole& whole) {
    constexpr auto low = std::numeric_limits<Whole>::min();
    constexpr auto high = std::numeric_limits<Whole>::max();
    if (value.kind == ColumnValue::Kind::Integer) {
        if (value.integer < low || value.integer > high) {
            return false;
        }
        whole = static_cast<Whole>(value.integer);
        return true;
    }
    // -2^63 and 2^31 - 1 are exact as doubles, but 2^63 - 1 is not: the upper bound is the power
    // of two just above the range, and excluded.
    constexpr double above = -2.0 * static_cast<double>(low / 2);
    if (value.kind == ColumnValue::Kind::Real && std::trunc(value.real) == value.real &&
        value.real >= static_cast<double>(low) && value.real < above) {
        whole = static_cast<Whole>(value.real);
        return true;
    }
    return false;
}

}  // namespace

bool takeInteger(const ColumnValue& value, int& field) {
    return wholeNumber(value, field);
}

bool takeInt64(const ColumnValue& value, std::int64_t& field) {
    return wholeNumber(value, field);
}

bool takeReal(const ColumnValue& value, float& field) {
    switch (value.kind) {
        case ColumnValue::Kind::Null:
            field = 0.0f;
            return true;
        case ColumnValue::Kind::Integer:
            field = static_cast<float>(value.integer);
            return true;
        case ColumnValue::Kind::Real:
            field = static_cast<float>(value.real);
            return true;
        case ColumnValue::Kind::Text:
        case ColumnValue::Kind::Blob:
            break;
    }
    return false;
}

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
