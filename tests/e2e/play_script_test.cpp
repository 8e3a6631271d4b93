// The `play` script, run from a copy in a fresh folder with a stand-in for cmake, so no real
// build is made: what it says when there is something to build (and that it says nothing when
// there is not), what it shows when the build fails, and where it starts the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kBuildingNotice = "Building the game (the first time takes a while)...\n";

// What the stand-in's build does once it is configured.
enum class Build { Compiles, UpToDate, FailsToCompile };

// A cmake that prints what a build prints and, when it succeeds, leaves in the build folder a
// game that says where it runs and the two database files.
std::string standInCmake(bool configureFails, Build build) {
    std::string script = "#!/bin/sh\n";
    script += "if [ \"$1\" != --build ]; then\n";
    script += "    echo '-- Configuring the build'\n";
    script += "    echo '-- Generating done'\n";
    script += configureFails ? "    echo 'CMake Error: no compiler' >&2; exit 1\n" : "    exit 0\n";
    script += "fi\n";
    script += build == Build::UpToDate ? "echo '[ 50%] Built target hb_game'\n"
                                       : "echo '[ 50%] Building CXX object main.cpp.o'\n";
    if (build == Build::FailsToCompile) {
        script += "echo \"main.cpp:3:1: error: expected ';'\" >&2\nexit 2\n";
    } else {
        script += "printf '#!/bin/sh\\necho \"the game runs in $(pwd)\"\\n' > \"$2/helix_bastion\"\n";
        script += "chmod +x \"$2/helix_bastion\"\n";
        script += ": > \"$2/hbDatabase.sqlite\"\n: > \"$2/hbSave.sqlite\"\n";
        script += "echo '[100%] Built target helix_bastion'\n";
    }
    return script;
}

class PlayScript : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::copy_file(HB_PLAY_SCRIPT, checkout / "play");
        fs::create_directory(tools);
        fs::create_directory(checkout / "build");
    }

    GameRun play(bool configureFails, Build build) {
        std::ofstream(tools / "cmake") << standInCmake(configureFails, build);
        fs::permissions(tools / "cmake", fs::perms::owner_all);
        GameRun run = runProgram(checkout / "play", "", checkout, std::chrono::seconds(30), tools);
        EXPECT_FALSE(run.timedOut);
        return run;
    }

    TempFolder temp;
    const fs::path checkout = temp.path();
    const fs::path tools = checkout / "stand-ins";
};

TEST_F(PlayScript, ABuildThatWorksSaysOneLineAndStartsTheGameInRun) {
    const GameRun run = play(false, Build::Compiles);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.errors, kBuildingNotice) << "the build's own lines are shown only when it fails";
    EXPECT_EQ(run.output, "the game runs in " + (checkout / "run").string() + "\n");
    EXPECT_TRUE(fs::exists(checkout / "run" / "hbDatabase.sqlite"));
    EXPECT_TRUE(fs::exists(checkout / "run" / "hbSave.sqlite"));
}

// Once the build folder is configured the line comes only with work to do: a start with nothing to
// build says nothing, a start after a change says it is building.
TEST_F(PlayScript, AConfiguredBuildSaysItsLineOnlyWhenThereIsSomethingToBuild) {
    std::ofstream(checkout / "build" / "CMakeCache.txt") << "# configured\n";
    const GameRun upToDate = play(false, Build::UpToDate);
    EXPECT_EQ(upToDate.exitStatus, 0) << upToDate.errors;
    EXPECT_EQ(upToDate.errors, "");
    EXPECT_EQ(upToDate.output, "the game runs in " + (checkout / "run").string() + "\n");

    const GameRun changed = play(false, Build::Compiles);
    EXPECT_EQ(changed.exitStatus, 0) << changed.errors;
    EXPECT_EQ(changed.errors, kBuildingNotice);
}

TEST_F(PlayScript, AFailedBuildShowsItsErrorsAndEndsWithoutTheGame) {
    struct Case {
        const char* what;
        bool configureFails;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"configuring fails", true, {"-- Configuring the build\n", "CMake Error: no compiler\n"}},
        {"compiling fails",
         false,
         {"-- Configuring the build\n", "[ 50%] Building CXX object main.cpp.o\n",
          "main.cpp:3:1: error: expected ';'\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = play(c.configureFails, Build::FailsToCompile);
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_EQ(run.errors.rfind(kBuildingNotice, 0), 0u) << run.errors;
        for (const std::string& line : c.shown) {
            EXPECT_NE(run.errors.find(line), std::string::npos) << "not shown: " << line << run.errors;
        }
        EXPECT_EQ(run.output, "");
        EXPECT_FALSE(fs::exists(checkout / "run"));
    }
}

}  // namespace
