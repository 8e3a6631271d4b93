// Saving: the save screen's console, the flags, a save over a save, a file that lacks its tables,
// every way a save can fail, each leaving the previous save whole, and the save files the game
// cannot write into, kept whole beside a new save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/bug_report.h"
#include "data/game_data.h"
#include "model/globals.h"
#include "save/load_game.h"
#include "save/save_game.h"
#include "save/save_tables.h"
#include "save_fixture.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

const std::string kFirstKept = "hbSave.sqlite.damaged-1";

// What the save screen says before its last line when it kept the save file aside.
std::string keptLine(const std::string& keptAs) {
    return "The save file could not be saved into, so it was kept as " + keptAs +
           " and a new one was started.\n";
}

// The save file cut short, as a copy broken off or a full disk leaves it.
void cutSaveFileShort() {
    fs::resize_file(kSaveDatabasePath, 4096);
}

void makeSaveFileNoDatabase() {
    std::string text;
    for (int i = 0; i < 200; ++i) {
        text += "This is not a saved game.\n";
    }
    writeFileBytes(kSaveDatabasePath, text);
}

// The first page of the asteroid table overwritten, while the file's header and its schema stay
// sound: only writing into that table finds the damage.
void damageATablePage() {
    const auto value = [](const std::string& sql) {
        return std::stoul(queryRows(kSaveDatabasePath, sql)[0][0]);
    };
    const std::size_t page = value("SELECT rootpage FROM sqlite_master WHERE name = 'GPB_Roids'");
    const std::size_t pageSize = value("PRAGMA page_size");
    std::string bytes = fileBytes(kSaveDatabasePath);
    bytes.replace((page - 1) * pageSize, 100, 100, '\xff');
    writeFileBytes(kSaveDatabasePath, bytes);
}

// What the engine says of a file cut short.
const std::string kMalformed = "database disk image is malformed";

