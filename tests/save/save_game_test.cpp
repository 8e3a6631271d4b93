// Saving: the save screen's console, the flags, a save over a save, a file that lacks its tables,
// and every way a save can fail, each leaving the previous save whole.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "model/globals.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save/save_tables.h"
#include "save_fixture.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Saves small or full games into the sandbox's save file and judges each save by what it leaves:
// the console text, the log reports and the rows read back from the file. Two helpers do the
// saving, one with a game of every record kind and one with a bare game, both from local objects,
// so a test's use of `g_world` and `g_player` stays separate. The failure tests save first, damage
// or lock the file, save again and compare whole-file dumps. The last tests need no file and check
// the flag lookup and the planet name conversion alone.
class SaveGameTest : public SaveTest {
  protected:
    // Saves the game of every record kind, the save the failures below must leave alone.
    Rows saveEveryRecordKind() {
        // The dump is taken after the save and serves as the baseline that a later failed save is
        // compared with.
        GameWorld world;
        Player player;
        buildEveryRecordKind(world, player);
        saveGame(world, player);
        return saveFileDump();
    }

    // Saves a new commander's game in one planet; true when it was written.
    bool saveBareGame() {
        // The result is returned rather than asserted, because the locked-file test expects false
        // from the same call.
        GameWorld world;
        Player player;
        buildBareGame(world, player, 1);
        GameData data;
        return saveCurrentGame(world, player, data);
    }

    // Counts the save tables by name, so a table outside the list, such as `Notes`, does not
    // change the result. A complete file gives "19", as text.
    static std::string saveTablesInFile() {
        return saveFileValue(
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('Player_Data', "
            "'PShip_Data', "
            "'PShip_WSpreads', 'PShip_WHPVect', 'PShip_Inv', 'Player_W_Data', 'PWShip_Data', "
            "'PWShip_WSpreads', "
            "'PWShip_WHPVect', 'Mission_Data', 'Relationship_Data', 'Generated_Stations', "
            "'Player_Station_Inv', "
            "'Generated_Planets', 'Planetary_Defenses', 'Planetary_Shields', 'GP_Belts', 'GPB_Roids', "
            "'Save_Flags')");
    }
};

// The screen of a small save, as the player sees it: labels, dots and "Done" with their spacing,
// silence for the empty tables, and the belt table's dots after its 10th and 19th row.
TEST_F(SaveGameTest, TheSaveScreenShowsEachTableAsItIsWritten) {
    // The save screen takes no arguments and works on the globals, so this game is built in them
    // and not in locals.
    buildBareGame(g_world, g_player, 1);
    // One relation is enough to give the relationship table its line on the screen; without a row
    // that table would print nothing.
    g_player.addRelation("Earth Alliance", 80);
    Planet& planet = g_world.planets.front();
    // The count must pass 19 for both belt dots to appear: 25 rows print two dots, not 25.
    for (int b = 1; b <= 25; ++b) {
        planet.addAsteroidBelt(0, true, "Belt " + std::to_string(b), 100.0f);
    }
    // The single asteroid gives the asteroid table a line of its own, worded like the belts' line
    // but with no dot before "Done".
    planet.belts.front().addAsteroid(31, 1, 2, 3, "Rock", "Ferrite", "grey", 4.0f, 5.0f);

    g_world.showSaveScreen();

    // The whole console is compared, so an extra line or a changed space fails. Adjacent literals
    // join without a gap: the asteroid line reads "Saving astroid beltsDone".
    EXPECT_EQ(console(),
              "Beginning saving process...\n"
              "Opening save database...\n"
              "Saving player data. Done\n\n"
              "Saving ship data.Done\n\n"
              "Saving ship weapon data.....Done\n\n"
              "Saving player relationship data.Done\n\n"
              "Saving planet data.Done\n\n"
              "Saving astroid belts..Done\n\n"
              "Saving astroid belts"
              "Done\n\n"
              "Saving save flags................Done\n\n"
              "Player data saved successfully!\n\n"
              "Press any key to continue . . . \n");
    EXPECT_TRUE(g_world.savedOk);
    EXPECT_FALSE(logWritten());
}

// Had the second save added to the first instead of replacing it, the dumps would differ and
// `Player_Data` would hold two rows.
TEST_F(SaveGameTest, EmptyListsAreFlaggedZeroExceptTheBeltsAndASecondSaveReplacesTheFirst) {
    ASSERT_TRUE(saveBareGame());
    const Rows first = saveFileDump();
    ASSERT_TRUE(saveBareGame());

    EXPECT_EQ(saveFileDump(), first);
    // The belt flags, IDs 14 and 15, are 1 although this game has no belts, so a flag of 1 there
    // does not promise rows; the empty `GP_Belts` is checked below.
    EXPECT_EQ(saveFileRows("SELECT ID, Flag_Name, Flag_Value FROM Save_Flags"),
              (Rows{{"0", "PSWSpreads", "0"},
                    {"1", "PSWHPVect", "1"},
                    {"2", "PSInv", "0"},
                    {"3", "PWData", "0"},
                    {"4", "PWSData", "0"},
                    {"5", "PWSWSpreads", "0"},
                    {"6", "PWSWHPVect", "0"},
                    {"7", "PMData", "0"},
                    {"8", "PRData", "0"},
                    {"9", "GStats", "0"},
                    {"10", "GSInv", "0"},
                    {"11", "GPlanets", "1"},
                    {"12", "GPDef", "0"},
                    {"13", "GPShd", "0"},
                    {"14", "GPBelt", "1"},
                    {"15", "GPBRoid", "1"}}));
    EXPECT_EQ(saveFileValue("SELECT count(*) FROM GP_Belts"), "0");
    EXPECT_EQ(saveFileValue("SELECT count(*) FROM Player_Data"), "1");
}

// A fresh install has no save file, or the empty one, or one that lost tables: saving makes the
// tables it needs and leaves what else the file holds.
TEST_F(SaveGameTest, ASaveFileWithoutItsTablesGetsThemAndLoadsBack) {
    const std::vector<std::string> files = {"none", "empty", "other tables only", "lacking some tables"};
    for (const std::string& file : files) {
        // Each pass starts from no file, so nothing from the pass before can help it. The "none"
        // case needs no more than this, hence no branch for it.
        std::filesystem::remove(kSaveDatabasePath);
        if (file == "empty") {
            // Opening and dropping the stream leaves a file of zero bytes, which SQLite accepts as
            // an empty database.
            std::ofstream(kSaveDatabasePath, std::ios::trunc);
        } else if (file == "other tables only") {
            runOnSaveFile("CREATE TABLE Notes (Text TEXT); INSERT INTO Notes VALUES ('keep me');");
        } else if (file == "lacking some tables") {
            // A complete save comes first, so that dropping two tables leaves 17 of the 19 for the
            // next save to complete.
            ASSERT_TRUE(saveBareGame());
            runOnSaveFile("DROP TABLE GPB_Roids; DROP TABLE Save_Flags;");
        }

        ASSERT_TRUE(saveBareGame()) << file << "\n" << console();
        EXPECT_EQ(saveTablesInFile(), "19") << file;
        // Loading into fresh objects means the name and the planet checked below can come from the
        // file alone.
        GameWorld world;
        Player player;
        GameData data;
        EXPECT_EQ(loadSavedGame(world, player, data), LoadResult::Complete) << file << "\n" << console();
        EXPECT_EQ(player.Name, "Zed") << file;
        EXPECT_EQ(world.planets.size(), 1u) << file;
        if (file == "other tables only") {
            EXPECT_EQ(saveFileValue("SELECT Text FROM Notes"), "keep me");
        }
        // Creating missing tables counts as normal work and must not leave a report in the log.
        EXPECT_FALSE(logWritten()) << file;
    }
}

// One way to break a save. The name becomes part of the test's name, where GoogleTest accepts
// letters, digits and underscores.
struct FailingStep {
    std::string name;
    std::string change;  // to the saved file, which makes one step of the next save fail
    LoggedReport report;
};

// GoogleTest prints a failing parameter through this; without it the output would be the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const FailingStep& step) {
    return out << step.name;
}

