// The nineteen tables of the save file, each described once: its name, its Insert text, its
// column map (which field goes to which position, and with which type), its save flag, what the
// console shows while it is written and read, and its error lines. The writer, the readers and
// the loader all go by these descriptions, in the order the tables are written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/column_map.h"
#include "data/database.h"
#include "data/save_rows.h"

// What the writer and the loader need to know of a table besides its columns.
struct SaveTableInfo {
    // The table descriptions set these members with designated initializers, which C++ accepts
    // only in declaration order, so moving a member here means reordering the descriptions too.
    // The reader passes the name to the row count and to the select query, so it must match the
    // table in the save file exactly.
    std::string_view name;
    // Column list, question marks and column map have to agree position by position. Reading does
    // not use this text: it selects every column with "Select *", so the file's table must also
    // hold its columns in this order.
    std::string_view insertSql;
    // readSaveRows dereferences this without a check and it has no default, so a description that
    // leaves it out would give the reader a null pointer. The index used below is the table's
    // place in the writing order, 0 for Player_Data up to 18 for Save_Flags.
    const SaveTableErrorLines* lines;

    // --- Saving ---
    std::string_view saveLabel = "";
    std::string_view saveEndText = "Done";
    bool labelBeforeEmptying = false;  // otherwise the label follows the table's emptying
    bool skipsEmptyList = false;       // an empty list is recorded with its tag at 0, silently
    // The default of 0 suits tables with few rows; the two asteroid tables set a limit because
    // they can hold far more.
    int dotLimit = 0;                  // 0: a dot after every row; else the dot counter's limit
    // getSaveFlag looks for an exact match and returns 0 when it finds none, so a flag that is
    // absent and a flag stored as 0 read alike. Renaming a tag therefore makes the lists in
    // existing save files look as if they had been empty.
    std::string_view tag = "";         // its save flag; "" for the tables that have none

    // --- Loading ---
    std::string_view loadLabel = "";
    // The text lands in the middle of a sentence, after "A problem occured while " and before a
    // full stop, so it starts in lower case and has no punctuation at its end.
    std::string_view problemText = "";   // what `reportLoadSaveProblem` says of a failed read
    // The reader then takes the row count as 1 without counting. An empty table shows up as a
    // failed first step and ends as Failed, and emptyTableIsNormal is not consulted; rows after
    // the first are ignored.
    bool firstRowOnly = false;           // read with the single-row reader
    bool appliedWithSaveClosed = false;  // applying its rows reads static data
    // A count of 0 or less does not settle the matter by itself, so the reader also prepares the
    // select. If that works, the table exists and the outcome is NoRows with the error flag
    // cleared; if not, the read fails even with this set.
    bool emptyTableIsNormal = false;     // an empty table is no failed read
    bool doneAfterFailedRead = false;    // "Done" follows the problem line of a failed read
};

// A plain aggregate, so that each description can be a compile-time constant filled in member
// order. Row ties the three members together: the column map can only name fields of the row type
// that the list holds, and a mismatch does not compile.
template <class Row, std::size_t N>
struct SaveTable {
    SaveTableInfo info;
    // readRow walks this array in order but fetches each value by the field's own column number,
    // not by its index here. A row that lacks a column the loader reads ends the walk and fails
    // the whole table.
    std::array<ColumnField<Row>, N> columns;  // every column of the table, in order
    // A pointer to member rather than to a list, so one description serves any SaveRows object.
    // The reader applies it to the connection's scratch rows, while the gathered game sits in
    // another SaveRows with the same lists.
    std::vector<Row> SaveRows::*rows;         // its list
};

// A set of a table's columns, one bit per position; no table has as many as 64.
using ColumnSet = std::uint64_t;

// The 1 is widened to 64 bits before the shift, since shifting a plain int would be undefined for
// the higher positions. The column must lie in 0 to 63; column 3, for example, gives 8. readField
// marks unfit values with the same bits, so its marks and the masks from columnsOf can be compared
// directly.
constexpr ColumnSet columnBit(int column) {
    return ColumnSet{1} << column;
}