// Takes the locks a writer takes, up to `lock`, on the connection's file itself, whatever the file
// holds; they go with the connection.
bool lockAsAWriter(sqlite3* connection, int lock) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return false;
    }
    for (const int step : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
        if (step <= lock && file->pMethods->xLock(file, step) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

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
// tables it needs and leaves what else the file holds. A column more, or one named in other
// letters, takes the inserts all the same. Such files are saved into, never kept aside.
TEST_F(SaveGameTest, ASaveFileWithoutItsTablesGetsThemAndLoadsBack) {
    const std::vector<std::string> files = {"none",
                                            "empty",
                                            "other tables only",
                                            "lacking some tables",
                                            "a column more",
                                            "a column named in other letters"};
    for (const std::string& file : files) {
        std::filesystem::remove(kSaveDatabasePath);
        if (file == "empty") {
            std::ofstream(kSaveDatabasePath, std::ios::trunc);
        } else if (file == "other tables only") {
            runOnSaveFile("CREATE TABLE Notes (Text TEXT); INSERT INTO Notes VALUES ('keep me');");
        } else if (file == "lacking some tables") {
            ASSERT_TRUE(saveBareGame());
            runOnSaveFile("DROP TABLE GPB_Roids; DROP TABLE Save_Flags;");
        } else if (file == "a column more") {
            ASSERT_TRUE(saveBareGame());
            runOnSaveFile("ALTER TABLE Player_Data ADD COLUMN Notes TEXT;");
        } else if (file == "a column named in other letters") {
            ASSERT_TRUE(saveBareGame());
            runOnSaveFile("ALTER TABLE GP_Belts RENAME COLUMN BFull TO bfull;");
        }

        ASSERT_TRUE(saveBareGame()) << file << "\n" << console();
        EXPECT_EQ(saveTablesInFile(), "19") << file;
        GameWorld world;
        Player player;
        GameData data;
        EXPECT_EQ(loadSavedGame(world, player, data), LoadResult::Complete) << file << "\n" << console();
        EXPECT_EQ(player.Name, "Zed") << file;
        EXPECT_EQ(world.planets.size(), 1u) << file;
        if (file == "other tables only") {
            EXPECT_EQ(saveFileValue("SELECT Text FROM Notes"), "keep me");
        }
        EXPECT_FALSE(logWritten()) << file;
        EXPECT_FALSE(fs::exists(kFirstKept)) << file;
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
                    {"SQL Code 2", "boom", 5943}}),
    [](const ::testing::TestParamInfo<FailingStep>& info) { return info.param.name; });

// Another program's lock is its own business, whatever the file holds: the save fails as always,
// and the file stays where it is, byte for byte.
TEST_F(SaveGameTest, ASaveFileInUseByAnotherWriterIsLeftAlone) {
    const std::vector<std::string> files = {"the previous save", "a table lacking a column",
                                            "a damaged table page", "a file cut short"};
    for (const std::string& file : files) {
        for (const std::string lock : {"BEGIN IMMEDIATE", "BEGIN EXCLUSIVE"}) {
            const std::string where = file + ", " + lock;
            fs::remove(kSaveDatabasePath);
            fs::remove(kLogFilePath);
            saveEveryRecordKind();
            if (file == "a table lacking a column") {
                runOnSaveFile("ALTER TABLE Player_Data DROP COLUMN Affiliated;");
            } else if (file == "a damaged table page") {
                damageATablePage();
            } else if (file == "a file cut short") {
                cutSaveFileShort();
            }
            const std::string previous = fileBytes(kSaveDatabasePath);
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open(kSaveDatabasePath, &other), SQLITE_OK);
            // A file the engine cannot begin a transaction on is locked as a writer locks it, on
            // the file itself: another program part way through writing it, where it may well
            // look damaged.
            const bool readable = file != "a file cut short";
            if (readable) {
                ASSERT_EQ(sqlite3_exec(other, lock.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << where;
            } else {
                ASSERT_TRUE(lockAsAWriter(
                    other, lock == "BEGIN IMMEDIATE" ? SQLITE_LOCK_RESERVED : SQLITE_LOCK_EXCLUSIVE))
                    << where;
            }

            EXPECT_FALSE(saveBareGame()) << where;

            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            const LoggedReport report = readable ? LoggedReport{"SQL Code 3", "database is locked", 5953}
                                                 : LoggedReport{"SQL Code 3", kMalformed, 5953};
            EXPECT_EQ(loggedReports(), std::vector<LoggedReport>{report}) << where;
            EXPECT_EQ(fileBytes(kSaveDatabasePath), previous) << where;
            EXPECT_FALSE(fs::exists(kFirstKept)) << where;
        }
    }
}

// A program that dies part way through making the belt tables leaves the file half written and a
// journal beside it, which the engine replays before it reads the file. Such a file is sound: the
// next save writes into it, moving nothing aside.
TEST_F(SaveGameTest, AFileLeftHalfWrittenWithItsJournalIsSavedInto) {
    saveEveryRecordKind();
    runOnSaveFile("DROP TABLE GPB_Roids; DROP TABLE GP_Belts; VACUUM;");
    const std::string dying = runInChildProcess([]() -> std::string {
        sqlite3* writer = nullptr;
        const std::string belts =
            "CREATE TABLE GP_Belts (TID INTEGER, BID INTEGER, PID INTEGER, BName TEXT,"
            " BSize REAL, BFull INTEGER);";
        std::string script =
            "PRAGMA cache_size = 2; BEGIN IMMEDIATE;" + belts +
            "CREATE TABLE Filler (Text TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
            " SELECT i + 1 FROM n WHERE i < 3000) INSERT INTO Filler SELECT hex(randomblob(40))"
            " FROM n;";
        if (sqlite3_open(kSaveDatabasePath, &writer) != SQLITE_OK ||
            sqlite3_exec(writer, script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            return "the writer could not begin";
        }
        _exit(0);
    });
    ASSERT_EQ(dying, "");
    ASSERT_GT(fs::file_size(std::string(kSaveDatabasePath) + "-journal"), 0u) << "a journal to replay";

    ASSERT_TRUE(saveBareGame()) << console();

    EXPECT_EQ(console().find("kept as"), std::string::npos) << console();
    EXPECT_FALSE(fs::exists(kFirstKept));
    GameWorld world;
    Player player;
    GameData data;
    EXPECT_EQ(loadSavedGame(world, player, data), LoadResult::Complete) << console();
    EXPECT_EQ(player.Name, "Zed");
}

TEST_F(SaveGameTest, ASaveFileThatCannotBeOpenedIsAProblemOfSavingData) {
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
    EXPECT_EQ(data.problemCount, 1);
    EXPECT_EQ(loggedReports(),
              (std::vector<LoggedReport>{{"SQL Code 1", "unable to open database file", 38}}));
    EXPECT_TRUE(fs::is_directory(kSaveDatabasePath));
    EXPECT_FALSE(fs::exists(kFirstKept));
}

struct UnusableFile {
    std::string name;
    std::function<void()> make;           // from the previous save
    std::vector<std::string> companions;  // the files of the engine left beside it, by suffix
    LoggedReport report;                  // what the log says of it
};

std::ostream& operator<<(std::ostream& out, const UnusableFile& file) {
    return out << file.name;
}

std::function<void()> runOnTheSaveFile(const std::string& sql) {
    return [sql] { runOnDatabase(kSaveDatabasePath, sql); };
}

class UnusableSaveFileTest : public SaveGameTest, public ::testing::WithParamInterface<UnusableFile> {};

// Such a file refused every later save, a new game's too. Now it is kept whole under a name of its
// own, with what the engine kept beside it, untouched; the screen says where, and the game goes
// into a new file, the same one a first save makes, which loads.
TEST_P(UnusableSaveFileTest, IsKeptWholeBesideANewSaveThatLoads) {
    const std::vector<std::string> suffixes = {"", "-journal", "-wal", "-shm"};
    saveEveryRecordKind();
    GetParam().make();
    for (const std::string& suffix : GetParam().companions) {
        writeFileBytes(kSaveDatabasePath + suffix, "left by the engine beside the file: " + suffix);
    }
    std::map<std::string, std::string> before;
    for (const std::string& suffix : suffixes) {
        if (fs::exists(kSaveDatabasePath + suffix)) {
            before[suffix] = fileBytes(kSaveDatabasePath + suffix);
        }
    }

    buildEveryRecordKind(g_world, g_player);
    g_player.Name = "Somebody Else";
    g_world.showSaveScreen();

    EXPECT_TRUE(g_world.savedOk);
    EXPECT_TRUE(console().ends_with(keptLine(kFirstKept) + "Player data saved successfully!\n\n" + kPause))
        << console();
    EXPECT_EQ(loggedReports(), std::vector<LoggedReport>{GetParam().report});
    for (const std::string& suffix : suffixes) {
        if (before.contains(suffix)) {
            EXPECT_EQ(fileBytes(kFirstKept + suffix), before[suffix]) << suffix;
        } else {
            EXPECT_FALSE(fs::exists(kFirstKept + suffix)) << suffix;
        }
        if (!suffix.empty()) {
            EXPECT_FALSE(fs::exists(kSaveDatabasePath + suffix)) << suffix;
        }
    }

    const Rows saved = saveFileDump();
    fs::remove(kSaveDatabasePath);
    saveGame(g_world, g_player);
    EXPECT_EQ(saveFileDump(), saved);
    GameWorld world;
    Player player;
    GameData data;
    EXPECT_EQ(loadSavedGame(world, player, data), LoadResult::Complete) << console();
    EXPECT_EQ(player.Name, "Somebody Else");
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSaveFileTest,
    ::testing::Values(
        UnusableFile{"CutShort",
                     cutSaveFileShort,
                     {"-journal"},
                     {"SQL Code 3", "database disk image is malformed", 5953}},
        UnusableFile{"NoDatabase",
                     makeSaveFileNoDatabase,
                     {"-wal", "-shm"},
                     {"SQL Code 3", "file is not a database", 5953}},
        UnusableFile{"ADamagedTablePage",
                     damageATablePage,
                     {},
                     {"SQL Code 3", "database disk image is malformed", 6051}},
        UnusableFile{"PlayerDataWithoutAffiliated",
                     runOnTheSaveFile("ALTER TABLE Player_Data DROP COLUMN Affiliated;"),
                     {},
                     {"SQL Code 2", "table Player_Data has no column named Affiliated", 4756}},
        UnusableFile{"MissionDataWithoutMissionState",
                     runOnTheSaveFile("ALTER TABLE Mission_Data DROP COLUMN Mission_State;"),
                     {},
                     {"SQL Code 2", "table Mission_Data has no column named Mission_State", 5389}},
        UnusableFile{"GPBeltsWithoutBFull",
                     runOnTheSaveFile("ALTER TABLE GP_Belts DROP COLUMN BFull;"),
                     {},
                     {"SQL Code 2", "table GP_Belts has no column named BFull", 5830}},
        UnusableFile{
            "AnUnexpectedRelationshipTable",
            runOnTheSaveFile("DROP TABLE Relationship_Data; CREATE TABLE Relationship_Data (RID INTEGER);"),
            {},
            {"SQL Code 2", "table Relationship_Data has no column named Relation_Name", 5445}}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return info.param.name; });

TEST_F(SaveGameTest, ALaterUnusableFileIsKeptUnderTheNextFreeNameAndTheFirstKeptOneStaysAsItWas) {
    saveEveryRecordKind();
    cutSaveFileShort();
    const std::string first = fileBytes(kSaveDatabasePath);
    ASSERT_TRUE(saveBareGame());
    writeFileBytes("hbSave.sqlite.damaged-2-shm", "not the game's");
    makeSaveFileNoDatabase();
    const std::string second = fileBytes(kSaveDatabasePath);

    EXPECT_TRUE(saveBareGame());

    EXPECT_NE(console().find(keptLine("hbSave.sqlite.damaged-3")), std::string::npos) << console();
    EXPECT_EQ(fileBytes(kFirstKept), first);
    EXPECT_EQ(fileBytes("hbSave.sqlite.damaged-3"), second);
    EXPECT_EQ(fileBytes("hbSave.sqlite.damaged-2-shm"), "not the game's");
    EXPECT_FALSE(fs::exists("hbSave.sqlite.damaged-2"));
}

// A table that lacks a column the writer writes, in a file that loads whole: no belt needs it.
void dropAnUnusedColumn() {
    runOnDatabase(kSaveDatabasePath, "ALTER TABLE GP_Belts DROP COLUMN BFull;");
}

struct Restriction {
    std::string name;
    void (*damage)();  // to the file the save meets; nullptr for a sound one
    fs::perms file;
    fs::perms folder;
    rlim_t largestFile;  // RLIM_INFINITY: no limit
};

std::ostream& operator<<(std::ostream& out, const Restriction& restriction) {
    return out << restriction.name;
}

class RestrictedSaveTest : public SaveGameTest, public ::testing::WithParamInterface<Restriction> {};

// A file or folder the player may not write, or a file that may not grow, fails the save as it
// always did, and the file stays as it was, byte for byte: a damaged file the player may not write
// is not the game's to move, one that cannot be renamed stays, and one moved aside for a new file
// that then cannot be written comes back. The save runs in a child process, as a user the
// permissions bind and with its limit.
TEST_P(RestrictedSaveTest, FailsAsAlwaysAndLeavesTheFileAsItWas) {
    const Restriction& restriction = GetParam();
    saveEveryRecordKind();
    if (restriction.damage != nullptr) {
        restriction.damage();
    }
    const std::string previous = fileBytes(kSaveDatabasePath);
    buildEveryRecordKind(g_world, g_player);
    fs::permissions(kSaveDatabasePath, restriction.file);
    fs::permissions(".", restriction.folder);

    const std::string screen = runInChildProcess([&]() -> std::string {
        if (std::string unbound = becomeBoundByPermissions({".", kSaveDatabasePath}); !unbound.empty()) {
            return unbound;
        }
        const rlimit limit = {restriction.largestFile, restriction.largestFile};
        if (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return "the child could not limit its files";
        }
        g_world.showSaveScreen();
        return console();
    });
    fs::permissions(".", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(kSaveDatabasePath, fs::perms::owner_read | fs::perms::owner_write);
    if (screen.starts_with(kLacksPrivilege)) {
        GTEST_SKIP()
            << screen
            << " (CAP_CHOWN, CAP_SETGID or CAP_SETUID is missing), so no file can be closed to the player";
    }

    EXPECT_TRUE(
        screen.ends_with("Saving did not complete successfully.  Check game log for more details\n" + kPause))
        << screen;
    EXPECT_EQ(screen.find("kept as"), std::string::npos) << screen;
    EXPECT_EQ(fileBytes(kSaveDatabasePath), previous);
    EXPECT_FALSE(fs::exists(kFirstKept));
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;
constexpr fs::perms kFolderReadOnly =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kFolderWritable = kFolderReadOnly | fs::perms::owner_write;

INSTANTIATE_TEST_SUITE_P(
    Restrictions, RestrictedSaveTest,
    ::testing::Values(
        Restriction{"AReadOnlyFile", nullptr, kReadOnly, kFolderWritable, RLIM_INFINITY},
        Restriction{"AReadOnlyFileCutShort", cutSaveFileShort, kReadOnly, kFolderWritable, RLIM_INFINITY},
        Restriction{"AReadOnlyFileLackingAColumn", dropAnUnusedColumn, kReadOnly, kFolderWritable,
                    RLIM_INFINITY},
        Restriction{"AReadOnlyFolder", nullptr, kWritable, kFolderReadOnly, RLIM_INFINITY},
        Restriction{"ADamagedFileInAReadOnlyFolder", cutSaveFileShort, kWritable, kFolderReadOnly,
                    RLIM_INFINITY},
        Restriction{"ASizeLimit", nullptr, kWritable, kFolderWritable, 8192},
        Restriction{"ASizeLimitOnAFileLackingAColumn", dropAnUnusedColumn, kWritable, kFolderWritable, 8192}),
    [](const ::testing::TestParamInfo<Restriction>& info) { return info.param.name; });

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
