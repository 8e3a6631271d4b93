// Msg_Data: every message the game prints by number, and the wording rules of the places that
// print them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "content/table_suite.h"

namespace {

// Every id the game prints.
std::set<int> printedMessageIds() {
    // Being a set, it absorbs an id listed twice. A newly printed message has to be added here, or
    // neither the existence check nor the "safe" check of the hail replies looks at it.
    std::set<int> ids = {1, 3, 4, 5, 10, 11, 12, 14, 15, 21, 26, 27, 29, 1000, 2001, 2002};
    for (int id : idRange(36, 41)) {
        ids.insert(id);
    }
    for (int id : idRange(2005, 2050)) {
        ids.insert(id);
    }
    // Hail replies: first contact accepted and refused in three relation bands (four each), then
    // three options, each accepted and refused in three bands.
    const std::vector<std::pair<int, int>> hailReplies = {
        {47, 50},   {57, 60},   {67, 70},   {77, 80},   {87, 90},   {97, 100},  {107, 109}, {117, 118},
        {127, 128}, {137, 139}, {147, 148}, {157, 159}, {167, 169}, {177, 178}, {187, 188}, {197, 199},
        {207, 208}, {217, 219}, {227, 229}, {237, 238}, {247, 248}, {257, 259}, {267, 268}, {277, 279}};
    // The ranges start ten ids apart, at 47, 57 and so on up to 277, but hold only two to four ids
    // each. Ids in between, such as 51 to 56, stay out of the set, so a missing row there is no
    // failure.
    for (const auto& [first, last] : hailReplies) {
        for (int id : idRange(first, last)) {
            ids.insert(id);
        }
    }
    return ids;
}

// Works on its own copy, so the caller's text keeps its case. The lambda takes unsigned char
// because std::tolower is undefined for a negative char, which a byte above 127 can be.
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matches anywhere, even inside a word, and ignores case on both sides: "stor" finds "Stored" and
// "storage", but also "history". Use hasWord where such inner matches must not count.
bool mentions(const std::string& text, const std::string& phrase) {
    return lowerCase(text).find(lowerCase(phrase)) != std::string::npos;
}

// Whether a word stands in the text on its own (not as part of a longer word).
bool hasWord(const std::string& text, const std::string& word) {
    // Only the text is lowered, so the word must be passed in lower case or it is never found.
    std::string lower = lowerCase(text);
    // A hit inside a longer word does not end the search. With "try" in "country, try", the hit at
    // 4 follows the letter n and is rejected, then the search resumes at 5 and accepts the hit at
    // 9.
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
        std::size_t end = at + word.size();
        // Anything but a letter counts as a border, so "you" stands alone in "you're" but not in
        // "your".
        bool endsWord = end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

// The base reads kTable through the type passed to it, and as a base it has no special access to
// this class, so kTable must stay public.
class MessageRows : public TableSuite<MessageRows> {
  public:
    static constexpr const char* kTable = "Msg_Data";

  protected:
    // A missing row and a row with empty text both come back as an empty string. Callers that need
    // to tell them apart must look up the id themselves.
    static std::string text(int id) {
        auto row = rows().find(id);
        return row == rows().end() ? std::string() : textAt(row->second, kTextColumn);
    }
};

TEST_F(MessageRows, EveryPrintedMessageExistsWithText) {
    std::set<int> stored = idsOf("Msg_Data");
    // A missing row fails both expectations, since text() is then empty too; a row without text
    // fails only the second. Neither stops the loop, so one run lists every bad id.
    for (int id : printedMessageIds()) {
        EXPECT_TRUE(stored.count(id)) << "Msg_Data " << id << ": missing";
        EXPECT_FALSE(text(id).empty()) << "Msg_Data " << id << ": empty text";
    }
}

// Wording rules of single messages, each from the screen that prints it.
struct MessageRule {
    int id;
    std::string rule;
    // Called only with a non-empty text, which lets the predicates use front() and back() without
    // checking first.
    std::function<bool(const std::string&)> holds;
};

// "Welcome to " passes, "Welcome to  " with two blanks fails. The size test comes first so that
// size() - 2 cannot wrap around; a lone blank is therefore refused.
bool endsWithOneBlank(const std::string& t) {
    return t.size() >= 2 && t.back() == ' ' && t[t.size() - 2] != ' ';
}
bool startsWithOneBlank(const std::string& t) {
    return t.size() >= 2 && t.front() == ' ' && t[1] != ' ';
}
// Needs a non-empty text, as front() and back() are undefined on an empty string. Only blanks are
// looked at; tabs and line ends are caught by TextsCarryNoLineEndsOrTabs.
bool hasNoOuterBlank(const std::string& t) {
    return t.front() != ' ' && t.back() != ' ';
}

// Each entry becomes a test case of its own through the instantiation below, so a new rule needs
// no further code.
const std::vector<MessageRule> kMessageRules = {
    {5, "every menu falls back at once, so no retry is promised",
     [](const std::string& t) {
         // "retry" needs its own search because hasWord does not see the "try" inside it.
         // Searching for "try" with mentions instead would also refuse harmless words such as
         // "entry".
         return !mentions(t, "again") && !mentions(t, "retry") && !hasWord(t, "try");
     }},
    {14, "leads into the station name: ends with one blank", endsWithOneBlank},
    {15, "follows \".  \" and ends the line: no blank at either end", hasNoOuterBlank},
    {2001, "printed up to twice in a row right before a menu: ends with one blank", endsWithOneBlank},
    {2007, "storing may still be declined and refunded, so nothing is said stored",
     [](const std::string& t) { return !mentions(t, "stor"); }},
    {2018, "printed also when the log cannot be written (a read-only folder): claims no log written",
     [](const std::string& t) { return !mentions(t, "been written") && !mentions(t, "were written"); }},
    {2019, "a random pick or another screen may follow, so nothing is said about it",
     [](const std::string& t) { return !mentions(t, "random") && !mentions(t, "instead"); }},
    {2020, "a random pick or another screen may follow, so nothing is said about it",
     [](const std::string& t) { return !mentions(t, "random") && !mentions(t, "instead"); }},
    {2021, "serves the player and wingmen alike: names nobody",
     [](const std::string& t) { return !hasWord(t, "you") && !hasWord(t, "your"); }},
    {2026, "followed by \" (Y/y)es or (N/n)o\": a question with no blank at either end",
     [](const std::string& t) { return hasNoOuterBlank(t) && t.back() == '?'; }},
    {2031, "overwrites the last count line: at least 10 characters",
     [](const std::string& t) { return t.size() >= 10; }},
    {2034, "printed also for a planet without belts: claims no find",
     [](const std::string& t) { return !mentions(t, "found") && !mentions(t, "detected"); }},
    {2036, "the cancel line of every list that takes 0",
     [](const std::string& t) { return t == "0) Cancel"; }},
    {2039, "leads into a number: ends with one blank", endsWithOneBlank},
    {2040, "leads into a count: ends with one blank", endsWithOneBlank},
    {2041, "stands between a count and a name: one blank on each side",
     [](const std::string& t) { return startsWithOneBlank(t) && endsWithOneBlank(t); }},
    {2042, "follows a name directly: starts with a blank or punctuation",
     [](const std::string& t) {
         return t.front() == ' ' || std::ispunct(static_cast<unsigned char>(t.front()));
     }},
    {2044, "states no amount",
     [](const std::string& t) {
         // Looks for digits only; an amount written out in words passes.
         return std::none_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
     }},
    {2047, "followed by one blank and a belt name: no blank at either end", hasNoOuterBlank},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MessageRule. Without it, failure output would show the parameter as raw bytes.
void PrintTo(const MessageRule& rule, std::ostream* out) {
    *out << "message " << rule.id;
}

// Uses WithParamInterface rather than TestWithParam because MessageRows already derives from
// testing::Test, and a second Test base would make the fixture ambiguous.
class MessageWording : public MessageRows, public testing::WithParamInterface<MessageRule> {};

TEST_P(MessageWording, FitsWhereItIsPrinted) {
    const MessageRule& rule = GetParam();
    std::string message = text(rule.id);
    // Must be an ASSERT: it leaves the test before a predicate can call front() or back() on an
    // empty text.
    ASSERT_FALSE(message.empty()) << "Msg_Data " << rule.id << ": missing";
    EXPECT_TRUE(rule.holds(message)) << "Msg_Data " << rule.id << ": " << rule.rule << "; text \"" << message
                                     << "\"";
}

INSTANTIATE_TEST_SUITE_P(PrintedTexts, MessageWording, testing::ValuesIn(kMessageRules),
                         [](const testing::TestParamInfo<MessageRule>& info) {
                             // GoogleTest demands unique names made of letters, digits and
                             // underscores, so an id may appear only once in kMessageRules. Rule
                             // 2019 runs as "Message2019".
                             return "Message" + std::to_string(info.param.id);
                         });

TEST_F(MessageRows, HailRepliesNameNoFactionOrRace) {
    // The replies are picked by relation band only, for every faction alike; rows between the
    // printed ones are checked too, since a band may grow into them.
    for (const auto& [id, row] : rows()) {
        // These are the first and last ids of the hail reply ranges in printedMessageIds; extend
        // both places together.
        if (id < 47 || id > 279) {
            continue;
        }
        const std::string& reply = textAt(row, kTextColumn);
        for (const std::string& faction : kFactionNames) {
            EXPECT_FALSE(mentions(reply, faction)) << "Msg_Data " << id << ": names the faction " << faction;
        }
        for (const std::string& race : kRaceNames) {
            EXPECT_FALSE(mentions(reply, race)) << "Msg_Data " << id << ": names the race " << race;
        }
    }
}

TEST_F(MessageRows, HailRepliesPromiseNothingTheGameDoesNotDo) {
    // Encounters stay random whatever a planet reports.
    for (int id : idRange(167, 219)) {
        // Skips the gaps between the ranges, such as 170 to 176. The search is by substring, so
        // "unsafe" fails as well.
        if (printedMessageIds().count(id)) {
            EXPECT_FALSE(mentions(text(id), "safe")) << "Msg_Data " << id << ": promises safety";
        }
    }
    // A planet that gives way to a demand stays as it was.
    for (int id : {227, 228, 229, 247, 248, 267, 268}) {
        std::string reply = text(id);
        // The whole-word search lets "your" and "yourself" pass and refuses only "yours" itself.
        EXPECT_FALSE(hasWord(reply, "yours")) << "Msg_Data " << id << ": hands the planet over";
        EXPECT_FALSE(mentions(reply, "we surrender")) << "Msg_Data " << id << ": hands the planet over";
    }
}

TEST_F(MessageRows, TextsCarryNoLineEndsOrTabs) {
    // Walks every stored row, not just the printed ids, so a stray tab is reported even in a row
    // nothing prints yet.
    for (const auto& [id, row] : readTable("Msg_Data")) {
        const std::string& message = textAt(row, kTextColumn);
        EXPECT_EQ(message.find_first_of("\r\n\t"), std::string::npos)
            << "Msg_Data " << id << ": the code ends lines";
    }
}

}  // namespace