// The columns of `table` that carry the fields given, for the loader to name the values it does
// not use for some of a table's rows.
template <class Table, class... Fields>
constexpr ColumnSet columnsOf(const Table& table, Fields... fields) {
    // For the cargo table, the fields IID and ISG2 sit at columns 2 and 5, so the set becomes 4 +
    // 32 = 36. Passed to fitsApartFrom, it lets a row count as fit when only those two values were
    // unusable.
    ColumnSet set = 0;
    // A generic lambda, because the fields of one call may be of different types: an int member
    // and a float member need separate instantiations of the comparison.
    const auto add = [&](auto field) {
        // The scan does not stop at the first match, so a field mapped to two columns would
        // contribute both bits.
        for (const auto& column : table.columns) {
            using Field = decltype(field);
            // Stays false when the field's type is none of the four below or when no column
            // carries it. Such a field adds nothing to the set and raises no error, so a wrong
            // field passed here goes unnoticed.
            bool same = false;
            // The branches must be if constexpr: pointers to members of different types, such as
            // an int and a string, cannot be compared, and the discarded branches are not
            // instantiated. decltype of the plain member access gives the declared type without
            // the const of the loop variable, so it can equal the type of the by-value parameter.
            if constexpr (std::is_same_v<Field, decltype(column.integer)>) {
                same = column.integer == field;
            } else if constexpr (std::is_same_v<Field, decltype(column.int64)>) {
                same = column.int64 == field;
            } else if constexpr (std::is_same_v<Field, decltype(column.real)>) {
                // The choice follows the type of the C++ field, not the column type. A column
                // stored as a whole number but kept in a float, IntegerAsReal, is found here as
                // well, since readField fills it through the same real pointer.
                same = column.real == field;
            } else if constexpr (std::is_same_v<Field, decltype(column.text)>) {
                same = column.text == field;
            }
            if (same) {
                // Uses the position in the table, not the index of the loop, which is what
                // readField records in RowCheck::unfit.
                set |= columnBit(column.column);
            }
        }
    };
    (add(fields), ...);
    // With no fields given, the fold over the comma operator is empty and the result is 0, the
    // empty set; fitsApartFrom(0) then asks the same as fits().
    return set;
}

// Lets each table below name neither its row type nor its column count; compilers that do not yet
// deduce an aggregate's template arguments from its members need it spelled out.
template <class Row, std::size_t N>
SaveTable(SaveTableInfo, std::array<ColumnField<Row>, N>, std::vector<Row> SaveRows::*) -> SaveTable<Row, N>;

// The dot rule of the console progress: with a limit, a counter that starts at 0 prints a dot
// after a row when it stands at the limit (restarting at 0) and then counts the row, so the dots
// come after rows limit + 1, 2 x limit + 1, ...; without one, every row gets its dot.
class ProgressDots {
  public:
    // The constructor is explicit so that a bare number is not taken for a dot counter. The limit
    // has the meaning of SaveTableInfo::dotLimit, 0 included.
    explicit ProgressDots(int limit) : limit_(limit) {}
    // Whether the row just done gets a dot.
    bool afterRow();

  private:
    int limit_;
    // Progress belongs to the object, so a table whose dots should start afresh needs an object of
    // its own.
    int counter_ = 0;
};

// Files written by the game hold a planet's name with its first apostrophe stored as a double
// quote, and the first double quote of a name read back becomes an apostrophe again.
std::string planetNameForFile(const std::string& name);
// copySaveRows applies this through restoreFromFile to each planet row it appends. The scratch
// list therefore still holds the spelling of the file, and code that reads planet names there
// rather than from the copied rows sees the double quote.
std::string planetNameFromFile(const std::string& name);

// --- The tables, in the order they are written ---

inline constexpr SaveTable kPlayerDataTable{
    {.name = "Player_Data",
     .insertSql = "Insert Into Player_Data (ID, Name, Rank, CEXPLvl, Planets_Destroyed, FKills, DKills, "
                  "CKills, BCKills, BKills, MKills, TKills, CEXP, CEXPTNL, Xarn, Rubies, Diamonds, Draconic, "
                  "Lithium, Platinum, Uranium, Plutonium, Nuclear_Waste, Affiliated) "
                  "Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[0],
     .saveLabel = "Saving player data",
     .saveEndText = " Done",
     .labelBeforeEmptying = true,
     .loadLabel = "Loading player data",
     .problemText = "loading player data",
     .firstRowOnly = true},
    std::array{
        fixedColumn<PlayerDataRow>(0, ColumnType::One),
        textColumn(1, &PlayerDataRow::Name, 1992),
        textColumn(2, &PlayerDataRow::Rank, 2010),
        integerColumn(3, &PlayerDataRow::CEXPLvl),
        integerColumn(4, &PlayerDataRow::Planets_Destroyed),
        integerColumn(5, &PlayerDataRow::FKills),
        integerColumn(6, &PlayerDataRow::DKills),
        integerColumn(7, &PlayerDataRow::CKills),
        integerColumn(8, &PlayerDataRow::BCKills),
        integerColumn(9, &PlayerDataRow::BKills),
        integerColumn(10, &PlayerDataRow::MKills),
        integerColumn(11, &PlayerDataRow::TKills),
        integerColumn(12, &PlayerDataRow::CEXP),
        integerColumn(13, &PlayerDataRow::CEXPTNL),
        integerColumn(14, &PlayerDataRow::Xarn),
        integerColumn(15, &PlayerDataRow::Rubies),
        integerColumn(16, &PlayerDataRow::Diamonds),
        integerColumn(17, &PlayerDataRow::Draconic),
        integerColumn(18, &PlayerDataRow::Lithium),
        integerColumn(19, &PlayerDataRow::Platinum),
        integerColumn(20, &PlayerDataRow::Uranium),
        integerColumn(21, &PlayerDataRow::Plutonium),
        integerColumn(22, &PlayerDataRow::Nuclear_Waste),
        textColumn(23, &PlayerDataRow::Affiliated, 2108),
    },
    &SaveRows::playerDataRows};
