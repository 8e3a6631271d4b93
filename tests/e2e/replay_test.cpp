// What every other end-to-end test leans on: the game's clock stands where the test puts it, so a
// run is fixed by its script and its time, and a failing one plays again as it failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "support/game_folder.h"
#include "support/game_process.h"

namespace {

// A new commander searches for ships again and again: whether, when and what a search meets is
// the dice's, so two times all but surely part at some search, and the battle the script then
// blunders through parts them further.
std::string searchingScript() {
    std::string script = "1\nZed\n2\n3\n33\n104\n";
    for (int i = 0; i < 100; ++i) {
        script += "3\n";
    }
    return script;
}

// Each run in a fresh folder, so that none finds what another left behind.
std::string outputAt(std::time_t gameTime) {
    const GameInAFreshFolder played =
        playInAFreshFolder(searchingScript(), gameTime, std::chrono::seconds(60));
    EXPECT_FALSE(played.run.timedOut);
    EXPECT_EQ(played.run.exitStatus, 0) << played.run.errors;
    return played.run.output;
}

// The two outputs around the place where they part; whole outputs would bury it.
std::string whereTheyPart(const std::string& first, const std::string& second) {
    const auto parted = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first;
    const std::size_t at = static_cast<std::size_t>(parted - first.begin());
    const std::size_t from = at > 300 ? at - 300 : 0;
    return "the first run around where they part:\n" + first.substr(from, 600) + "\nthe second run there:\n" +
           second.substr(from, 600);
}

TEST(FixedClock, TheSameScriptAtTheSameTimeReplaysAndAnotherTimePlaysAnotherGame) {
    const std::string first = outputAt(kGameTime);
    const std::string again = outputAt(kGameTime);
    EXPECT_TRUE(again == first) << "the same script at the same time played another game; "
                                << whereTheyPart(first, again);
    EXPECT_NE(outputAt(kGameTime + 1), first)
        << "another time played the same game: the dice ignore the clock";
}

}  // namespace
