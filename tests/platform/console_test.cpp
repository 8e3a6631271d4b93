#include "platform/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class ConsoleTest : public ::testing::Test {
  protected:
    void feed(const std::string& text) {
        input.str(text);
        input.clear();
        platform::useStreams(input, output);
    }
    void TearDown() override { platform::useStandardStreams(); }

    std::istringstream input;
    std::ostringstream output;
};

// Each script is read number by number; "none" marks a read that was not a whole number.
struct NumberCase {
    std::string script;
    std::vector<std::string> reads;
};

TEST_F(ConsoleTest, NumbersReadLikeStreamIntegersAndBadInputIsDiscardedToLineEnd) {
    const std::vector<NumberCase> cases = {
        {"3\n", {"3"}},
        {"  \n\t-12\n", {"-12"}},
        {"1 2\n", {"1", "2"}},                // the rest of a line answers the next prompt
        {"12abc\n7\n", {"12", "none", "7"}},  // what follows a number stays in the input
        {"abc def\n4\n", {"none", "4"}},      // the whole bad line goes, not just one word
        {"-\n5\n", {"none", "5"}},
        {"99999999999\n6\n", {"none", "6"}},  // outside 32 bits
        {"2147483647\n", {"2147483647"}},
        {"5.5\n", {"5", "none"}},
    };
    for (const NumberCase& c : cases) {
        feed(c.script);
        for (const std::string& expected : c.reads) {
            const std::optional<int> got = platform::readNumber();
            EXPECT_EQ(got ? std::to_string(*got) : "none", expected) << "script: " << c.script;
        }
    }
}

TEST_F(ConsoleTest, EveryReadEndsTheGameAtEndOfInput) {
    for (const std::string script : {"", "   \n\n"}) {
        feed(script);
        EXPECT_THROW(platform::readNumber(), platform::InputEnded);
        feed(script);
        EXPECT_THROW(platform::readCharacter(), platform::InputEnded);
        feed(script);
        EXPECT_THROW(platform::readWord(), platform::InputEnded);
    }
}

TEST_F(ConsoleTest, BadInputRightBeforeTheEndCountsAsBadOnceThenEnds) {
    feed("abc");
    EXPECT_EQ(platform::readNumber(), std::nullopt);
    EXPECT_THROW(platform::readNumber(), platform::InputEnded);

    feed("-");
    EXPECT_EQ(platform::readNumber(), std::nullopt);
    EXPECT_THROW(platform::readNumber(), platform::InputEnded);

    feed("8");  // a number cut off by the end of input still counts
    EXPECT_EQ(platform::readNumber(), 8);
    EXPECT_THROW(platform::readNumber(), platform::InputEnded);
}

TEST_F(ConsoleTest, CharacterAndWordLeaveTheRestOfTheLine) {
    feed(" yes\nJohn Smith\n");
    EXPECT_EQ(platform::readCharacter(), 'y');
    EXPECT_EQ(platform::readWord(), "es");
    EXPECT_EQ(platform::readWord(), "John");
    EXPECT_EQ(platform::readNumber(), std::nullopt);  // "Smith" is no number
}

TEST_F(ConsoleTest, PauseAndClearOnCapturedStreamsNeitherWaitNorPrintEscapes) {
    feed("4\n");
    platform::clearScreen();
    platform::pause();
    EXPECT_EQ(output.str(), "Press any key to continue . . . \n");
    EXPECT_EQ(platform::readNumber(), 4);  // the pause took nothing from the input
}

}  // namespace