// The check sees the column map alone, not the Insert text: adding a column means adding its name
// and one more question mark there by hand. For this table that is 24 columns, 24 names and 24
// question marks.
static_assert(columnsComplete(kPlayerDataTable.columns));

// Row order carries meaning here. The ship in use is row 0, then come the ships stored at
// stations, then those in the cargo hold, and storage rows refer to a ship by this position. With
// two ships at stations, the first ship in the hold is row 3. The table needs no save flag, since
// the ship in use always gives it a row.
inline constexpr SaveTable kPShipDataTable{
    {.name = "PShip_Data",
     .insertSql = "Insert Into PShip_Data (ID, Name, Class, TLevel, SPoints, APoints, HPoints, MSPoints, "
                  "MAPoints, MHPoints, MInit, SG2, MCSpace, LB, MT, BH, RM, HWB, WHP, ULB, UMT, UBH, URM, "
                  "UHWB, Max_Weapon_Spreads, SID, SSID, STID, Location) "
                  "Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[1],
     .saveLabel = "Saving ship data",
     .labelBeforeEmptying = true,
     .loadLabel = "Loading player ship data",
     .problemText = "loading player ship data"},
    std::array{
        fixedColumn<PShipDataRow>(0, ColumnType::RowNumber),
        textColumn(1, &PShipDataRow::Name, 2216),
        textColumn(2, &PShipDataRow::Class, 2234),
        integerColumn(3, &PShipDataRow::TLevel),
        realColumn(4, &PShipDataRow::SPoints),
        realColumn(5, &PShipDataRow::APoints),
        realColumn(6, &PShipDataRow::HPoints),
        realColumn(7, &PShipDataRow::MSPoints),
        realColumn(8, &PShipDataRow::MAPoints),
        realColumn(9, &PShipDataRow::MHPoints),
        integerColumn(10, &PShipDataRow::MInit),
        realColumn(11, &PShipDataRow::SG2),
        realColumn(12, &PShipDataRow::MCSpace),
        integerColumn(13, &PShipDataRow::LB),
        integerColumn(14, &PShipDataRow::MT),
        integerColumn(15, &PShipDataRow::BH),
        integerColumn(16, &PShipDataRow::RM),
        integerColumn(17, &PShipDataRow::HWB),
        integerColumn(18, &PShipDataRow::WHP),
        integerColumn(19, &PShipDataRow::ULB),
        integerColumn(20, &PShipDataRow::UMT),
        integerColumn(21, &PShipDataRow::UBH),
        integerColumn(22, &PShipDataRow::URM),
        integerColumn(23, &PShipDataRow::UHWB),
        integerColumn(24, &PShipDataRow::Max_Weapon_Spreads),
        integerColumn(25, &PShipDataRow::SID),
        integerColumn(26, &PShipDataRow::SSID),
        integerColumn(27, &PShipDataRow::STID),
        textColumn(28, &PShipDataRow::Location, 2352),
    },
    &SaveRows::pShipDataRows};
static_assert(columnsComplete(kPShipDataTable.columns));

// One row for each entry of a spread, with ID holding the hardpoint's number. ID is therefore no
// unique key: a hardpoint of the same number and type used in spreads 1 and 2 gives two rows that
// differ only in Spread_ID.
inline constexpr SaveTable kPShipWSpreadsTable{
    {.name = "PShip_WSpreads",
     .insertSql = "Insert Into PShip_WSpreads (ID, HPWeapType, Spread_ID) "
                  "Values (?,?,?);",
     .lines = &kSaveTableErrorLines[2],
     .saveLabel = "Saving ship weapon spread data",
     .skipsEmptyList = true,
     .tag = "PSWSpreads",
     .loadLabel = "Loading player ship weapon spread data",
     .problemText = "loading player ship spread data",
     .appliedWithSaveClosed = true},
    std::array{
        integerColumn(0, &PShipWSpreadsRow::ID),
        textColumn(1, &PShipWSpreadsRow::HPWeapType, 2487),
        integerColumn(2, &PShipWSpreadsRow::Spread_ID),
    },
    &SaveRows::pShipWSpreadsRows};
static_assert(columnsComplete(kPShipWSpreadsTable.columns));

