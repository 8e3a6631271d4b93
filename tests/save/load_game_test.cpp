// Loading: the load screen's console, games without belts or planets, the saves that cannot be
// played, hand-edited saves that name what does not exist, and tables that cannot be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "data/game_data.h"
#include "model/globals.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save_fixture.h"
#include "support/game_folder.h"

namespace {

std::string problemLine(const std::string& what) {
    // `what` is a phrase such as "loading player data". The literals join into one line of output,
    // so the breaks between them in the source do not appear on the screen.
    return "A problem occured while " + what +
           ".  The operation was not carried out due to errors or no data (note that in certain cases no "
           "data "
           "is normal).  Check log for more details and information for bug report submission.\n";
}

const std::string kLoadFailed = "Loading did not complete successfully.  Check game log for more details\n";
const std::string kLoadSucceeded = "Player data loaded successfully!\n\n";

// How often `part` stands in `text`.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on behind the whole match, so overlapping finds count once: "aa" stands
    // twice in "aaaa". `part` must not be empty, because the position would then never move and
    // the loop would not end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Tests reach the loader in two ways. load() fills the fixture's own world and player and returns
// the result, while showLoadScreen() fills the global records and adds the framing text and the
// pause. In both cases the save file is the only link between what was saved and what is checked.
class LoadGameTest : public SaveTest {
  protected:
    void saveEveryRecordKind() {
        // These locals hide the fixture's members of the same names, so the members stay untouched
        // until load() fills them.
        GameWorld world;
        Player player;
        buildEveryRecordKind(world, player);
        saveGame(world, player);
    }
    LoadResult load() {
        // The table rows live only for this call, so a second load in the same test cannot pick up
        // rows from the first.
        GameData data;
        return loadSavedGame(world, player, data);
    }

