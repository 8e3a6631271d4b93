/*
 * Reads static tables through the select query the shared Database holds, leaves the rows in that
 * Database's scratch lists and hands them to a caller's list in a second step. Tables of several
 * columns go through a compile-time column map and readFirstRow, tables of one text through
 * readFirstText, and both take just the first row; the planet names have their own loop over the
 * whole table. The readers share the Database's statement, position counters and scratch lists, so
 * one read must finish before the next begins. Rows stay in a scratch list until the matching copy
 * step clears it, so reader and copy step run in pairs, reader first.
 */
#include "data/table_readers.h"

#include <array>
#include <cstddef>

#include "data/column_map.h"

namespace {

// The report lines of a reader's other failures.
struct ReaderLines {
    // The constants below fill these fields by position: no column, no row, prepare. All three are
    // plain ints, so swapped values still compile and only make a failure report the wrong line.
    int noColumn;  // "SQL Code 7"
    int noRow;     // "SQL Code 8"
    int prepare;   // "SQL Code 3"
};

// --- The column maps of the static tables ---

using S = ShipDataRow;
// The array takes its length and element type from the entries, so a new column needs no count
// changed. Each entry ties a column number of the query's row to a field, whatever the order of
// the fields in the struct.
constexpr std::array kShipDataColumns = {
    integerColumn(0, &S::ID),
    textColumn(1, &S::name, 107),
    textColumn(2, &S::description, 125),
    textColumn(3, &S::shipClass, 143),
    realColumn(4, &S::maxShield),
    realColumn(5, &S::maxArmor),
    realColumn(6, &S::maxHull),
    integerColumn(7, &S::WHP),
    integerColumn(8, &S::LB),
    integerColumn(9, &S::MT),
    integerColumn(10, &S::RM),
    integerColumn(11, &S::HWB),
    integerColumn(12, &S::BH),
    integerColumn(13, &S::MInit),
    realColumn(14, &S::SG2),
    realColumn(15, &S::MCSpace),
    integerColumn(16, &S::TLevel),
    integerColumn(17, &S::xarnCost),
    integerColumn(18, &S::rubyCost),
    integerColumn(19, &S::diamondCost),
    integerColumn(20, &S::draconicCost),
    integerColumn(21, &S::uraniumCost),
    integerColumn(22, &S::plutoniumCost),
};
// readFirstRow walks the map with one cursor that only moves forward. An entry placed after a
// higher column number would never match, and the entries behind it would be skipped too, so the
// order is checked when compiling.
static_assert(columnsAscending(kShipDataColumns));
// A row without columns is reported with 234, a missing row with 242 and a failed prepare with
// 250.
constexpr ReaderLines kShipDataLines = {234, 242, 250};

using W = WeaponDataRow;
// The prices include lithium at 19 and nuclear waste at 22, which the ships lack. Uranium
// therefore follows lithium here but follows draconic in the ship map, so the two price lists
// cannot be exchanged.
constexpr std::array kWeaponDataColumns = {
    integerColumn(0, &W::ID),
    textColumn(1, &W::name, 327),
    textColumn(2, &W::description, 345),
    realColumn(3, &W::minDamage),
    realColumn(4, &W::maxDamage),
    realColumn(5, &W::bombWeight),
    integerColumn(6, &W::minTargetingDistance),
    integerColumn(7, &W::minOptimumDistance),
    integerColumn(8, &W::maxOptimumDistance),
    integerColumn(9, &W::maxTargetingDistance),
    integerColumn(10, &W::techLevel),
    textColumn(11, &W::requiredShipClass, 395),
    realColumn(12, &W::unitSize),
    integerColumn(13, &W::miningCycle),
    realColumn(14, &W::orePerCycle),
    integerColumn(15, &W::xarnCost),
    integerColumn(16, &W::rubyCost),
    integerColumn(17, &W::diamondCost),
    integerColumn(18, &W::draconicCost),
    integerColumn(19, &W::lithiumCost),
    integerColumn(20, &W::uraniumCost),
    integerColumn(21, &W::plutoniumCost),
    integerColumn(22, &W::nuclearWasteCost),
    integerColumn(23, &W::weaponTypeCode),
    textColumn(24, &W::damageType, 461),
};
static_assert(columnsAscending(kWeaponDataColumns));
constexpr ReaderLines kWeaponDataLines = {476, 484, 492};

using M = MissionDataRow;
// Platinum stands at 18, between lithium and uranium. The weapon and equipment price lists have no
// such column, so their order does not fit the rewards.
constexpr std::array kMissionDataColumns = {
    integerColumn(0, &M::ID),
    textColumn(1, &M::Name, 570),
    textColumn(2, &M::Description, 588),
    integerColumn(3, &M::CBE_Lvl_Req),
    textColumn(4, &M::Ship_Class_Req, 610),
    textColumn(5, &M::Item_Req, 628),
    integerColumn(6, &M::Duration),
    textColumn(7, &M::Difficulty, 650),
    textColumn(8, &M::Locale_Sector, 668),
    textColumn(9, &M::Locale_System, 686),
    textColumn(10, &M::Target_Name, 705),
    textColumn(11, &M::Target_Ship_Class, 723),
    integerColumn(12, &M::Bounty),
    integerColumn(13, &M::Xarn_Reward),
    integerColumn(14, &M::Ruby_Reward),
    integerColumn(15, &M::Diamond_Reward),
    integerColumn(16, &M::Draconic_Reward),
    integerColumn(17, &M::Lithium_Reward),
    integerColumn(18, &M::Platinum_Reward),
    integerColumn(19, &M::Uranium_Reward),
    integerColumn(20, &M::Plutonium_Reward),
    integerColumn(21, &M::Nuclear_Waste_Reward),
    integerColumn(22, &M::CEXP_Reward),
    textColumn(23, &M::Item_Reward, 785),
    textColumn(24, &M::Type, 803),
};
static_assert(columnsAscending(kMissionDataColumns));
constexpr ReaderLines kMissionDataLines = {818, 826, 834};

using E = EquipmentDataRow;
// Each entry names its own column number, so taking one out leaves the columns of the others as
// they are. A column inserted in the middle of the table, however, means renumbering the entries
// behind it.
constexpr std::array kEquipmentDataColumns = {
    integerColumn(0, &E::ID),
    textColumn(1, &E::name, 1322),
    textColumn(2, &E::description, 1340),
    textColumn(3, &E::column3Text, 1358),
    textColumn(4, &E::column4Text, 1376),
    integerColumn(5, &E::techLevel),
    realColumn(6, &E::integrity),
    realColumn(7, &E::maxIntegrity),
    realColumn(8, &E::regenerationRate),
    textColumn(9, &E::typeText, 1411),
    realColumn(10, &E::minDamage),
    realColumn(11, &E::maxDamage),
    integerColumn(12, &E::column12Value),
    realColumn(13, &E::unitSize),
    integerColumn(14, &E::xarnCost),
    integerColumn(15, &E::rubyCost),
    integerColumn(16, &E::diamondCost),
    integerColumn(17, &E::draconicCost),
    integerColumn(18, &E::lithiumCost),
    integerColumn(19, &E::uraniumCost),
    integerColumn(20, &E::plutoniumCost),
    integerColumn(21, &E::nuclearWasteCost),
    textColumn(22, &E::column22Text, 1477),
    integerColumn(23, &E::rewardValue),
};
static_assert(columnsAscending(kEquipmentDataColumns));
constexpr ReaderLines kEquipmentDataLines = {1496, 1504, 1512};

using R = ResourceDataRow;
// The map has gaps: column 0 and columns 5 to 12 have no entry. The read loop passes them while
// the cursor waits, for example on column 13 after column 4 has been read.
constexpr std::array kResourceColumns = {
    textColumn(1, &R::name, 1668),        textColumn(2, &R::description, 1685), realColumn(3, &R::unitSize),
    textColumn(4, &R::column4Text, 1706), integerColumn(13, &R::costPerItem),
};
static_assert(columnsAscending(kResourceColumns));
constexpr ReaderLines kResourceLines = {1721, 1729, 1737};

using O = OreDataRow;
// Reads the same table as the resource map but keeps columns 5 to 12 as well. Names, unit size and
// cost sit at the same numbers in both maps, so a change to the table's columns must be made in
// both.
constexpr std::array kOreColumns = {
    textColumn(1, &O::name, 1790),
    textColumn(2, &O::description, 1807),
    realColumn(3, &O::unitSize),
    textColumn(4, &O::column4Text, 1828),
    integerColumn(5, &O::column5Value),
    realColumn(6, &O::asteroidSizeBase),
    textColumn(7, &O::column7Text, 1853),
    textColumn(8, &O::asteroidOreName, 1870),
    integerAsRealColumn(9, &O::column9Value),
    integerColumn(10, &O::column10Value),
    integerColumn(11, &O::column11Value),
    realColumn(12, &O::column12Value),
    integerColumn(13, &O::costPerItem),
};
static_assert(columnsAscending(kOreColumns));
constexpr ReaderLines kOreLines = {1905, 1913, 1921};

// The tables of one text read their column 1.
constexpr int kTextColumn = 1;

// The report line for a null text stands apart because the tables of one text have no column map
// to carry it.
struct TextTableLines {
    int nullText;  // "SQL Code 6"
    ReaderLines other;
};

// 910 is for a null text, 925 for a row without columns, 933 for a missing row and 941 for a
// failed prepare; the inner braces fill ReaderLines in its own order.
constexpr TextTableLines kMsgDataLines = {910, {925, 933, 941}};
constexpr TextTableLines kPlanetNamesLines = {994, {1009, 1018, 1026}};
constexpr TextTableLines kDispoDataLines = {1077, {1092, 1100, 1108}};
constexpr TextTableLines kRankDataLines = {1157, {1172, 1180, 1188}};
constexpr TextTableLines kRaceDataLines = {1238, {1253, 1261, 1269}};
constexpr TextTableLines kNameDbLines = {1586, {1601, 1609, 1617}};

// --- The readers ---

enum class RowStep { RowWithColumns, RowWithoutColumns, NoRow };

// Steps once; a row without columns is reported here.
RowStep stepToRowWithColumns(Database& db, int noColumnLine, ErrorFlag& errorFlag) {
    // Any step result other than a row ends here as NoRow, so the callers treat them all as a
    // missing row.
    if (db.step(db.selectStatement) != StepResult::Row) {
        return RowStep::NoRow;
    }
    return db.countRowColumns(noColumnLine, errorFlag) ? RowStep::RowWithColumns : RowStep::RowWithoutColumns;
}

// Reads the first row of the query through the table's column map. The column loop runs one
// past the row's last column; with a complete table that position is not in the map.
template <class Row, std::size_t N>
int readFirstRow(const std::array<ColumnField<Row>, N>& columns, const ReaderLines& lines,
                 std::vector<Row>& scratch, MissingRow missingRow, ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    int rowsRead = 0;
    // A failed prepare skips the step and the reading; the function then returns 0 with the
    // scratch list untouched.
    if (db.prepareSelect(lines.prepare, errorFlag)) {
        const RowStep rowStep = stepToRowWithColumns(db, lines.noColumn, errorFlag);
        if (rowStep == RowStep::RowWithColumns) {
            // The new row is also the front one only if the scratch list was empty on entry. The
            // copy step's clear keeps that so; without it the values would go into an older row.
            scratch.emplace_back();
            auto next = columns.begin();
            // The counter is a member of the shared Database, not a local, so nothing called
            // inside the loop may move it.
            for (db.position = 0; db.position <= db.columnCount; ++db.position) {
                // The end test comes first, since the cursor may already have passed the last
                // entry while positions remain, as it has at the extra position behind a complete
                // row.
                if (next != columns.end() && next->column == db.position) {
                    readColumn(db, *next, scratch.front(), errorFlag);
                    ++next;
                }
            }
            // The row counts as read without a look at errorFlag, so a caller has to check the
            // flag as well as the count.
            rowsRead = 1;
        } else if (rowStep == RowStep::NoRow && missingRow == MissingRow::Reported) {
            // A missing row is reported only when the caller asked for it; otherwise the result is
            // 0 and nothing is reported here. A row without columns never gets here, as the step
            // helper has already dealt with it.
            db.reportError(errorFlag, SqlCode::NoRow, lines.noRow, "No row queried");
        }
    }
    // Stands outside the prepare branch so that it runs on every path, after a failed prepare as
    // well.
    db.finalizeStatement(db.selectStatement, errorFlag);
    return rowsRead;
}

// Reads column 1 of the first row of a table of one text. The message catalogue keeps one empty
// text whatever the step gave, and a second one behind a text it read; its missing row is
// reported with the engine's own message.
int readFirstText(const TextTableLines& lines, bool isMessageCatalogue, std::vector<std::string>& scratch,
                  MissingRow missingRow, ErrorFlag& errorFlag) {
    Database& db = dataAccessDatabase();
    int rowsRead = 0;
    if (db.prepareSelect(lines.other.prepare, errorFlag)) {
        const RowStep rowStep = stepToRowWithColumns(db, lines.other.noColumn, errorFlag);
        if (isMessageCatalogue) {
            // For the catalogue this empty text becomes the front one, which the text read fills
            // below, and the one added next stays empty behind it. A read row thus leaves two
            // entries, no row leaves one, and a failed prepare leaves none.
            scratch.emplace_back();
        }
        if (rowStep == RowStep::RowWithColumns) {
            scratch.emplace_back();
            for (db.position = 0; db.position <= db.columnCount; ++db.position) {
                if (db.position == kTextColumn) {
                    // The target is the front entry for both kinds of table: the sole entry of an
                    // ordinary table, the first of the catalogue's two. It relies on a scratch
                    // list that was empty on entry.
                    db.readTextColumn(kTextColumn, scratch.front(), errorFlag, lines.nullText);
                }
            }
            rowsRead = 1;
        } else if (rowStep == RowStep::NoRow && missingRow == MissingRow::Reported) {
            if (isMessageCatalogue) {
                db.reportEngineError(errorFlag, SqlCode::NoRow, lines.other.noRow);
            } else {
                db.reportError(errorFlag, SqlCode::NoRow, lines.other.noRow, "No row queried");
            }
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    return rowsRead;
}

// --- The copy steps ---

template <class Row>
void copyRows(std::vector<Row>& scratch, std::vector<Row>& destination) {
    // Each pass first lengthens the destination by one, so the position written always exists.
    // Positions count from the front, so an empty destination ends up equal to the scratch list.
    for (std::size_t position = 0; position < scratch.size(); ++position) {
        destination.emplace_back();
        destination[position] = scratch[position];
    }
    // Leaves the scratch list empty for the next read, which fills its front entry and depends on
    // this.
    scratch.clear();
}

}  // namespace

// The row lands in the Database's own list, not with the caller; copyShipDataRows fetches it from
// there.
int readShipDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kShipDataColumns, kShipDataLines, dataAccessDatabase().shipDataRows, missingRow,
                        errorFlag);
}

int readWeaponDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kWeaponDataColumns, kWeaponDataLines, dataAccessDatabase().weaponDataRows, missingRow,
                        errorFlag);
}

int readMissionDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kMissionDataColumns, kMissionDataLines, dataAccessDatabase().missionDataRows,
                        missingRow, errorFlag);
}

// The flag true turns on the catalogue's extra empty text and the engine's own message for a
// missing row.
int readMsgDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstText(kMsgDataLines, true, dataAccessDatabase().msgDataTexts, missingRow, errorFlag);
}

// Reads every row of the table, as many as the table counts; stops early should the select give
// fewer rows than counted.
int readPlanetNamesRows(ErrorFlag& errorFlag, MissingRow /*missingRow*/) {
    Database& db = dataAccessDatabase();
    std::vector<PlanetNamesRow>& scratch = db.planetNamesRows;
    const TextTableLines& lines = kPlanetNamesLines;
    int rowsRead = 0;
    if (db.prepareSelect(lines.other.prepare, errorFlag)) {
        // Counted after the prepare and before the first step; the count bounds the loop, so rows
        // beyond it are not read.
        db.rowCount = db.countRows(errorFlag, "Planet_Names");
        if (db.rowCount == 0) {
            db.reportError(errorFlag, SqlCode::NoRow, lines.other.noRow, "No row queried");
        }
        for (db.position = 0; db.position < db.rowCount; ++db.position) {
            // A count of 5 whose third row has no columns and whose fifth step gives no row ends
            // with 3 rows read: two before the gap and one behind it.
            if (db.step(db.selectStatement) != StepResult::Row) {
                break;
            }
            if (!db.countRowColumns(lines.other.noColumn, errorFlag)) {
                // The row is left out of both the list and the result, but its turn is used up,
                // and the rows behind it are still read.
                continue;
            }
            scratch.emplace_back();
            // Columns have a counter of their own because db.position is already counting the
            // rows; sharing one would upset the outer loop.
            for (db.columnPosition = 0; db.columnPosition <= db.columnCount; ++db.columnPosition) {
                if (db.columnPosition == kTextColumn) {
                    // Uses the back entry, unlike the readers of a single row, because the list
                    // grows by one with each row.
                    db.readTextColumn(kTextColumn, scratch.back().name, errorFlag, lines.nullText);
                }
            }
            ++rowsRead;
        }
    }
    db.finalizeStatement(db.selectStatement, errorFlag);
    return rowsRead;
}