// Hardpoints without a weapon are saved too, with kEmptyHardpointWeaponId as Weap_ID, so the rows
// describe the ship's full set of hardpoints and not just the armed ones. They come kind by kind,
// each kind in list order.
inline constexpr SaveTable kPShipWHPVectTable{
    {.name = "PShip_WHPVect",
     .insertSql = "Insert Into PShip_WHPVect (ID, Weap_ID, Weap_Type) "
                  "Values (?,?,?);",
     .lines = &kSaveTableErrorLines[3],
     .saveLabel = "Saving ship weapon data",
     .skipsEmptyList = true,
     .tag = "PSWHPVect",
     .loadLabel = "Loading player ship weapon hardpoint data",
     .problemText = "loading player ship weapon hardpoint data",
     .appliedWithSaveClosed = true},
    std::array{
        integerColumn(0, &PShipWHPVectRow::ID),
        integerColumn(1, &PShipWHPVectRow::Weap_ID),
        textColumn(2, &PShipWHPVectRow::Weap_Type, 2589),
    },
    &SaveRows::pShipWHPVectRows};
static_assert(columnsComplete(kPShipWHPVectTable.columns));

// IID has two meanings, told apart by IType: for "Ship" it is the position of the ship's
// PShip_Data row, counted from 0, otherwise the item's own id. SID is written but not read, so
// whatever the file holds there cannot make a row unfit.
inline constexpr SaveTable kPShipInvTable{
    {.name = "PShip_Inv",
     .insertSql = "Insert Into PShip_Inv (TID, SID, IID, IType, IAmount, ISG2) "
                  "Values (?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[4],
     .saveLabel = "Saving ship cargo data",
     .skipsEmptyList = true,
     .tag = "PSInv",
     .loadLabel = "Loading ship cargo data",
     .problemText = "loading player ship cargo data"},
    std::array{
        fixedColumn<PShipInvRow>(0, ColumnType::RowIndex),
        integerColumn(1, &PShipInvRow::SID).writtenOnly(),
        integerColumn(2, &PShipInvRow::IID),
        textColumn(3, &PShipInvRow::IType, 2685),
        integerColumn(4, &PShipInvRow::IAmount),
        realColumn(5, &PShipInvRow::ISG2),
    },
    &SaveRows::pShipInvRows};
static_assert(columnsComplete(kPShipInvTable.columns));

// A pilot's row does not hold the wingman's number. The first row is wingman 1, the second wingman
// 2, and so on, which is the numbering WID uses in the three wingman ship tables; dropping or
// sorting rows here would pair pilots with the wrong ships.
inline constexpr SaveTable kPlayerWDataTable{
    {.name = "Player_W_Data",
     .insertSql = "Insert Into Player_W_Data (ID, Name, Rank, CEXPLvl) "
                  "Values (?,?,?,?);",
     .lines = &kSaveTableErrorLines[5],
     .saveLabel = "Saving player wingmen data",
     .skipsEmptyList = true,
     .tag = "PWData",
     .loadLabel = "Loading player wingmen data",
     .problemText = "loading wingmen data"},
    std::array{
        fixedColumn<PlayerWDataRow>(0, ColumnType::RowIndex),
        textColumn(1, &PlayerWDataRow::Name, 2785),
        textColumn(2, &PlayerWDataRow::Rank, 2803),
        integerColumn(3, &PlayerWDataRow::CEXPLvl),
    },
    &SaveRows::playerWDataRows};
static_assert(columnsComplete(kPlayerWDataTable.columns));

// gatherWingmen adds one row here for each pilot row, in the same pass, so the two lists have
// equal length. WID starts at 1 and equals the row's position plus one. The cargo and storage
// columns of PShip_Data have no counterpart in this table.
inline constexpr SaveTable kPWShipDataTable{
    {.name = "PWShip_Data",
     .insertSql =
         "Insert Into PWShip_Data (TID, WID, Name, Class, TLevel, SPoints, APoints, HPoints, MSPoints, "
         "MAPoints, MHPoints, MInit, LB, MT, BH, RM, HWB, WHP, ULB, UMT, UBH, URM, UHWB, Max_Weapon_Spreads) "
         "Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[6],
     .saveLabel = "Saving player wingmen ship data",
     .skipsEmptyList = true,
     .tag = "PWSData",
     .loadLabel = "Loading player wingmen ship data",
     .problemText = "loading wingmen ship data"},
    std::array{
        fixedColumn<PWShipDataRow>(0, ColumnType::RowIndex),
        integerColumn(1, &PWShipDataRow::WID),
        textColumn(2, &PWShipDataRow::Name, 2898),
        textColumn(3, &PWShipDataRow::Class, 2916),
        integerColumn(4, &PWShipDataRow::TLevel),
        realColumn(5, &PWShipDataRow::SPoints),
        realColumn(6, &PWShipDataRow::APoints),
        realColumn(7, &PWShipDataRow::HPoints),
        realColumn(8, &PWShipDataRow::MSPoints),
        realColumn(9, &PWShipDataRow::MAPoints),
        realColumn(10, &PWShipDataRow::MHPoints),
        integerColumn(11, &PWShipDataRow::MInit),
        integerColumn(12, &PWShipDataRow::LB),
        integerColumn(13, &PWShipDataRow::MT),
        integerColumn(14, &PWShipDataRow::BH),
        integerColumn(15, &PWShipDataRow::RM),
        integerColumn(16, &PWShipDataRow::HWB),
        integerColumn(17, &PWShipDataRow::WHP),
        integerColumn(18, &PWShipDataRow::ULB),
        integerColumn(19, &PWShipDataRow::UMT),
        integerColumn(20, &PWShipDataRow::UBH),
        integerColumn(21, &PWShipDataRow::URM),
        integerColumn(22, &PWShipDataRow::UHWB),
        integerColumn(23, &PWShipDataRow::Max_Weapon_Spreads),
    },
    &SaveRows::pWShipDataRows};
