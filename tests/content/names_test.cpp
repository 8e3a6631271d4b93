// The tables of one text: the ranks and races of enemy commanders, dispositions, the name parts
// of enemy commanders and the planet names.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"

namespace {

// Compares small text tables with fixed lists of texts and checks the rules that name parts and
// planet names must keep. Each test reads its whole table into a map keyed by id, then looks up
// the ids it expects or walks the rows it finds. The first two groups run one test body over
// several parameter structs, whose PrintTo overloads and name lambdas make a failing case
// readable. The planet test takes no parameters and accepts any ids, since it judges the number
// and the form of the names.
struct FixedTexts {
    std::string table;
    std::vector<std::string> texts;  // ids 1, 2, ...
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// the struct; without it a failing case would be printed as raw bytes.
void PrintTo(const FixedTexts& table, std::ostream* out) {
    *out << table.table;
}

class FixedTextTable : public testing::TestWithParam<FixedTexts> {};

TEST_P(FixedTextTable, HoldsExactlyTheseTextsById) {
    const FixedTexts& expected = GetParam();
    std::map<int, StoredRow> rows = readTable(expected.table);
    // The count catches surplus rows and the loop catches missing ids, so together they demand ids
    // 1 to n without a gap. Rows 1, 2 and 4 against three texts pass the count but stop at id 3.
    EXPECT_EQ(rows.size(), expected.texts.size()) << expected.table << ": number of rows";
    for (std::size_t i = 0; i < expected.texts.size(); ++i) {
        int id = static_cast<int>(i) + 1;
        // Has to be an ASSERT: the at() below throws for an id that is not in the map.
        ASSERT_TRUE(rows.count(id)) << expected.table << " " << id << ": missing";
        EXPECT_EQ(textAt(rows.at(id), kTextColumn), expected.texts[i]) << expected.table << " " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(People, FixedTextTable,
                         testing::Values(FixedTexts{"Rank_Data",
                                                    {"Private", "Private First Class", "Sub-Lieutenant",
                                                     "Lieutenant", "Lieutenant-Commander", "Commander",
                                                     "Captain", "Commodore", "Admiral"}},
                                         FixedTexts{"Race_Data", kRaceNames},
                                         FixedTexts{"Dispo_Data", {"Allied", "Neutral", "Hostile"}}),
                         [](const testing::TestParamInfo<FixedTexts>& info) { return info.param.table; });

enum class Letters { Capitalised, LowerCase };

// Only the first letter may be a capital, and only in the capitalised form: "Dor" passes as
// Capitalised, "DOr" fails at index 1, and "dor" passes only as LowerCase. Empty text counts as no
// word.
bool lettersOnly(const std::string& text, Letters form) {
    if (text.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes above 127.
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool upper = form == Letters::Capitalised && i == 0;
        if (upper ? !std::isupper(c) : !std::islower(c)) {
            return false;
        }
    }
    return true;
}

// A name is glued from an optional prefix, a core (lower-cased after a prefix) and an optional
// suffix, so every part is one word of letters.
struct NamePart {
    std::string part;
    int first;
    int last;
    Letters form;
};

void PrintTo(const NamePart& part, std::ostream* out) {
    *out << part.part;
}

class NameParts : public testing::TestWithParam<NamePart> {};

TEST_P(NameParts, ExistAsSingleWordsOfLetters) {
    const NamePart& part = GetParam();
    std::map<int, StoredRow> rows = readTable("Name_DB");
    // Starts empty for each parameter, so a repeat is noticed inside one id range, not between
    // prefixes and cores.
    std::set<std::string> seen;
    for (int id = part.first; id <= part.last; ++id) {
        ASSERT_TRUE(rows.count(id)) << "Name_DB " << id << ": missing " << part.part;
        const std::string& text = textAt(rows.at(id), kTextColumn);
        EXPECT_TRUE(lettersOnly(text, part.form))
            << "Name_DB " << id << ": " << part.part << " \"" << text << "\"";
        EXPECT_TRUE(seen.insert(text).second) << "Name_DB " << id << ": " << part.part << " used twice";
    }
}

INSTANTIATE_TEST_SUITE_P(EnemyNames, NameParts,
                         testing::Values(NamePart{"prefix", 1, 8, Letters::Capitalised},
                                         NamePart{"core", 42, 47, Letters::Capitalised},
                                         NamePart{"suffix", 86, 95, Letters::LowerCase}),
                         [](const testing::TestParamInfo<NamePart>& info) { return info.param.part; });

TEST(PlanetNames, AreEnoughDistinctUsableNames) {
    std::map<int, StoredRow> rows = readTable("Planet_Names");
    // Planet travel lists 15 distinct planets; generation cost grows with every planet.
    EXPECT_GE(rows.size(), 30u) << "Planet_Names: too few names";
    EXPECT_LE(rows.size(), 60u) << "Planet_Names: too many names";
    std::set<std::string> names;
    for (const auto& [id, row] : rows) {
        const std::string& name = textAt(row, kTextColumn);
        EXPECT_FALSE(name.empty()) << "Planet_Names " << id << ": empty";
        EXPECT_TRUE(names.insert(name).second) << "Planet_Names " << id << ": \"" << name << "\" used twice";
        EXPECT_NE(name, "Default") << "Planet_Names " << id << ": the nearby lists' placeholder name";
        // The save turns an apostrophe into a double quote and back.
        EXPECT_EQ(name.find_first_of("\"'"), std::string::npos)
            << "Planet_Names " << id << ": quote in \"" << name << "\"";
        // Belts append " Asteroid Belt VIII" and stations " Epsilon".
        EXPECT_LE(name.size(), 16u) << "Planet_Names " << id << ": \"" << name << "\" is too long";
    }
}

}  // namespace
