// Saving and continuing with the real binary: a new game saved and continued, a continued game
// saved again, a save that cannot be played, a save file cut short, and saves killed part way
// through.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fixture_database.h"
#include "support/game_folder.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A new game: the commander, the Osprey, its laser, missile and bomb.
std::string newGame(const std::string& commander) {
    return "1\n" + commander + "\n2\n3\n33\n104\n";
}

const std::string kSave = "6\n";
const std::string kQuit = "8\n";
const std::string kSaved = "Player data saved successfully!\n\nPress any key to continue . . . \n";
const std::string kLoaded = "Player data loaded successfully!\n\nPress any key to continue . . . \n";
const std::string kTitleMenu = "1) New Game\n2) Continue Game\n3) Quit\n> ";

class SavedGameRun : public ::testing::Test {
  protected:
    void SetUp() override { installDatabases(folder, /*withEmptySave=*/false); }

    GameRun play(const std::string& script) { return playToItsEnd(script, folder); }
    std::string save() const { return (folder / "hbSave.sqlite").string(); }
    Rows saveFile() const { return dumpTables(save()); }
    std::string commanderInFile() const {
        const Rows rows = queryRows(save(), "SELECT Name FROM Player_Data");
        return rows.size() == 1 ? rows[0][0] : "";
    }
    bool logWritten() const { return fs::exists(folder / "HB_Log.txt"); }

    TempFolder temp;
    const fs::path folder = temp.path();
};

TEST_F(SavedGameRun, ANewGameSavedWithoutASaveFileIsContinuedAndSavesAgainTheSame) {
    const GameRun first = play(newGame("Zed") + kSave + kQuit);
    EXPECT_NE(first.output.find(kSaved), std::string::npos) << first.output;
    const Rows saved = saveFile();
    ASSERT_FALSE(saved.empty());

    // Continue, look at the commander and the ship, save again, quit.
    const GameRun second = play("2\n4\n1\n2\n9\n" + kSave + kQuit);
    const std::vector<std::string> expectedInOrder = {
        "Beginning loading process...\nOpening the save database...\nLoading player data.Done\n\n",
        kLoaded,
        "Name:\t\t\t\t\tZed\nRank:\t\t\t\t\tPrivate\n",
        "Name:\t\t\t\tOsprey\nClass:\t\t\t\tFrigate\n",
        kSaved,
    };
    ASSERT_TRUE(appearInOrder(second.output, expectedInOrder));
    EXPECT_EQ(saveFile(), saved) << "the continued game is the saved one";
    EXPECT_FALSE(logWritten());
}

TEST_F(SavedGameRun, ASaveThatCannotBePlayedShowsTheTitleAgain) {
    play(newGame("Zed") + kSave + kQuit);
    runOnDatabase(save(), "DROP TABLE PShip_Data;");

    const GameRun run = play("2\n3\n");

    const std::string loadFailed =
        "Loading did not complete successfully.  Check game log for more details\n"
        "Press any key to continue . . . \n";
    const std::size_t failed = run.output.find(loadFailed);
    ASSERT_NE(failed, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(failed + loadFailed.size()),
              "||===================================||\n"
              "||HELIX BASTION V0.5A Build 5 (Final)||\n"
              "||===================================||\n" +
                  kTitleMenu + "\n");
    EXPECT_EQ(commanderInFile(), "Zed") << "nothing was saved over it";
}

// The save flags are how the loader knows which tables the file holds. Without readable flags
// the old game came back as a commander and a ship in an empty universe, and saving it then
// wrote over every planet, station and mission of the file.
TEST_F(SavedGameRun, ASaveWhoseFlagsCannotBeReadIsNeitherPlayedNorSavedOver) {
    play(newGame("Zed") + kSave + kQuit);
    runOnDatabase(save(), "update Save_Flags set Flag_Name=NULL");
    const std::string damaged = fileBytes(save());

    // The keys that saved over the file: Continue, "6) Save Game", "8) Quit". At the title menu
    // the 6 starts a new game instead, which the rest of the script does not get far into.
    const GameRun run = play("2\n" + kSave + kQuit);

    EXPECT_TRUE(
        appearInOrder(run.output, {"A problem occured while loading save flags.",
                                   "Loading did not complete successfully.  Check game log for more details\n"
                                   "Press any key to continue . . . \n",
                                   kTitleMenu}));
    EXPECT_EQ(run.output.find("Saving"), std::string::npos) << run.output;
    EXPECT_EQ(fileBytes(save()), damaged);
}

// An absent text once cost its whole table, which the next save then wrote out of the file. Now it
// costs only itself: the load says it did not complete, and the save writes back the rest.
TEST_F(SavedGameRun, AnAbsentTextCostsOnlyItselfWhenTheContinuedGameIsSaved) {
    play(newGame("Zed") + kSave + kQuit);
    runOnDatabase(save(), "update Generated_Planets set Race=NULL where ID=2");
    const Rows before = saveFile();

    const GameRun run = play("2\n" + kSave + kQuit);

    EXPECT_TRUE(appearInOrder(run.output, {"A problem occured while loading planet data.",
                                           "Loading did not complete successfully.  Check game log for more "
                                           "details\nPress any key to continue . . . \n",
                                           kSaved}));
    Rows expected = before;
    for (std::vector<std::string>& row : expected) {
        if (row[0] == "Generated_Planets" && row[1] == "2") {
            row[5] = "";
        }
    }
    EXPECT_EQ(saveFile(), expected) << "only the race of planet 2 is lost";
}

// A save file cut short refused every later save, a new game's too, so that all play since was
// lost. It is kept whole beside the new save, which continues.
TEST_F(SavedGameRun, ASaveFileCutShortIsKeptAsideAndANewGameIsSavedAndContinued) {
    play(newGame("Zed") + kSave + kQuit);
    fs::resize_file(save(), 4096);
    const std::string cutShort = fileBytes(save());

    const GameRun run = play(newGame("Kim") + kSave + kQuit);

    EXPECT_NE(
        run.output.find("The save file could not be saved into, so it was kept as hbSave.sqlite.damaged-1 "
                        "and a new one was started.\n" +
                        kSaved),
        std::string::npos)
        << run.output;
    EXPECT_EQ(fileBytes((folder / "hbSave.sqlite.damaged-1").string()), cutShort);
    EXPECT_EQ(commanderInFile(), "Kim");
    const GameRun continued = play("2\n" + kQuit);
    EXPECT_NE(continued.output.find(kLoaded), std::string::npos) << continued.output;
}

// The second save is killed the moment its progress shows the table; the file then holds the
// first save, table for table, or, had the second save got to its end, the whole second one.
class KilledSave : public SavedGameRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(KilledSave, LeavesTheOldSaveOrTheNewOneAndNeverAMix) {
    play(newGame("Zed") + kSave + kQuit);
    const Rows first = saveFile();

    const GameRun killed = runGameBinaryUntil(newGame("Kim") + kSave + kQuit, folder, GetParam());
    ASSERT_TRUE(killed.killed) << killed.output;

    const Rows after = saveFile();
    if (commanderInFile() == "Zed") {
        EXPECT_EQ(after, first);
    } else {
        EXPECT_EQ(commanderInFile(), "Kim");
        const GameRun resumed = play("2\n" + kQuit);
        EXPECT_NE(resumed.output.find(kLoaded), std::string::npos) << resumed.output;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTable, KilledSave,
                         ::testing::Values("Saving player data", "Saving ship data",
                                           "Saving player mission data", "Saving planet data",
                                           "Saving astroid belts", "Saving save flags"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param) {
                                 if (c != ' ') {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