static_assert(columnsComplete(kPWShipDataTable.columns));

// The spreads of all wingmen share this one list. gatherSpreads copies a blank row with WID
// already set for each entry, and only WID keeps apart entries of two wingmen that have the same
// hardpoint number and spread.
inline constexpr SaveTable kPWShipWSpreadsTable{
    {.name = "PWShip_WSpreads",
     .insertSql = "Insert Into PWShip_WSpreads (ID, HPWeapType, WID, Spread_ID) "
                  "Values (?,?,?,?);",
     .lines = &kSaveTableErrorLines[7],
     .saveLabel = "Saving player wingmen ship weapon spread data",
     .skipsEmptyList = true,
     .tag = "PWSWSpreads",
     .loadLabel = "Loading player wingmen ship weapon spread data",
     .problemText = "loading wingmen weapon spreads",
     .appliedWithSaveClosed = true},
    std::array{
        integerColumn(0, &PWShipWSpreadsRow::ID),
        textColumn(1, &PWShipWSpreadsRow::HPWeapType, 3108),
        integerColumn(2, &PWShipWSpreadsRow::WID),
        integerColumn(3, &PWShipWSpreadsRow::Spread_ID),
    },
    &SaveRows::pWShipWSpreadsRows};
static_assert(columnsComplete(kPWShipWSpreadsTable.columns));

// As with the spreads, WID tells whose hardpoint a row is, but here it is the last column, at
// position 3, and not position 2. The maps of the two tables cannot be copied from one to the
// other.
inline constexpr SaveTable kPWShipWHPVectTable{
    {.name = "PWShip_WHPVect",
     .insertSql = "Insert Into PWShip_WHPVect (ID, Weap_ID, Weap_Type, WID) "
                  "Values (?,?,?,?);",
     .lines = &kSaveTableErrorLines[8],
     .saveLabel = "Saving player wingmen ship weapon data",
     .skipsEmptyList = true,
     .tag = "PWSWHPVect",
     .loadLabel = "Loading player wingmen ship weapon hardpoint data",
     .problemText = "loading wingmen weapon hardpoints",
     .appliedWithSaveClosed = true},
    std::array{
        integerColumn(0, &PWShipWHPVectRow::ID),
        integerColumn(1, &PWShipWHPVectRow::Weap_ID),
        textColumn(2, &PWShipWHPVectRow::Weap_Type, 3214),
        integerColumn(3, &PWShipWHPVectRow::WID),
    },
    &SaveRows::pWShipWHPVectRows};
static_assert(columnsComplete(kPWShipWHPVectTable.columns));

