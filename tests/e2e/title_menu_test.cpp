// The real game binary at its title menu: what it prints, how it ends and what files it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/fixture_database.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Feeds short input scripts to the game binary in a temporary folder and compares the console
// text, exit status and HB_Log.txt with what is expected. The fixture prepares the databases, and
// a test may then spoil the save file before it calls play(), which runs the game and checks that
// it ended in time with status 0. Runs within one test share the folder, so a save or log left by
// one run is still there for the next.
const std::string kTitleMenu =
    "||===================================||\n"
    "||HELIX BASTION V0.5A Build 5 (Final)||\n"
    "||===================================||\n"
    "1) New Game\n"
    "2) Continue Game\n"
    "3) Quit\n"
    "> ";
const std::string kPause = "Press any key to continue . . . \n";

class TitleMenuRun : public ::testing::Test {
  protected:
    void SetUp() override { installDatabases(folder, /*withEmptySave=*/true); }

    // The checks do not stop the test, so the caller still gets the run and can compare its output
    // after a failure here.
    GameRun play(const std::string& script) {
        GameRun run = runGameBinary(script, folder);
        EXPECT_FALSE(run.timedOut) << run.output;
        EXPECT_EQ(run.exitStatus, 0) << run.output << run.errors;
        return run;
    }
    bool logWritten() const { return fs::exists(folder / "HB_Log.txt"); }
    std::string log() const { return fileBytes((folder / "HB_Log.txt").string()); }

    static std::string invalidOption() { return catalogueMessage(5) + "\n"; }
    static std::string noSave() { return catalogueMessage(2017) + "\n"; }
    static std::string cannotOpen() { return catalogueMessage(2018) + "\n"; }

    // Must stay declared before folder: members are initialised in declaration order, and folder
    // takes its path from temp.
    TempFolder temp;
    const fs::path folder = temp.path();
};

TEST_F(TitleMenuRun, QuitPrintsTheBannerAndMenuAndEndsCleanly) {
    const GameRun run = play("3\n");
    // The menu ends in "> " without a line break, so the added newline is the one printed after
    // the answer is read.
    EXPECT_EQ(run.output, kTitleMenu + "\n");
    EXPECT_FALSE(logWritten());
}

TEST_F(TitleMenuRun, ContinueWithoutASavedPlayerSaysSoAndShowsTheTitleAgain) {
    const GameRun run = play("2\n3\n");
    EXPECT_EQ(run.output, kTitleMenu + "\n" + noSave() + kPause + kTitleMenu + "\n");
    EXPECT_FALSE(logWritten());
}

// The count's report is logged either way; only a file that holds no Player_Data table (or an
// empty one) is a game never saved.
TEST_F(TitleMenuRun, ContinueTellsASaveNeverWrittenFromOneThatCannotBeRead) {
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string message;
    };
    const fs::path save = folder / "hbSave.sqlite";
    const Case cases[] = {
        {"no file", [&] { fs::remove(save); }, noSave()},
        {"an empty file", [&] { writeFileBytes(save.string(), ""); }, noSave()},
        {"a database without Player_Data",
         [&] {
             // Starts from a new database, whatever the case before left under this name.
             fs::remove(save);
             runOnDatabase(save.string(), "CREATE TABLE Notes (Text);");
         },
         noSave()},
        {"text",
         [&] {
             // SQLite's file header takes 100 bytes; this text is longer and does not begin with
             // the SQLite signature.
             writeFileBytes(save.string(),
                            "this is not a database, just some text that fills more than a page "
                            "of a database file header so the engine has to look at it");
         },
         cannotOpen()},
    };
    for (const Case& c : cases) {
        // Leaves the checks below just this run's report; an older log could satisfy them.
        fs::remove(folder / "HB_Log.txt");
        c.make();
        const GameRun run = play("2\n3\n");
        // The "0" line comes with a logged report: the installed empty save, which logs nothing,
        // shows the same notice without it.
        EXPECT_EQ(run.output, kTitleMenu + "\n" + "0\n" + c.message + kPause + kTitleMenu + "\n") << c.name;
        const std::string written = log();
        EXPECT_EQ(written.rfind("Bug Name: SQL Code 3\n\nBug Description: ", 0), 0u) << c.name << written;
        EXPECT_NE(written.find("\n\nWhere Bug Occurred: File: database  Line: 6037\n\n"
                               "Timestamp: May 13 2014  03:12:58\n\n"),
                  std::string::npos)
            << c.name << written;
    }
    // Reads the log of the last case, since each pass deletes the one before, so the text case
    // must stay last.
    EXPECT_NE(log().find("Bug Description: file is not a database\n"), std::string::npos) << log();
}

TEST_F(TitleMenuRun, ContinueWhenTheSaveCannotBeOpenedSaysItCouldNotBeRead) {
    fs::remove(folder / "hbSave.sqlite");
    // A directory under the save's name exists but cannot be opened as a database, so the report
    // is code 1 from the opening, not code 3 as in the cases above. The file has to go first, or
    // the directory could not be created.
    fs::create_directory(folder / "hbSave.sqlite");
    const GameRun run = play("2\n3\n");
    EXPECT_EQ(run.output, kTitleMenu + "\n" + "0\n" + cannotOpen() + kPause + kTitleMenu + "\n");
    EXPECT_NE(log().find("Bug Name: SQL Code 1\n\nBug Description: unable to open database file\n\n"
                         "Where Bug Occurred: File: database  Line: 38\n\n"),
              std::string::npos);
}

TEST_F(TitleMenuRun, ClosedInputEndsTheGameAtOnce) {
    // Input ends before any answer, after blanks, in an unfinished line, or after the notice for
    // "2". What follows the first menu differs, so just the start of the output is compared.
    const std::string scripts[] = {"", "   ", "3", "2\n", "2\n3"};
    for (const std::string& script : scripts) {
        const GameRun run = play(script);
        EXPECT_EQ(run.output.rfind(kTitleMenu, 0), 0u) << "script: '" << script << "'";
    }
}

TEST_F(TitleMenuRun, AChoiceNotOfferedPrintsTheNoticeAndStartsANewGame) {
    // The new game prints more before the input runs out, so the comparison stops after the
    // notice.
    const GameRun run = play("7\n");
    EXPECT_EQ(run.output.rfind(kTitleMenu + "\n" + invalidOption(), 0), 0u) << run.output;
    const GameRun wordRun = play("new\n");
    EXPECT_EQ(wordRun.output.rfind(kTitleMenu + "\n" + invalidOption(), 0), 0u) << wordRun.output;
}

}  // namespace