// With the flag false a table without a row leaves the scratch list empty, so the copy step that
// follows adds nothing.
int readDispoDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstText(kDispoDataLines, false, dataAccessDatabase().dispoDataTexts, missingRow, errorFlag);
}

int readRankDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstText(kRankDataLines, false, dataAccessDatabase().rankDataTexts, missingRow, errorFlag);
}

int readRaceDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstText(kRaceDataLines, false, dataAccessDatabase().raceDataTexts, missingRow, errorFlag);
}

int readEquipmentDataRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kEquipmentDataColumns, kEquipmentDataLines, dataAccessDatabase().equipmentDataRows,
                        missingRow, errorFlag);
}

int readNameDbRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstText(kNameDbLines, false, dataAccessDatabase().nameDbTexts, missingRow, errorFlag);
}

// Differs from readOreRows in the map, the report lines and the scratch list, so a resource and an
// ore can be held at the same time.
int readResourceRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kResourceColumns, kResourceLines, dataAccessDatabase().resourceRows, missingRow,
                        errorFlag);
}

int readOreRows(ErrorFlag& errorFlag, MissingRow missingRow) {
    return readFirstRow(kOreColumns, kOreLines, dataAccessDatabase().oreRows, missingRow, errorFlag);
}

void copyShipDataRows(std::vector<ShipDataRow>& destination) {
    copyRows(dataAccessDatabase().shipDataRows, destination);
}