// Active missions come first and completed ones after them, in one list. The row type is spelled
// out for each column because a pointer to an inherited member has the type of the base class that
// declares it, from which the compiler would deduce the wrong row type.
inline constexpr SaveTable kSavedMissionTable{
    {.name = "Mission_Data",
     .insertSql =
         "Insert Into Mission_Data (ID, Name, Description, Type, CBE_Lvl_Req, Ship_Class_Req, Item_Req, "
         "Duration, Difficulty, Locale_Sector, Locale_System, Target_Name, Target_Ship_Class, Bounty, "
         "Xarn_Reward, Ruby_Reward, Diamond_Reward, Draconic_Reward, Lithium_Reward, Platinum_Reward, "
         "Uranium_Reward, Plutonium_Reward, Nuclear_Waste_Reward, CEXP_Reward, Item_Reward, Mission_State) "
         "Values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[9],
     .saveLabel = "Saving player mission data",
     .skipsEmptyList = true,
     .tag = "PMData",
     .loadLabel = "Loading player mission data",
     .problemText = "loading player mission data"},
    std::array{
        integerColumn<SavedMissionRow>(0, &SavedMissionRow::ID),
        textColumn<SavedMissionRow>(1, &SavedMissionRow::Name, 3311),
        textColumn<SavedMissionRow>(2, &SavedMissionRow::Description, 3329),
        textColumn<SavedMissionRow>(3, &SavedMissionRow::Type, 3347),
        integerColumn<SavedMissionRow>(4, &SavedMissionRow::CBE_Lvl_Req),
        textColumn<SavedMissionRow>(5, &SavedMissionRow::Ship_Class_Req, 3369),
        textColumn<SavedMissionRow>(6, &SavedMissionRow::Item_Req, 3387),
        integerColumn<SavedMissionRow>(7, &SavedMissionRow::Duration),
        textColumn<SavedMissionRow>(8, &SavedMissionRow::Difficulty, 3409),
        textColumn<SavedMissionRow>(9, &SavedMissionRow::Locale_Sector, 3427),
        textColumn<SavedMissionRow>(10, &SavedMissionRow::Locale_System, 3445),
        textColumn<SavedMissionRow>(11, &SavedMissionRow::Target_Name, 3463),
        textColumn<SavedMissionRow>(12, &SavedMissionRow::Target_Ship_Class, 3481),
        integerColumn<SavedMissionRow>(13, &SavedMissionRow::Bounty),
        integerColumn<SavedMissionRow>(14, &SavedMissionRow::Xarn_Reward),
        integerColumn<SavedMissionRow>(15, &SavedMissionRow::Ruby_Reward),
        integerColumn<SavedMissionRow>(16, &SavedMissionRow::Diamond_Reward),
        integerColumn<SavedMissionRow>(17, &SavedMissionRow::Draconic_Reward),
        integerColumn<SavedMissionRow>(18, &SavedMissionRow::Lithium_Reward),
        integerColumn<SavedMissionRow>(19, &SavedMissionRow::Platinum_Reward),
        integerColumn<SavedMissionRow>(20, &SavedMissionRow::Uranium_Reward),
        integerColumn<SavedMissionRow>(21, &SavedMissionRow::Plutonium_Reward),
        integerColumn<SavedMissionRow>(22, &SavedMissionRow::Nuclear_Waste_Reward),
        integerColumn<SavedMissionRow>(23, &SavedMissionRow::CEXP_Reward),
        textColumn<SavedMissionRow>(24, &SavedMissionRow::Item_Reward, 3543),
        integerColumn<SavedMissionRow>(25, &SavedMissionRow::Mission_State),
    },
    &SaveRows::savedMissionRows};
static_assert(columnsComplete(kSavedMissionTable.columns));

// RID is generated from the row's place and has no field in the row, so a relation is known only
// by its name and affinity, and the rows follow the order of the player's list.
inline constexpr SaveTable kRelationshipDataTable{
    {.name = "Relationship_Data",
     .insertSql = "Insert Into Relationship_Data (RID, Relation_Name, Relation_Affinity) "
                  "Values (?,?,?);",
     .lines = &kSaveTableErrorLines[10],
     .saveLabel = "Saving player relationship data",
     .skipsEmptyList = true,
     .tag = "PRData",
     .loadLabel = "Loading player relationship data",
     .problemText = "loading player relation data"},
    std::array{
        fixedColumn<RelationshipDataRow>(0, ColumnType::RowIndex),
        textColumn(1, &RelationshipDataRow::Relation_Name, 3658),
        integerColumn(2, &RelationshipDataRow::Relation_Affinity),
    },
    &SaveRows::relationshipDataRows};
static_assert(columnsComplete(kRelationshipDataTable.columns));

// Stations are referred to in two ways: Player_Station_Inv.SID holds the station's ID, while
// PShip_Data.STID holds its position in this list, counted from 0. Changing the order of the rows
// would send stored ships to other stations even though every ID stayed right.
inline constexpr SaveTable kGeneratedStationsTable{
    {.name = "Generated_Stations",
     .insertSql = "Insert Into Generated_Stations (ID, Name, Affiliation, Disposition, TLevel, SLevel, "
                  "Max_Player_Storage_Space, Cost_Multiplier) "
                  "Values (?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[11],
     .saveLabel = "Saving station data",
     .skipsEmptyList = true,
     .tag = "GStats",
     .loadLabel = "Loading generated station data",
     .problemText = "loading station data"},
    std::array{
        integerColumn(0, &GeneratedStationsRow::ID),
        textColumn(1, &GeneratedStationsRow::Name, 3753),
        textColumn(2, &GeneratedStationsRow::Affiliation, 3771),
        textColumn(3, &GeneratedStationsRow::Disposition, 3789),
        integerColumn(4, &GeneratedStationsRow::TLevel),
        integerColumn(5, &GeneratedStationsRow::SLevel),
        realColumn(6, &GeneratedStationsRow::Max_Player_Storage_Space),
        realColumn(7, &GeneratedStationsRow::Cost_Multiplier),
    },
    &SaveRows::generatedStationsRows};
static_assert(columnsComplete(kGeneratedStationsTable.columns));