// The fixture already brings GoogleTest's `Test` base, so the parameter comes from
// `WithParamInterface`; `TestWithParam` would add a second one.
class FailingSaveTest : public SaveGameTest, public ::testing::WithParamInterface<FailingStep> {};

// Any failed step takes the whole save back: the file keeps the previous save, table for table,
// the log says what failed, and the screen says the save did not complete.
TEST_P(FailingSaveTest, LeavesThePreviousSaveWholeAndSaysSo) {
    saveEveryRecordKind();
    runOnSaveFile(GetParam().change);
    // The baseline is taken after the change, since the change can alter the file itself: one case
    // replaces `Relationship_Data`, which a dump taken earlier would still show with its rows.
    const Rows previous = saveFileDump();

    buildEveryRecordKind(g_world, g_player);
    // The second game must differ from the first. With the same name, a save that was wrongly kept
    // would write equal rows and the dump comparison could not notice.
    g_player.Name = "Somebody Else";
    g_world.showSaveScreen();

    EXPECT_FALSE(g_world.savedOk);
    const std::string screen = console();
    EXPECT_NE(screen.find("Saving did not complete successfully.  Check game log for more details\n"
                          "Press any key to continue . . . \n"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Player data saved successfully!"), std::string::npos);
    EXPECT_EQ(loggedReports(), std::vector<LoggedReport>{GetParam().report});
    EXPECT_EQ(saveFileDump(), previous);
    // The failure path has to release the save database too, not just undo the writes.
    EXPECT_FALSE(dataAccessDatabase().holdsSaveDatabase());
}

// The triggers are stored in the save file, so they fire during the next save, and their 'boom' is
// the message the log must show. RAISE(ABORT) undoes just the statement that hit it, so rows
// written earlier disappear only if the whole save is rolled back. The delete case relies on the
// previous save having left a `Player_Data` row, as a row trigger needs one to fire. The flag case
// stops at the last flag, after the other tables are written. In the last case the table exists by
// name, so it is not recreated and the insert meets the wrong columns.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingSaveTest,
    ::testing::Values(
        FailingStep{"AnInsert",
                    "CREATE TRIGGER Boom BEFORE INSERT ON GPB_Roids BEGIN SELECT RAISE(ABORT, 'boom'); END;",
                    {"SQL Code 2", "boom", 5900}},
        FailingStep{
            "ADelete",
            "CREATE TRIGGER Boom BEFORE DELETE ON Player_Data BEGIN SELECT RAISE(ABORT, 'boom'); END;",
            {"SQL Code 3", "boom", 6051}},
        FailingStep{"AFlag",
                    "CREATE TRIGGER Boom BEFORE INSERT ON Save_Flags WHEN NEW.Flag_Name = 'GPBRoid' "
                    "BEGIN SELECT RAISE(ABORT, 'boom'); END;",
                    {"SQL Code 2", "boom", 5943}},
        FailingStep{"AnInsertOfAnUnexpectedTable",
                    "DROP TABLE Relationship_Data; CREATE TABLE Relationship_Data (RID INTEGER);",
                    {"SQL Code 2", "table Relationship_Data has no column named Relation_Name", 5445}}),
    [](const ::testing::TestParamInfo<FailingStep>& info) { return info.param.name; });

TEST_F(SaveGameTest, ASaveFileInUseByAnotherWriterIsLeftAlone) {
    const Rows previous = saveEveryRecordKind();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(kSaveDatabasePath, &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
    // save below finds the file locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // This is an EXPECT, so the rollback and close below still run when it fails and the lock does
    // not outlive the test.
    EXPECT_FALSE(saveBareGame());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(loggedReports(), (std::vector<LoggedReport>{{"SQL Code 3", "database is locked", 5953}}));
    EXPECT_EQ(saveFileDump(), previous);
}

TEST_F(SaveGameTest, ASaveFileThatCannotBeOpenedIsAProblemOfSavingData) {
    // A directory at the file's path makes the open fail; a merely missing file would not do, as
    // saving creates it.
    std::filesystem::create_directory(kSaveDatabasePath);
    GameWorld world;
    Player player;
    buildBareGame(world, player, 1);
    GameData data;

    EXPECT_FALSE(saveCurrentGame(world, player, data));

    EXPECT_EQ(
        console(),
        "0\n"
        "A problem occured while saving data.  The operation was not carried out due to errors or no data "
        "(note that in certain cases no data is normal).  Check log for more details and information for "
        "bug report submission.\n");
    // The problem is counted in the `GameData` handed to the save, which is why this test keeps
    // its own instead of calling `saveBareGame`.
    EXPECT_EQ(data.problemCount, 1);
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 1", "unable to open database file", 38}}));
}

TEST(SaveFlagLookup, TakesTheFirstExactlyNamedFlagAndZeroForNone) {
    GameData data;
    EXPECT_EQ(getSaveFlag(data, "PSInv"), 0);
    // `GPDef` appears twice and the first value, 1, wins. "gpshd" differs in case from `GPShd` and
    // "GPDe" is only the start of `GPDef`, so both lookups give 0. A stored 0 and an absent flag
    // look alike to the caller.
    data.saveRows.saveFlagsRows = {{"PSInv", 0}, {"GPDef", 1}, {"GPDef", 0}, {"gpshd", 1}};
    EXPECT_EQ(getSaveFlag(data, "PSInv"), 0);
    EXPECT_EQ(getSaveFlag(data, "GPDef"), 1);
    EXPECT_EQ(getSaveFlag(data, "GPShd"), 0);
    EXPECT_EQ(getSaveFlag(data, "GPDe"), 0);
}

// `readBack` is kept apart from `name` because the round trip does not restore every name.
struct NameCase {
    std::string name;
    std::string stored;
    std::string readBack;
};

TEST(PlanetNameInTheFile, TheFirstApostropheIsStoredAsADoubleQuoteAndComesBack) {
    const std::vector<NameCase> cases = {
        {"a'b'c", "a\"b'c", "a'b'c"},
        {"abc", "abc", "abc"},
        {"a\"b", "a\"b", "a'b"},  // kept: files read this way hold a double quote for an apostrophe
        {"", "", ""},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(planetNameForFile(c.name), c.stored) << c.name;
        // "a'b'c" is stored as "a\"b'c" and returns unchanged. "a\"b" has no apostrophe, is stored
        // as it is, and comes back as "a'b", since reading cannot tell its quote from a converted
        // one.
        EXPECT_EQ(planetNameFromFile(planetNameForFile(c.name)), c.readBack) << c.name;
    }
}

}  // namespace