void copyWeaponDataRows(std::vector<WeaponDataRow>& destination) {
    copyRows(dataAccessDatabase().weaponDataRows, destination);
}

// The list arrives holding one empty row: the row read takes its place and a fresh empty row
// follows it.
void copyMissionDataRows(std::vector<MissionDataRow>& destination) {
    // When no row was read the copy loop does not run, and the list keeps just the empty row it
    // came with.
    copyRows(dataAccessDatabase().missionDataRows, destination);
}

// An empty destination receives the text and one empty text behind it after a successful read, or
// a single empty text when the table had no row.
void copyMsgDataRows(std::vector<std::string>& destination) {
    copyRows(dataAccessDatabase().msgDataTexts, destination);
}

// The one copy step that can move many rows; they keep the order in which the select gave them.
void copyPlanetNamesRows(std::vector<PlanetNamesRow>& destination) {
    copyRows(dataAccessDatabase().planetNamesRows, destination);
}

void copyDispoDataRows(std::vector<std::string>& destination) {
    copyRows(dataAccessDatabase().dispoDataTexts, destination);
}

void copyRankDataRows(std::vector<std::string>& destination) {
    copyRows(dataAccessDatabase().rankDataTexts, destination);
}

void copyRaceDataRows(std::vector<std::string>& destination) {
    copyRows(dataAccessDatabase().raceDataTexts, destination);
}

void copyEquipmentDataRows(std::vector<EquipmentDataRow>& destination) {
    copyRows(dataAccessDatabase().equipmentDataRows, destination);
}

void copyNameDbRows(std::vector<std::string>& destination) {
    copyRows(dataAccessDatabase().nameDbTexts, destination);
}

void copyResourceRows(std::vector<ResourceDataRow>& destination) {
    copyRows(dataAccessDatabase().resourceRows, destination);
}

void copyOreRows(std::vector<OreDataRow>& destination) {
    copyRows(dataAccessDatabase().oreRows, destination);
}