// Rows run station by station in storage order. For an entry of type "Ship", IID is the position
// that gatherStationShips noted for the same station and storage index, so both passes over the
// storage must see the same unchanged lists.
inline constexpr SaveTable kPlayerStationInvTable{
    {.name = "Player_Station_Inv",
     .insertSql = "Insert Into Player_Station_Inv (TID, SID, IID, Number_Of_Items, Type) "
                  "Values (?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[12],
     .saveLabel = "Saving station inventory data",
     .skipsEmptyList = true,
     .tag = "GSInv",
     .loadLabel = "Loading station inventory data",
     .problemText = "loading station inventory data"},
    std::array{
        fixedColumn<PlayerStationInvRow>(0, ColumnType::RowIndex),
        integerColumn(1, &PlayerStationInvRow::SID),
        integerColumn(2, &PlayerStationInvRow::IID),
        integerColumn(3, &PlayerStationInvRow::Number_Of_Items),
        textColumn(4, &PlayerStationInvRow::Type, 3910),
    },
    &SaveRows::playerStationInvRows};
static_assert(columnsComplete(kPlayerStationInvTable.columns));

// The two population columns are 64 bits wide because an int ends at 2147483647; a larger value
// read through integerColumn would count as unfit and leave the field at 0. The name is the one
// field in the save that is changed between file and game.
inline constexpr SaveTable kGeneratedPlanetsTable{
    {.name = "Generated_Planets",
     .insertSql = "Insert Into Generated_Planets (ID, Name, Affiliation, Disposition, Race, Player_Owned, "
                  "Is_Destroyed, EKS, Planet_Size, Current_Pop, Max_Pop) "
                  "Values (?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[13],
     .saveLabel = "Saving planet data",
     .skipsEmptyList = true,
     .tag = "GPlanets",
     .loadLabel = "Loading generated planet data",
     .problemText = "loading planet data"},
    std::array{
        integerColumn(0, &GeneratedPlanetsRow::ID),
        textColumn(1, &GeneratedPlanetsRow::Name, 4008),
        textColumn(2, &GeneratedPlanetsRow::Affiliation, 4026),
        textColumn(3, &GeneratedPlanetsRow::Disposition, 4044),
        textColumn(4, &GeneratedPlanetsRow::Race, 4062),
        integerColumn(5, &GeneratedPlanetsRow::Player_Owned),
        integerColumn(6, &GeneratedPlanetsRow::Is_Destroyed),
        realColumn(7, &GeneratedPlanetsRow::EKS),
        realColumn(8, &GeneratedPlanetsRow::Planet_Size),
        int64Column(9, &GeneratedPlanetsRow::Current_Pop),
        int64Column(10, &GeneratedPlanetsRow::Max_Pop),
    },
    &SaveRows::generatedPlanetsRows};
static_assert(columnsComplete(kGeneratedPlanetsTable.columns));

// A row only links a planet's ID to a defense's ID; the properties of the defense are not saved.
// That is why applying the rows needs the static data, and why those IDs must keep their meaning
// there.
inline constexpr SaveTable kPlanetaryDefensesTable{
    {.name = "Planetary_Defenses",
     .insertSql = "Insert Into Planetary_Defenses (TID, PID, PDID) "
                  "Values (?,?,?);",
     .lines = &kSaveTableErrorLines[14],
     .saveLabel = "Saving planetary defense data",
     .skipsEmptyList = true,
     .tag = "GPDef",
     .loadLabel = "Loading planet defense data",
     .problemText = "loading planet defense data",
     .appliedWithSaveClosed = true},
    std::array{
        fixedColumn<PlanetaryDefensesRow>(0, ColumnType::RowIndex),
        integerColumn(1, &PlanetaryDefensesRow::PID),
        integerColumn(2, &PlanetaryDefensesRow::PDID),
    },
    &SaveRows::planetaryDefensesRows};
static_assert(columnsComplete(kPlanetaryDefensesTable.columns));

// The same kind of link as for the defenses, but the shield's ID is stored in the column MID.
inline constexpr SaveTable kPlanetaryShieldsTable{
    {.name = "Planetary_Shields",
     .insertSql = "Insert Into Planetary_Shields (TID, PID, MID) "
                  "Values (?,?,?);",
     .lines = &kSaveTableErrorLines[15],
     .saveLabel = "Saving planetary shield data",
     .skipsEmptyList = true,
     .tag = "GPShd",
     .loadLabel = "Loading planet shield data",
     .problemText = "loading planet shield data",
     .appliedWithSaveClosed = true},
    std::array{
        fixedColumn<PlanetaryShieldsRow>(0, ColumnType::RowIndex),
        integerColumn(1, &PlanetaryShieldsRow::PID),
        integerColumn(2, &PlanetaryShieldsRow::MID),
    },
    &SaveRows::planetaryShieldsRows};
static_assert(columnsComplete(kPlanetaryShieldsTable.columns));