    GameWorld world;
    Player player;
};

TEST_F(LoadGameTest, TheLoadScreenShowsEachTableAsItIsApplied) {
    GameWorld saved;
    Player savedPlayer;
    buildBareGame(saved, savedPlayer, 1);
    savedPlayer.addRelation("Earth Alliance", 80);
    savedPlayer.addCargoItem(31, 5, false, "Ore", "Ferrite", 1.0f);
    Planet& planet = saved.planets.front();
    // The 25 belts show as two dots in the expected text, so the dots do not stand for one row
    // each.
    for (int b = 1; b <= 25; ++b) {
        planet.addAsteroidBelt(0, true, "Belt " + std::to_string(b), 100.0f);
    }
    planet.belts.front().addAsteroid(31, 1, 2, 3, "Rock", "Ferrite", "grey", 4.0f, 5.0f);
    saveGame(saved, savedPlayer);

    EXPECT_TRUE(g_world.showLoadScreen());

    // The whole screen is compared, which fixes the order of the tables as well as their wording.
    // Wingmen and stations have no line, because this game has none and their tables are skipped.
    EXPECT_EQ(console(),
              "Beginning loading process...\n"
              "Opening the save database...\n"
              "Loading player data.Done\n\n"
              "Loading player ship data.Done\n\n"
              "Loading player ship weapon hardpoint data.....Done\n\n"
              "Loading ship cargo data5 units of  have been stored on your ship.\n.Done\n\n"
              "Loading player relationship data.Done\n\n"
              "Loading generated planet data.Done\n\n"
              "Loading asteroid belt data..Done\n\n"
              "Loading asteroid data"
              "Done\n\n"
              "Player data loaded successfully!\n\n"
              "Press any key to continue . . . \n");
    EXPECT_TRUE(g_world.loadedOk);
    EXPECT_EQ(g_player.Name, "Zed");
    EXPECT_EQ(g_world.planets.front().belts.size(), 25u);
    EXPECT_FALSE(logWritten());
}

// Empty lists are flagged 0 and skipped; the belt tables are flagged 1 even when empty, and an
// empty one is no failure. A world without planets is a world too.
TEST_F(LoadGameTest, AGameWithoutBeltsCargoWingmenStationsOrPlanetsLoadsCompletely) {
    for (int planets : {1, 0}) {
        GameWorld saved;
        Player savedPlayer;
        buildBareGame(saved, savedPlayer, planets);
        saveGame(saved, savedPlayer);
        // Without new targets the second round, which expects 0 planets, could still see the one
        // from the first.
        world = GameWorld();
        player = Player();

        EXPECT_EQ(load(), LoadResult::Complete) << console();
        EXPECT_EQ(world.planets.size(), static_cast<std::size_t>(planets));
        EXPECT_EQ(player.shipName, "Osprey");
        EXPECT_EQ(console().find("A problem occured"), std::string::npos) << console();
        EXPECT_FALSE(logWritten());
    }
}

// A saved game of every record kind damaged with SQL, and the problem lines its load gives, in
// order.
struct DamagedSave {
    std::string name;
    std::string change;
    std::vector<std::string> problems;
};

std::ostream& operator<<(std::ostream& out, const DamagedSave& save) {
    return out << save.name;
}

// What a load screen must show of a damaged save: each problem line in order, then the failure
// line; or, without problems, the success line.
void expectLoadScreen(const std::string& screen, const std::vector<std::string>& problems) {
    std::vector<std::string> expected;
    for (const std::string& problem : problems) {
        expected.push_back(problemLine(problem));
    }
    expected.push_back((problems.empty() ? kLoadSucceeded : kLoadFailed) +
                       "Press any key to continue . . . \n");
    EXPECT_TRUE(appearInOrder(screen, expected));
    EXPECT_EQ(occurrences(screen, "A problem occured"), static_cast<int>(problems.size())) << screen;
}

class DamagedSaveTest : public LoadGameTest, public ::testing::WithParamInterface<DamagedSave> {
  protected:
    // Runs the load screen on the damaged save and checks what every such load must show: the
    // problem lines, then the failure line. Loading writes nothing to the file. Returns whether
    // the game goes on.
    bool loadDamagedSave() {
        saveEveryRecordKind();
        runOnSaveFile(GetParam().change);
        const std::string damaged = fileBytes(kSaveDatabasePath);

        const bool playable = g_world.showLoadScreen();

        EXPECT_EQ(fileBytes(kSaveDatabasePath), damaged);
        expectLoadScreen(console(), GetParam().problems);
        EXPECT_FALSE(g_world.loadedOk);
        return playable;
    }
};

class UnplayableSaveTest : public DamagedSaveTest {};

// Nothing of such a load may be played (nor saved over the file): the world and the player are
// as a program that has just started has them, and the title menu comes again.
TEST_P(UnplayableSaveTest, ShowsTheFailureAndLeavesTheStartUpState) {
    EXPECT_FALSE(loadDamagedSave());

    EXPECT_TRUE(g_world.planets.empty());
    EXPECT_TRUE(g_world.stations.empty());
    EXPECT_EQ(g_player.Name, "");
    EXPECT_EQ(g_player.shipName, "");
    EXPECT_TRUE(g_player.relations.empty());
    EXPECT_TRUE(worldGameData().saveRows.saveFlagsRows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnplayableSaveTest,
    ::testing::Values(
        DamagedSave{"NoPlayerRow", "DELETE FROM Player_Data;", {"loading player data"}},
        DamagedSave{"NoShipTable", "DROP TABLE PShip_Data;", {"loading player ship data"}},
        DamagedSave{"NoPlanetTable", "DROP TABLE Generated_Planets;", {"loading planet data"}},
        // Without its flags the loader cannot know which tables the file holds.
        DamagedSave{"NoFlagTable", "DROP TABLE Save_Flags;", {"loading save flags"}},
        DamagedSave{"NoFlags", "DELETE FROM Save_Flags;", {"loading save flags"}},
        DamagedSave{"FlagNamesNull", "UPDATE Save_Flags SET Flag_Name = NULL;", {"loading save flags"}},
        DamagedSave{"AFlagValueNull",
                    "UPDATE Save_Flags SET Flag_Value = NULL WHERE Flag_Name = 'GSInv';",
                    {"loading save flags"}},
        DamagedSave{"FlagsWithoutTheirValues",
                    "ALTER TABLE Save_Flags DROP COLUMN Flag_Value;",
                    {"loading save flags"}},
        // 2^32 + 1 would pass for 1 in 32 bits.
        DamagedSave{"AFlagValueBeyondInt",
                    "UPDATE Save_Flags SET Flag_Value = 4294967297 WHERE Flag_Name = 'PSInv';",
                    {"loading save flags"}},
        // Flags that read well but do not say of every table whether it was saved.
        DamagedSave{
            "AFlagMissing", "DELETE FROM Save_Flags WHERE Flag_Name = 'GPlanets';", {"loading save flags"}},
        DamagedSave{"FlagNamesEmpty", "UPDATE Save_Flags SET Flag_Name = '';", {"loading save flags"}},
        DamagedSave{"AFlagOfTwo",
                    "UPDATE Save_Flags SET Flag_Value = 2 WHERE Flag_Name = 'GStats';",
                    {"loading save flags"}},
        DamagedSave{"PlayerXarnText", "UPDATE Player_Data SET Xarn = 'abc';", {"loading player data"}},
        DamagedSave{"PlayerLevelFraction", "UPDATE Player_Data SET CEXPLvl = 5.5;", {"loading player data"}},
        DamagedSave{
            "PlayerXarnBeyondInt", "UPDATE Player_Data SET Xarn = 2147483648;", {"loading player data"}},
        DamagedSave{"PlayerKillsNull", "UPDATE Player_Data SET FKills = NULL;", {"loading player data"}},
        DamagedSave{"ShipInUseSpreadsBlob",
                    "UPDATE PShip_Data SET Max_Weapon_Spreads = x'02' WHERE ID = 1;",
                    {"loading player ship data"}},
        DamagedSave{"ShipInUseShieldText",
                    "UPDATE PShip_Data SET SPoints = 'full' WHERE ID = 1;",
                    {"loading player ship data"}},
        DamagedSave{"ShipInUseInitiativeBelowInt",
                    "UPDATE PShip_Data SET MInit = -2147483649 WHERE ID = 1;",
                    {"loading player ship data"}},
        // A flag that is not 0 or 1 does not say whether its table was saved.
        DamagedSave{"AFlagValueText",
                    "UPDATE Save_Flags SET Flag_Value = 'yes' WHERE Flag_Name = 'PRData';",
                    {"loading save flags"}},
        DamagedSave{"AFlagValueFraction",
                    "UPDATE Save_Flags SET Flag_Value = 0.9 WHERE Flag_Name = 'GSInv';",
                    {"loading save flags"}},
        DamagedSave{"AFlagValueBlob",
                    "UPDATE Save_Flags SET Flag_Value = x'01' WHERE Flag_Name = 'GStats';",
                    {"loading save flags"}},
        // Saved planets of which none can be read leave no world to play in.
        DamagedSave{"EveryPlanetUnfit", "UPDATE Generated_Planets SET EKS = 'x';", {"loading planet data"}}),
    [](const ::testing::TestParamInfo<DamagedSave>& info) { return info.param.name; });

struct BadReference {
    std::string name;
    std::string change;   // to a saved game of every record kind
    std::string problem;  // the one problem line it gives
};

std::ostream& operator<<(std::ostream& out, const BadReference& reference) {
    return out << reference.name;
}

class BadReferenceTest : public LoadGameTest, public ::testing::WithParamInterface<BadReference> {};

// A row that names a planet, belt, station, wingman, spread or stored ship that is not there is
// passed over; its table counts one problem, and the rest of the game comes back.
TEST_P(BadReferenceTest, IsPassedOverAsOneProblemOfItsTable) {
    saveEveryRecordKind();
    runOnSaveFile(GetParam().change);

    // A bad row costs the load its Complete result but does not make the save unplayable.
    EXPECT_EQ(load(), LoadResult::WithProblems);

    const std::string screen = console();
    EXPECT_EQ(occurrences(screen, "A problem occured"), 1) << screen;
    EXPECT_NE(screen.find(problemLine(GetParam().problem)), std::string::npos) << screen;
    EXPECT_EQ(player.Name, kHostileName);
    // Both sizes are asserted, so a station or planet row with a wrong ID is kept, not dropped. It
    // is also what makes the loops below cover two records each.
    ASSERT_EQ(world.planets.size(), 2u);
    ASSERT_EQ(world.stations.size(), 2u);
    for (std::size_t i = 0; i < world.stations.size(); ++i) {
        EXPECT_EQ(world.stations[i].ID, static_cast<int>(i) + 1) << "IDs are the positions";
    }
    for (std::size_t i = 0; i < world.planets.size(); ++i) {
        // In the case PlanetIdNotItsPosition the second row says 9, yet the planet must come back
        // with ID 2. Stations follow the same rule: the 7 in the file becomes 2.
        EXPECT_EQ(world.planets[i].ID, static_cast<int>(i) + 1) << "IDs are the positions";
    }
    // Bad references are told on the screen only. The log is kept for trouble with the database
    // itself, such as tables that are not there.
    EXPECT_FALSE(logWritten());
}

// Planets and stations are numbered from 1 and the saved game has two of each, so 0 and 3 are the
// nearest numbers that name nothing. The problem belongs to the step that applies the row, not
// always to the table that was changed: a stored ship's bad station is set in PShip_Data but
// reported as station inventory.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadReferenceTest,
    ::testing::Values(
        BadReference{"DefenseOfPlanet99", "UPDATE Planetary_Defenses SET PID = 99 WHERE TID = 0;",
                     "loading planet defense data"},
        BadReference{"ShieldOfPlanet0", "UPDATE Planetary_Shields SET PID = 0 WHERE TID = 0;",
                     "loading planet shield data"},
        BadReference{"BeltOfPlanet3", "UPDATE GP_Belts SET PID = 3 WHERE TID = 2;",
                     "loading planet asteroid belt data"},
        BadReference{"AsteroidOfBelt0", "UPDATE GPB_Roids SET BID = 0 WHERE AID = 1;",
                     "loading planet asteroid data"},
        BadReference{"StoredItemAtStation0", "UPDATE Player_Station_Inv SET SID = 0 WHERE TID = 0;",
                     "loading station inventory data"},
        BadReference{"StoredShipAtStation5", "UPDATE PShip_Data SET STID = 5 WHERE ID = 2;",
                     "loading station inventory data"},
        BadReference{"StoredShipRow9", "UPDATE Player_Station_Inv SET IID = 9 WHERE Type = 'Ship';",
                     "loading station inventory data"},
        BadReference{"CargoShipRow7", "UPDATE PShip_Inv SET IID = 7 WHERE IType = 'Ship';",
                     "loading player ship cargo data"},
        BadReference{"CargoShipInUse", "UPDATE PShip_Inv SET IID = 0 WHERE IType = 'Ship';",
                     "loading player ship cargo data"},
        BadReference{"ShipOfWingman3", "UPDATE PWShip_Data SET WID = 3;", "loading wingmen ship data"},
        BadReference{"HardpointOfWingman0", "UPDATE PWShip_WHPVect SET WID = 0 WHERE ID = 1;",
                     "loading wingmen weapon hardpoints"},
        BadReference{"SpreadOfWingman2", "UPDATE PWShip_WSpreads SET WID = 2;",
                     "loading wingmen weapon spreads"},
        BadReference{"Spread12", "UPDATE PShip_WSpreads SET Spread_ID = 12 WHERE HPWeapType = 'laser';",
                     "loading player ship spread data"},
        BadReference{"StationIdNotItsPosition", "UPDATE Generated_Stations SET ID = 7 WHERE ID = 2;",
                     "loading station data"},
        BadReference{"PlanetIdNotItsPosition", "UPDATE Generated_Planets SET ID = 9 WHERE ID = 2;",
                     "loading planet data"},
        // The lowest number a file can hold names nothing either, and counting back from it must
        // not overflow.
        BadReference{"DefenseOfTheLowestPlanet",
                     "UPDATE Planetary_Defenses SET PID = -2147483648 WHERE TID = 0;",
                     "loading planet defense data"},
        BadReference{"AsteroidOfTheLowestBelt", "UPDATE GPB_Roids SET BID = -2147483648 WHERE AID = 1;",
                     "loading planet asteroid data"},
        BadReference{"StoredItemAtTheLowestStation",
                     "UPDATE Player_Station_Inv SET SID = -2147483648 WHERE TID = 0;",
                     "loading station inventory data"},
        BadReference{"ShipOfTheLowestWingman", "UPDATE PWShip_Data SET WID = -2147483648;",
                     "loading wingmen ship data"}),
    [](const ::testing::TestParamInfo<BadReference>& info) { return info.param.name; });

// What a save file holds of the game, table by table and row by row in no order, with every
// number that only counts rows left out or turned into what it names: a planet, station, wingman,
// belt or kept ship by its name. Two files hold the same game when these agree, however a load in
// between renumbered what it passed over.
std::vector<std::vector<std::string>> keptContent(const std::string& path) {
    const std::string wingman = "(SELECT Name FROM Player_W_Data WHERE ID = t.WID - 1)";
    const std::string planet = "(SELECT Name FROM Generated_Planets WHERE ID = t.PID)";
    const std::string keptShip = "(SELECT Name FROM PShip_Data WHERE ID = t.IID + 1)";
    struct Table {
        std::string name;
        std::vector<std::string> dropped;
        std::vector<std::pair<std::string, std::string>> resolved;
    };
    const std::vector<Table> tables = {
        {"Player_Data", {"ID"}, {}},
        {"PShip_Data", {"ID"}, {{"STID", "(SELECT Name FROM Generated_Stations WHERE ID = t.STID + 1)"}}},
        {"PShip_WSpreads", {}, {}},
        {"PShip_WHPVect", {}, {}},
        {"PShip_Inv", {"TID"}, {{"IID", "CASE WHEN IType = 'Ship' THEN " + keptShip + " ELSE IID END"}}},
        {"Player_W_Data", {"ID"}, {}},
        {"PWShip_Data", {"TID"}, {{"WID", wingman}}},
        {"PWShip_WSpreads", {}, {{"WID", wingman}}},
        {"PWShip_WHPVect", {}, {{"WID", wingman}}},
        {"Mission_Data", {}, {}},
        {"Relationship_Data", {"RID"}, {}},
        {"Generated_Stations", {"ID"}, {}},
        {"Player_Station_Inv",
         {"TID"},
         {{"SID", "(SELECT Name FROM Generated_Stations WHERE ID = t.SID)"},
          {"IID", "CASE WHEN Type = 'Ship' THEN " + keptShip + " ELSE IID END"}}},
        {"Generated_Planets", {"ID"}, {}},
        {"Planetary_Defenses", {"TID"}, {{"PID", planet}}},
        {"Planetary_Shields", {"TID"}, {{"PID", planet}}},
        {"GP_Belts", {"TID", "BID", "BFull"}, {{"PID", planet}}},
        {"GPB_Roids",
         {"AID"},
         {{"PID", planet}, {"BID", "(SELECT BName FROM GP_Belts b WHERE b.PID = t.PID AND b.BID = t.BID)"}}},
    };
    std::vector<std::vector<std::string>> content;
    for (const Table& table : tables) {
        std::string columns = "'" + table.name + "'";
        for (const std::vector<std::string>& column :
             queryRows(path, "SELECT name FROM pragma_table_info('" + table.name + "')")) {
            const std::string& name = column.front();
            if (std::find(table.dropped.begin(), table.dropped.end(), name) != table.dropped.end()) {
                continue;
            }
            const auto resolved = std::find_if(table.resolved.begin(), table.resolved.end(),
                                               [&](const auto& entry) { return entry.first == name; });
            columns += ", " + (resolved != table.resolved.end() ? resolved->second : "t." + name);
        }
        for (std::vector<std::string>& row :
             queryRows(path, "SELECT " + columns + " FROM " + table.name + " t")) {
            content.push_back(std::move(row));
        }
    }
    std::sort(content.begin(), content.end());
    return content;
}

// A save of every record kind, possibly edited first, damaged with SQL; the problem lines its load
// gives (none: it loads as a sound save); and, as SQL on the sound save, what a save after that
// load must keep of it: everything but the damaged value, or its row and what names that.
struct DamagedValue {
    std::string name;
    std::string damage;
    std::vector<std::string> problems;
    std::string kept;
    std::string edit = "";  // to the sound save, before the damage
};

std::ostream& operator<<(std::ostream& out, const DamagedValue& value) {
    return out << value.name;
}

// The relations in a table that declares its numbers REAL, which keeps them as reals.
const std::string kRelationsDeclaredReal =
    "ALTER TABLE Relationship_Data RENAME TO Kept;"
    "CREATE TABLE Relationship_Data (RID REAL, Relation_Name TEXT, Relation_Affinity REAL);"
    "INSERT INTO Relationship_Data SELECT * FROM Kept; DROP TABLE Kept;";

// A second wingman, Rook in the Heron, armed as Kit is, and Kit left with one laser bank of his two.
const std::string kRookBesideAShortKit =
    "CREATE TEMP TABLE Pilot AS SELECT * FROM Player_W_Data; UPDATE Pilot SET ID = 1, Name = 'Rook';"
    "INSERT INTO Player_W_Data SELECT * FROM Pilot;"
    "CREATE TEMP TABLE Hull AS SELECT * FROM PWShip_Data; UPDATE Hull SET TID = 1, WID = 2, Name = 'Heron';"
    "INSERT INTO PWShip_Data SELECT * FROM Hull;"
    "CREATE TEMP TABLE Banks AS SELECT * FROM PWShip_WHPVect; UPDATE Banks SET WID = 2;"
    "INSERT INTO PWShip_WHPVect SELECT * FROM Banks;"
    "DELETE FROM PWShip_WHPVect WHERE WID = 1 AND ID = 1 AND Weap_Type = 'laser';";

class DamagedValueTest : public LoadGameTest, public ::testing::WithParamInterface<DamagedValue> {};

// Loading passes over no more than the damage reaches, says so, and lets the game go on; the next
// save writes back everything else, each record with its own owner.
TEST_P(DamagedValueTest, CostsNoMoreThanItReachesAtTheNextSave) {
    const char* keptPath = "kept.sqlite";
    saveEveryRecordKind();
    if (!GetParam().edit.empty()) {
        runOnSaveFile(GetParam().edit);
    }
    writeFileBytes(keptPath, fileBytes(kSaveDatabasePath));
    if (!GetParam().kept.empty()) {
        runOnDatabase(keptPath, GetParam().kept);
    }
    runOnSaveFile(GetParam().damage);
    const std::string damaged = fileBytes(kSaveDatabasePath);

    ASSERT_TRUE(g_world.showLoadScreen());

    EXPECT_EQ(fileBytes(kSaveDatabasePath), damaged) << "loading leaves the file alone";
    expectLoadScreen(takeConsole(), GetParam().problems);
    EXPECT_EQ(g_world.loadedOk, GetParam().problems.empty());
    g_world.showSaveScreen();
    ASSERT_TRUE(g_world.savedOk) << console();
    EXPECT_EQ(keptContent(kSaveDatabasePath), keptContent(keptPath));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(
        // An absent text is an empty text, and costs nothing else.
        DamagedValue{"StationDispositionNull",
                     "UPDATE Generated_Stations SET Disposition = NULL WHERE ID = 2;",
                     {"loading station data"},
                     "UPDATE Generated_Stations SET Disposition = '' WHERE ID = 2;"},
        DamagedValue{"MissionDescriptionNull",
                     "UPDATE Mission_Data SET Description = NULL WHERE ID = 3;",
                     {"loading player mission data"},
                     "UPDATE Mission_Data SET Description = '' WHERE ID = 3;"},
        DamagedValue{"CargoTypeNull",
                     "UPDATE PShip_Inv SET IType = NULL WHERE IType = 'Ore';",
                     {"loading player ship cargo data"},
                     "UPDATE PShip_Inv SET IType = '' WHERE IType = 'Ore';"},
        DamagedValue{"AsteroidNameNull",
                     "UPDATE GPB_Roids SET AName = NULL WHERE AID = 2;",
                     {"loading planet asteroid data"},
                     "UPDATE GPB_Roids SET AName = '' WHERE AID = 2;"},
        DamagedValue{"KeptShipNameNull",
                     "UPDATE PShip_Data SET Name = NULL WHERE ID = 2;",
                     {"loading player ship data"},
                     "UPDATE PShip_Data SET Name = '' WHERE ID = 2;"},
        DamagedValue{"PlanetRaceNull",
                     "UPDATE Generated_Planets SET Race = NULL WHERE ID = 2;",
                     {"loading planet data"},
                     "UPDATE Generated_Planets SET Race = '' WHERE ID = 2;"},
        DamagedValue{"PlayerNameNull",
                     "UPDATE Player_Data SET Name = NULL;",
                     {"loading player data"},
                     "UPDATE Player_Data SET Name = '';"},
        DamagedValue{"WingmanRankNull",
                     "UPDATE Player_W_Data SET Rank = NULL;",
                     {"loading wingmen data"},
                     "UPDATE Player_W_Data SET Rank = '';"},
        // The ship in use is always saved at "none".
        DamagedValue{"ShipInUseLocationNull",
                     "UPDATE PShip_Data SET Location = NULL WHERE ID = 1;",
                     {"loading player ship data"},
                     ""},
        // A value the loader never uses costs nothing.
        DamagedValue{
            "BeltNumbersNullAndFullnessText", "UPDATE GP_Belts SET BID = NULL, BFull = 'x';", {}, ""},
        // A file read by position may lack an unused last column; the next save then starts a new file.
        DamagedValue{"BeltFullnessColumnMissing", "ALTER TABLE GP_Belts DROP COLUMN BFull;", {}, ""},
        DamagedValue{"AsteroidNumbersNull", "UPDATE GPB_Roids SET AID = NULL;", {}, ""},
        DamagedValue{"CargoShipIdsNull", "UPDATE PShip_Inv SET SID = NULL;", {}, ""},
        DamagedValue{"CargoShipAmountsUnfit",
                     "UPDATE PShip_Inv SET IAmount = NULL, ISG2 = 'x' WHERE IType = 'Ship';",
                     {},
                     ""},
        DamagedValue{"StoredShipAmountsUnfit",
                     "UPDATE Player_Station_Inv SET Number_Of_Items = 2.5, SID = NULL WHERE Type = 'Ship';",
                     {},
                     ""},
        DamagedValue{"KeptShipsSpreadCountNull",
                     "UPDATE PShip_Data SET Max_Weapon_Spreads = NULL WHERE ID > 1;",
                     {},
                     ""},
        // A value of the wrong kind costs its row and what names it.
        DamagedValue{"CargoAmountFraction",
                     "UPDATE PShip_Inv SET IAmount = 2.7 WHERE IType = 'Ore';",
                     {"loading player ship cargo data"},
                     "DELETE FROM PShip_Inv WHERE IType = 'Ore';"},
        DamagedValue{"RelationAffinityText",
                     "UPDATE Relationship_Data SET Relation_Affinity = 'warm' WHERE RID = 1;",
                     {"loading player relation data"},
                     "DELETE FROM Relationship_Data WHERE RID = 1;"},
        DamagedValue{"AsteroidOreBlob",
                     "UPDATE GPB_Roids SET OAmount = x'00' WHERE AID = 1;",
                     {"loading planet asteroid data"},
                     "DELETE FROM GPB_Roids WHERE AID = 1;"},
        DamagedValue{"StationLevelText",
                     "UPDATE Generated_Stations SET TLevel = 'high' WHERE ID = 2;",
                     {"loading station data", "loading station inventory data"},
                     "DELETE FROM Player_Station_Inv WHERE SID = 2; DELETE FROM PShip_Data WHERE STID = 1;"
                     "DELETE FROM Generated_Stations WHERE ID = 2;"},
        DamagedValue{
            "PlanetPopulationFraction",
            "UPDATE Generated_Planets SET Current_Pop = 1.5 WHERE ID = 1;",
            {"loading planet data", "loading planet defense data", "loading planet shield data",
             "loading planet asteroid belt data", "loading planet asteroid data"},
            "DELETE FROM Planetary_Defenses WHERE PID = 1; DELETE FROM Planetary_Shields WHERE PID = 1;"
            "DELETE FROM GP_Belts WHERE PID = 1; DELETE FROM GPB_Roids WHERE PID = 1;"
            "DELETE FROM Generated_Planets WHERE ID = 1;"},
        DamagedValue{"SpreadOfAnUnknownKind",
                     "UPDATE PShip_WSpreads SET HPWeapType = 'plasma' WHERE HPWeapType = 'missile';",
                     {"loading player ship spread data"},
                     "DELETE FROM PShip_WSpreads WHERE HPWeapType = 'missile';"},
        DamagedValue{"WingmanSpreadTypeNull",
                     "UPDATE PWShip_WSpreads SET HPWeapType = NULL;",
                     {"loading wingmen weapon spreads"},
                     "DELETE FROM PWShip_WSpreads;"},
        // A file that declares a column REAL keeps the game's whole numbers as reals.
        DamagedValue{"WholeNumbersStoredAsReals", kRelationsDeclaredReal, {}, kRelationsDeclaredReal},
        // A row with a number its field cannot hold, or one no play makes, costs that row.
        DamagedValue{"MissionBountyNull",
                     "UPDATE Mission_Data SET Bounty = NULL WHERE ID = 3;",
                     {"loading player mission data"},
                     "DELETE FROM Mission_Data WHERE ID = 3;"},
        DamagedValue{"CargoBelowNoUnits",
                     "UPDATE PShip_Inv SET IAmount = -1 WHERE IType = 'Ore';",
                     {"loading player ship cargo data"},
                     "DELETE FROM PShip_Inv WHERE IType = 'Ore';"},
        DamagedValue{"StoredItemsBelowNoUnits",
                     "UPDATE Player_Station_Inv SET Number_Of_Items = -5 WHERE Type = 'Ore';",
                     {"loading station inventory data"},
                     "DELETE FROM Player_Station_Inv WHERE Type = 'Ore';"},
        DamagedValue{"StoredItemIdBeyondInt",
                     "UPDATE Player_Station_Inv SET IID = 2147483648 WHERE Type = 'Ore';",
                     {"loading station inventory data"},
                     "DELETE FROM Player_Station_Inv WHERE Type = 'Ore';"},
        DamagedValue{"AsteroidPositionBeyondInt",
                     "UPDATE GPB_Roids SET XPos = 3000000000 WHERE AID = 1;",
                     {"loading planet asteroid data"},
                     "DELETE FROM GPB_Roids WHERE AID = 1;"},
        DamagedValue{"AsteroidOreIdNull",
                     "UPDATE GPB_Roids SET AOID = NULL WHERE AID = 2;",
                     {"loading planet asteroid data"},
                     "DELETE FROM GPB_Roids WHERE AID = 2;"},
        // A table that lacks a column the loader reads is not applied; the next save starts a new file.
        DamagedValue{"RelationsWithoutAffinity",
                     "ALTER TABLE Relationship_Data DROP COLUMN Relation_Affinity;",
                     {"loading player relation data"},
                     "DELETE FROM Relationship_Data;"},
        // A kept ship that cannot be rebuilt takes the storage or cargo entry that holds it along.
        DamagedValue{
            "StationShipLevelBeyondInt",
            "UPDATE PShip_Data SET TLevel = 2147483648 WHERE ID = 2;",
            {"loading player ship data", "loading station inventory data"},
            "DELETE FROM PShip_Data WHERE ID = 2; DELETE FROM Player_Station_Inv WHERE Type = 'Ship';"},
        DamagedValue{"CargoShipLaserBanksNull",
                     "UPDATE PShip_Data SET LB = NULL WHERE ID = 3;",
                     {"loading player ship data", "loading player ship cargo data"},
                     "DELETE FROM PShip_Data WHERE ID = 3; DELETE FROM PShip_Inv WHERE IType = 'Ship';"},
        // A kept ship's entry that lost its type text still holds the ship, which no other entry names.
        DamagedValue{"StationShipTypeNull",
                     "UPDATE Player_Station_Inv SET Type = NULL WHERE Type = 'Ship';",
                     {"loading station inventory data"},
                     ""},
        DamagedValue{"CargoShipTypeNull",
                     "UPDATE PShip_Inv SET IType = NULL WHERE IType = 'Ship';",
                     {"loading player ship cargo data"},
                     ""},
        // An ID that cannot be read is renumbered to the row's place, as a wrong one is.
        DamagedValue{"StationIdNull",
                     "UPDATE Generated_Stations SET ID = NULL WHERE ID = 2;",
                     {"loading station data"},
                     ""},
        DamagedValue{"PlanetIdText",
                     "UPDATE Generated_Planets SET ID = 'first' WHERE ID = 1;",
                     {"loading planet data"},
                     ""},
        // An id that names nothing in the data file (0 would name its whole table) loads nothing.
        DamagedValue{"DefenseOfNoEquipment",
                     "UPDATE Planetary_Defenses SET PDID = 0 WHERE TID = 0;",
                     {"loading planet defense data"},
                     "DELETE FROM Planetary_Defenses WHERE TID = 0;"},
        DamagedValue{"ShieldOfUnknownEquipment",
                     "UPDATE Planetary_Shields SET MID = 5000 WHERE TID = 0;",
                     {"loading planet shield data"},
                     "DELETE FROM Planetary_Shields WHERE TID = 0;"},
        // A belt passed over takes its asteroids along; its planet's other belts keep their own.
        DamagedValue{"ABeltBeforeASibling",
                     "UPDATE GP_Belts SET BSize = 'abc' WHERE TID = 1;",
                     {"loading planet asteroid belt data", "loading planet asteroid data"},
                     "DELETE FROM GPB_Roids WHERE PID = 2 AND BID = 1; DELETE FROM GP_Belts WHERE TID = 1;",
                     "UPDATE GPB_Roids SET BID = 2 WHERE AID = 7;"},
        // A hardpoint whose weapon cannot be read is left empty where it was, and can be fitted again;
        // the hardpoints after it keep their places.
        DamagedValue{"PlayerHardpointWeaponNull",
                     "UPDATE PShip_WHPVect SET Weap_ID = NULL WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     "UPDATE PShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_Data SET ULB = ULB - 1 WHERE ID = 1;"},
        DamagedValue{"PlayerHardpointOfAnUnknownKind",
                     "UPDATE PShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     "UPDATE PShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_Data SET ULB = ULB - 1 WHERE ID = 1;"},
        DamagedValue{"PlayerHardpointNumberText",
                     "UPDATE PShip_WHPVect SET ID = 'first' WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     ""},
        DamagedValue{"PlayerHardpointOfNoWeapon",
                     "UPDATE PShip_WHPVect SET Weap_ID = 0 WHERE ID = 2 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     ""},
        DamagedValue{"PlayerHardpointOfAnUnknownWeapon",
                     "UPDATE PShip_WHPVect SET Weap_ID = 5000 WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     "UPDATE PShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_Data SET ULB = ULB - 1 WHERE ID = 1;"},
        // The last laser bank, of a kind that cannot be told, comes back empty: the hull has room for it.
        DamagedValue{"PlayerLastHardpointOfAnUnknownKind",
                     "UPDATE PShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 2 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     ""},
        // Rows out of order are taken as they come: nothing was passed over, so nothing is added.
        DamagedValue{
            "PlayerHardpointsOutOfOrder",
            "CREATE TEMP TABLE Kept AS SELECT * FROM PShip_WHPVect; DELETE FROM PShip_WHPVect;"
            "INSERT INTO PShip_WHPVect SELECT * FROM Kept WHERE Weap_Type NOT IN ('laser', 'mining laser');"
            "INSERT INTO PShip_WHPVect SELECT * FROM Kept WHERE Weap_Type IN ('laser', 'mining laser')"
            " ORDER BY ID DESC;",
            {},
            ""},
        // A hand-made number far beyond the hull makes no more hardpoints than the file has rows.
        DamagedValue{"PlayerHardpointNumbersFarBeyondTheHull",
                     "UPDATE PShip_Data SET LB = 2000000000 WHERE ID = 1;"
                     "UPDATE PShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_WHPVect SET ID = 2000000000 WHERE Weap_Type = 'mining laser';",
                     {"loading player ship weapon hardpoint data"},
                     "UPDATE PShip_Data SET LB = 2000000000, ULB = 1 WHERE ID = 1;"
                     "UPDATE PShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_WHPVect SET ID = 2000000000 WHERE Weap_Type = 'mining laser';"},
        // A ship that surrendered keeps its weapons on a hull that counts none; they still go by number.
        DamagedValue{"SurrenderedShipsHardpointOfAnUnknownKind",
                     "UPDATE PShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading player ship weapon hardpoint data"},
                     "UPDATE PShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PShip_Data SET ULB = ULB - 1 WHERE ID = 1;",
                     "UPDATE PShip_Data SET LB = 0, MT = 0, BH = 0, RM = 0, HWB = 0, WHP = 0 WHERE ID = 1;"},
        // A wingman's lost hardpoint is his own: it never lands in another's list.
        DamagedValue{"AWingmansLastHardpointOfAnUnknownKind",
                     "UPDATE PWShip_WHPVect SET Weap_Type = 'plasma' WHERE WID = 2 AND ID = 1 AND Weap_Type "
                     "= 'laser';",
                     {"loading wingmen weapon hardpoints"},
                     "",
                     kRookBesideAShortKit},
        // The lowest station number, on a row that lost its type, names no station.
        DamagedValue{"StoredItemOfTheLowestStationWithoutAType",
                     "UPDATE Player_Station_Inv SET SID = -2147483648, Type = NULL WHERE TID = 0;",
                     {"loading station inventory data"},
                     "DELETE FROM Player_Station_Inv WHERE TID = 0;"},
        DamagedValue{"WingmanHardpointOfAnUnknownKind",
                     "UPDATE PWShip_WHPVect SET Weap_Type = 'plasma' WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading wingmen weapon hardpoints"},
                     "UPDATE PWShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PWShip_Data SET ULB = ULB - 1;"},
        DamagedValue{"WingmanHardpointWeaponNull",
                     "UPDATE PWShip_WHPVect SET Weap_ID = NULL WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading wingmen weapon hardpoints"},
                     "UPDATE PWShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PWShip_Data SET ULB = ULB - 1;"},
        DamagedValue{"WingmanHardpointOfAnUnknownWingman",
                     "UPDATE PWShip_WHPVect SET WID = 'Kit' WHERE ID = 0 AND Weap_Type = 'laser';",
                     {"loading wingmen weapon hardpoints"},
                     "UPDATE PWShip_WHPVect SET Weap_ID = 999999 WHERE ID = 0 AND Weap_Type = 'laser';"
                     "UPDATE PWShip_Data SET ULB = ULB - 1;"}),
    [](const ::testing::TestParamInfo<DamagedValue>& info) { return info.param.name; });

// What a load of the save leaves of the stations, planets and belts, by name.
struct WorldShape {
    std::vector<std::string> stations;            // each with the number of its storage entries
    std::vector<std::string> planets;             // each with its defenses, shields and belts
    std::vector<std::vector<std::size_t>> belts;  // the asteroids of each belt, planet by planet

    bool operator==(const WorldShape&) const = default;
};

WorldShape shapeOf(const GameWorld& world) {
    WorldShape shape;
    for (const Station& station : world.stations) {
        shape.stations.push_back(station.Name + " " + std::to_string(station.storage.size()));
    }
    for (const Planet& planet : world.planets) {
        shape.planets.push_back(planet.Name + " " + std::to_string(planet.defenses.size()) + " " +
                                std::to_string(planet.shields.size()) + " " +
                                std::to_string(planet.belts.size()));
        std::vector<std::size_t>& asteroids = shape.belts.emplace_back();
        for (const AsteroidBelt& belt : planet.belts) {
            asteroids.push_back(belt.asteroids.size());
        }
    }
    return shape;
}

std::ostream& operator<<(std::ostream& out, const WorldShape& shape) {
    for (const std::string& line : shape.stations) {
        out << line << "; ";
    }
    for (const std::string& line : shape.planets) {
        out << line << "; ";
    }
    return out;
}

struct PassedOverParent {
    std::string name;
    std::string change;
    WorldShape expected;
};

std::ostream& operator<<(std::ostream& out, const PassedOverParent& parent) {
    return out << parent.name;
}

class PassedOverParentTest : public LoadGameTest, public ::testing::WithParamInterface<PassedOverParent> {};

// Later tables name stations, planets, wingmen and belts by their place in the file. A row passed
// over takes what names it along, and everything else still finds its own: nothing moves to a
// neighbour, where a save would keep it.
TEST_P(PassedOverParentTest, TakesOnlyWhatNamesItAlong) {
    saveEveryRecordKind();
    runOnSaveFile(GetParam().change);

    EXPECT_EQ(load(), LoadResult::WithProblems) << console();

    EXPECT_EQ(shapeOf(world), GetParam().expected) << console();
    EXPECT_EQ(player.Name, kHostileName);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PassedOverParentTest,
    ::testing::Values(
        PassedOverParent{
            "NothingPassedOver",
            "UPDATE Player_Station_Inv SET SID = 0 WHERE Type = 'Ore';",
            {{"Aldor Outpost 0", "Brisk Dock'yard 3"}, {"Ka'ri'ta 2 1 1", "Brisk 0 1 2"}, {{4}, {3, 0}}}},
        PassedOverParent{"TheFirstStation",
                         "UPDATE Generated_Stations SET TLevel = 4294967296 WHERE ID = 1;",
                         {{"Brisk Dock'yard 4"}, {"Ka'ri'ta 2 1 1", "Brisk 0 1 2"}, {{4}, {3, 0}}}},
        PassedOverParent{"TheSecondStation",
                         "UPDATE Generated_Stations SET SLevel = 4294967296 WHERE ID = 2;",
                         {{"Aldor Outpost 0"}, {"Ka'ri'ta 2 1 1", "Brisk 0 1 2"}, {{4}, {3, 0}}}},
        PassedOverParent{"TheFirstPlanet",
                         "UPDATE Generated_Planets SET Player_Owned = 4294967296 WHERE ID = 1;",
                         {{"Aldor Outpost 0", "Brisk Dock'yard 4"}, {"Brisk 0 1 2"}, {{3, 0}}}},
        // Which planet a belt whose row is unfit had is not known, so no belt's place is.
        PassedOverParent{
            "ABelt",
            "UPDATE GP_Belts SET PID = 4294967296 WHERE TID = 0;",
            {{"Aldor Outpost 0", "Brisk Dock'yard 4"}, {"Ka'ri'ta 2 1 0", "Brisk 0 1 0"}, {{}, {}}}}),
    [](const ::testing::TestParamInfo<PassedOverParent>& info) { return info.param.name; });

// The wingmen's ships, spreads and hardpoints follow their pilot, and none of them moves to the
// next pilot when one is passed over.
TEST_F(LoadGameTest, APassedOverWingmanTakesHisShipAlong) {
    GameWorld saved;
    Player savedPlayer;
    buildEveryRecordKind(saved, savedPlayer);
    Player& second = savedPlayer.wingmen.emplace_back(savedPlayer.wingmen.front());
    second.Name = "Rook";
    second.Ship::setName("Heron");
    saveGame(saved, savedPlayer);
    runOnSaveFile("UPDATE Player_W_Data SET CEXPLvl = 4294967296 WHERE Name = 'Kit';");

    EXPECT_EQ(load(), LoadResult::WithProblems) << console();

    ASSERT_EQ(player.wingmen.size(), 1u);
    EXPECT_EQ(player.wingmen.front().Name, "Rook");
    EXPECT_EQ(player.wingmen.front().shipName, "Heron");
}

// A load given up on leaves nothing of what it read for the next one, whose save is sound.
TEST_F(LoadGameTest, ASoundSaveLoadedAfterAnUnplayableOneComesBackWhole) {
    saveEveryRecordKind();
    EXPECT_EQ(load(), LoadResult::Complete) << console();
    const WorldShape whole = shapeOf(world);
    const std::string sound = fileBytes(kSaveDatabasePath);
    for (const char* damage : {"UPDATE Save_Flags SET Flag_Value = NULL WHERE Flag_Name = 'GSInv';",
                               "UPDATE Save_Flags SET Flag_Value = 4294967296 WHERE Flag_Name = 'GStats';",
                               "UPDATE Player_Data SET Xarn = 'abc';"}) {
        runOnSaveFile(damage);
        world = GameWorld();
        player = Player();
        EXPECT_EQ(load(), LoadResult::Unplayable) << damage;

        writeFileBytes(kSaveDatabasePath, sound);
        world = GameWorld();
        player = Player();
        EXPECT_EQ(load(), LoadResult::Complete) << damage << "\n" << console();
        EXPECT_EQ(shapeOf(world), whole) << damage;
    }
}

// The checks stop at what the fields cannot hold: the edges of 32 bits, negative figures where
// play makes them, and populations beyond 32 bits all load as they are.
TEST_F(LoadGameTest, ValuesTheFieldsCanHoldLoadAsTheyAre) {
    saveEveryRecordKind();
    runOnSaveFile(
        "UPDATE Player_Data SET Xarn = -2147483648, CEXP = 2147483647;"
        "UPDATE Relationship_Data SET Relation_Affinity = -2147483648 WHERE RID = 0;"
        "UPDATE GPB_Roids SET ZPos = -2147483648 WHERE AID = 1;"
        "UPDATE Generated_Planets SET Current_Pop = 9223372036854775807 WHERE ID = 1;"
        "UPDATE PShip_Inv SET IAmount = 0 WHERE IType = 'Ore';");

    EXPECT_EQ(load(), LoadResult::Complete) << console();
    EXPECT_EQ(player.Xarn, std::numeric_limits<int>::min());
    EXPECT_EQ(player.CEXP, std::numeric_limits<int>::max());
    EXPECT_EQ(player.relations.front().Relation_Affinity, std::numeric_limits<int>::min());
    EXPECT_EQ(world.planets.front().belts.front().asteroids.front().ZPos, std::numeric_limits<int>::min());
    EXPECT_EQ(world.planets.front().Current_Pop, 9223372036854775807LL);
    EXPECT_EQ(player.shipName, "Wand'erer");
    EXPECT_FALSE(logWritten());
}

// The engine keeps a float that is not a number as NULL; such a save is the game's own, and loads
// with a 0 there.
TEST_F(LoadGameTest, AFloatSavedAsNotANumberComesBackAsZero) {
    GameWorld saved;
    Player savedPlayer;
    buildEveryRecordKind(saved, savedPlayer);
    saved.planets.front().belts.front().asteroids.front().OAmount = std::numeric_limits<float>::quiet_NaN();
    saveGame(saved, savedPlayer);
    ASSERT_EQ(saveFileValue("SELECT typeof(OAmount) FROM GPB_Roids WHERE AID = 1"), "null");

    EXPECT_EQ(load(), LoadResult::Complete) << console();
    EXPECT_EQ(world.planets.front().belts.front().asteroids.front().OAmount, 0.0f);
}

TEST_F(LoadGameTest, MissionsGoByTheirStateAndAFlagAtZeroSkipsItsTable) {
    saveEveryRecordKind();
    runOnSaveFile(
        "UPDATE Mission_Data SET Mission_State = 3 WHERE ID = 3;"
        "UPDATE Mission_Data SET Mission_State = 1 WHERE ID = 5;"
        "CREATE TEMP TABLE Copied AS SELECT * FROM Mission_Data WHERE ID = 3;"
        "UPDATE Copied SET ID = 9, Name = 'Lost', Mission_State = 4;"
        "INSERT INTO Mission_Data SELECT * FROM Copied;"
        "UPDATE Save_Flags SET Flag_Value = 0 WHERE Flag_Name = 'PRData';");

    EXPECT_EQ(load(), LoadResult::Complete) << console();

    std::vector<std::string> active;
    for (const Mission& mission : player.activeMissions) {
        active.push_back(mission.Name);
    }
    std::vector<std::string> completed;
    for (const Mission& mission : player.completedMissions) {
        completed.push_back(mission.Name);
    }
    EXPECT_EQ(active, (std::vector<std::string>{"Pirate Sweep", "Smuggler Hunt"}));
    EXPECT_EQ(completed, (std::vector<std::string>{"Prospector's Contract", "Lost"}));
    EXPECT_TRUE(player.relations.empty()) << "the table still has its rows";
}

TEST_F(LoadGameTest, OnlyThePlayersFirstRowIsRead) {
    saveEveryRecordKind();
    // If later rows were applied over the first, the player would come back as "Impostor" with the
    // rank "Admiral".
    runOnSaveFile("INSERT INTO Player_Data (ID, Name, Rank) VALUES (2, 'Impostor', 'Admiral');");

    EXPECT_EQ(load(), LoadResult::Complete);
    EXPECT_EQ(player.Name, kHostileName);
    EXPECT_EQ(player.Rank, "Captain");
}

TEST_F(LoadGameTest, AnAbsentTextIsReportedAtItsColumnAndReadsAsAnEmptyText) {
    saveEveryRecordKind();
    runOnSaveFile("UPDATE Relationship_Data SET Relation_Name = NULL WHERE RID = 1;");

    EXPECT_EQ(load(), LoadResult::WithProblems);
    ASSERT_EQ(player.relations.size(), 3u);
    EXPECT_EQ(player.relations[0].Relation_Name, "Earth Alliance");
    EXPECT_EQ(player.relations[1].Relation_Name, "");
    EXPECT_EQ(player.relations[1].Relation_Affinity, -100);
    EXPECT_EQ(player.relations[2].Relation_Name, "Sluikan Imperium");
    EXPECT_EQ(occurrences(console(), "A problem occured"), 1) << console();
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 6", "Data returned equals NULL", 3658}}));
}

// Empty belt tables are a world without belts, but belt tables that are not there lose every belt
// of the save: that is a problem, not a success.
TEST_F(LoadGameTest, BeltTablesThatAreNotThereAreProblems) {
    saveEveryRecordKind();
    // Both tables are dropped to show that each gives its own problem line; the failure of the
    // belts does not hide that of the asteroids.
    runOnSaveFile("DROP TABLE GP_Belts; DROP TABLE GPB_Roids;");

    EXPECT_EQ(load(), LoadResult::WithProblems);
    const std::string screen = console();
    EXPECT_NE(screen.find(problemLine("loading planet asteroid belt data")), std::string::npos) << screen;
    EXPECT_NE(screen.find(problemLine("loading planet asteroid data")), std::string::npos) << screen;
    EXPECT_TRUE(logWritten());
}

// A table whose reading breaks off is not applied in part, and nothing of it is left over for the
// next load.
TEST_F(LoadGameTest, ATableThatFailsHalfwayIsNotAppliedAtAll) {
    saveEveryRecordKind();
    // The view takes the table's name and columns but fails in the middle. The smallest 64-bit
    // integer has no positive counterpart, so SQLite's abs() raises an overflow error for the row
    // with RID 1, while the row with RID 0 can be computed normally.
    runOnSaveFile(
        "ALTER TABLE Relationship_Data RENAME TO Kept;"
        "CREATE VIEW Relationship_Data AS SELECT RID, Relation_Name,"
        " CASE WHEN RID = 1 THEN abs(-9223372036854775808) ELSE Relation_Affinity END AS Relation_Affinity"
        " FROM Kept;");

    EXPECT_EQ(load(), LoadResult::WithProblems);
    // Rows are applied only once the whole table has been read, so even the readable row with RID
    // 0 must not show up.
    EXPECT_TRUE(player.relations.empty());
    EXPECT_NE(console().find(problemLine("loading player relation data")), std::string::npos);
    const std::vector<LoggedReport> reports = loggedReports();
    ASSERT_EQ(reports.size(), 2u) << "the missing row, then the finalize that repeats the engine's error";
    EXPECT_EQ(reports[0], (LoggedReport{"SQL Code 8", "No row queried", 3694}));
    // Only the line is checked for the second report, since its text is the database engine's own
    // message.
    EXPECT_EQ(reports[1].line, 6051);

    // The view has to go first, because the table cannot take its old name back while the view
    // holds it.
    runOnSaveFile("DROP VIEW Relationship_Data; ALTER TABLE Kept RENAME TO Relationship_Data;");
    world = GameWorld();
    player = Player();
    EXPECT_EQ(load(), LoadResult::Complete);
    // Exactly 3: a row left over from the broken read would make it 4.
    EXPECT_EQ(player.relations.size(), 3u);
}

}  // namespace