// Belt numbers restart at 1 for each planet, so BID identifies a belt only together with PID. BID
// is not read back, which leaves the order of a planet's rows to say which belt is which. With the
// limit of 9, the dots come after rows 10, 19, 28 and so on.
inline constexpr SaveTable kGPBeltsTable{
    {.name = "GP_Belts",
     .insertSql = "Insert Into GP_Belts (TID, BID, PID, BName, BSize, BFull) "
                  "Values (?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[16],
     .saveLabel = "Saving astroid belts",
     .dotLimit = 9,
     .tag = "GPBelt",
     .loadLabel = "Loading asteroid belt data",
     .problemText = "loading planet asteroid belt data",
     .emptyTableIsNormal = true,
     .doneAfterFailedRead = true},
    std::array{
        fixedColumn<GPBeltsRow>(0, ColumnType::RowIndex),
        integerColumn(1, &GPBeltsRow::BID).writtenOnly(),
        integerColumn(2, &GPBeltsRow::PID),
        textColumn(3, &GPBeltsRow::BName, 4354),
        realColumn(4, &GPBeltsRow::BSize),
        integerColumn(5, &GPBeltsRow::BFull).writtenOnly(),
    },
    &SaveRows::gpBeltsRows};
static_assert(columnsComplete(kGPBeltsTable.columns));

// BID and PID together name the belt an asteroid belongs to. AID runs on over the whole save:
// after a belt of three asteroids, the next belt's first one gets 3 + 0 + 1 = 4. It is written but
// not read. With the limit of 199, the dots come after rows 200, 399 and so on.
inline constexpr SaveTable kGPBRoidsTable{
    {.name = "GPB_Roids",
     .insertSql =
         "Insert Into GPB_Roids (AID, BID, PID, AName, ADesc, ASize, OName, AOID, OAmount, XPos, YPos, ZPos) "
         "Values (?,?,?,?,?,?,?,?,?,?,?,?);",
     .lines = &kSaveTableErrorLines[17],
     .saveLabel = "Saving astroid belts",
     .dotLimit = 199,
     .tag = "GPBRoid",
     .loadLabel = "Loading asteroid data",
     .problemText = "loading planet asteroid data",
     .emptyTableIsNormal = true,
     .doneAfterFailedRead = true},
    std::array{
        integerColumn(0, &GPBRoidsRow::AID).writtenOnly(),
        integerColumn(1, &GPBRoidsRow::BID),
        integerColumn(2, &GPBRoidsRow::PID),
        textColumn(3, &GPBRoidsRow::AName, 4463),
        textColumn(4, &GPBRoidsRow::ADesc, 4481),
        realColumn(5, &GPBRoidsRow::ASize),
        textColumn(6, &GPBRoidsRow::OName, 4503),
        integerColumn(7, &GPBRoidsRow::AOID),
        realColumn(8, &GPBRoidsRow::OAmount),
        integerColumn(9, &GPBRoidsRow::XPos),
        integerColumn(10, &GPBRoidsRow::YPos),
        integerColumn(11, &GPBRoidsRow::ZPos),
    },
    &SaveRows::gpbRoidsRows};
static_assert(columnsComplete(kGPBRoidsTable.columns));

// The rows here pair the tags of the other descriptions with a value, and getSaveFlag searches
// them in order, so the first of two equal names wins. gatherSaveRows puts nothing in this list.
// The table has no tag of its own.
inline constexpr SaveTable kSaveFlagsTable{
    {.name = "Save_Flags",
     .insertSql = "Insert Into Save_Flags (ID, Flag_Name, Flag_Value) Values (?,?,?);",
     .lines = &kSaveTableErrorLines[18],
     .saveLabel = "Saving save flags",
     .problemText = "loading save flags"},
    std::array{
        fixedColumn<SaveFlagsRow>(0, ColumnType::RowIndex),
        textColumn(1, &SaveFlagsRow::Flag_Name, 4620),
        integerColumn(2, &SaveFlagsRow::Flag_Value),
    },
    &SaveRows::saveFlagsRows};
static_assert(columnsComplete(kSaveFlagsTable.columns));

// Calls visit(table) for each of the nineteen tables in the order they are written.
template <class Visit>
void forEachSaveTable(Visit&& visit) {
    // Each table has a type of its own, so the visitor must be generic, such as a lambda taking
    // const auto&. Its result is ignored, so it cannot end the walk early and has to remember a
    // failure itself. It is called as an lvalue throughout, because forwarding it could leave it
    // moved from after the first call.
    visit(kPlayerDataTable);
    visit(kPShipDataTable);
    visit(kPShipWSpreadsTable);
    visit(kPShipWHPVectTable);
    visit(kPShipInvTable);
    visit(kPlayerWDataTable);
    visit(kPWShipDataTable);
    visit(kPWShipWSpreadsTable);
    visit(kPWShipWHPVectTable);
    visit(kSavedMissionTable);
    visit(kRelationshipDataTable);
    visit(kGeneratedStationsTable);
    visit(kPlayerStationInvTable);
    visit(kGeneratedPlanetsTable);
    visit(kPlanetaryDefensesTable);
    visit(kPlanetaryShieldsTable);
    visit(kGPBeltsTable);
    visit(kGPBRoidsTable);
    // A new table needs a call here besides its description; without one, code that goes through
    // this function passes it over. The flags stay last, after the tables whose tags they record.
    visit(kSaveFlagsTable);
}
