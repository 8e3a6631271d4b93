/*
 * Builds names from scripted dice, so each expected name is known in advance. Small helpers turn
 * the wanted rolls into die values, and scriptName queues them in the order the generator draws
 * them: the word count, then prefix, core and suffix for each word. The generator looks the parts
 * up in Name_DB. One fixture replaces that table's rows with recognisable words, while the other
 * keeps the built data to check that the rolls find a part there. A value queued out of order
 * would be read as another part's roll.
 */
#include "shell/name_generator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dice.h"
#include "shell_fixture.h"

namespace {

// Name parts whose words show which rows were read and whether the core was lower-cased.
class NameGeneratorTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Ids 1-8 are prefixes, 42-47 cores and 86-95 suffixes. SQL joins the two halves of row
        // 47; written as one word, the 'a' would be read as another hex digit of the escape before
        // it.
        replaceDataRows(
            "Name_DB",
            "(1, 'Vor'), (2, 'Kal'), (3, 'Zen'), (4, 'Mar'), (5, 'Tor'), (6, 'Ash'), (7, 'Bel'),"
            "(8, 'Dra'), (42, 'Rath'), (43, 'SoRin'), (44, 'Kael'), (45, 'Dune'), (46, 'Vesk'),"
            "(47, 'O\xC3\x91' || 'ar'), (86, 'ek'), (87, 'os'), (88, 'ar'), (89, 'ius'), (90, 'an'),"
            "(91, 'eth'), (92, 'ul'), (93, 'ix'), (94, 'or'), (95, 'En')");
    }
};

// The dice values that give these rolls.
int wordCountDie(int roll) {
    // Each helper undoes the offset of one roll. A word count roll of -50 needs die 0 and 50 needs
    // die 100; core 47 needs die 5, and suffix 95 needs die 50.
    return roll + 50;
}
int prefixDie(int roll) {
    return roll + 12;
}
int coreDie(int id) {
    return id - 42;
}
int suffixDie(int roll) {
    return roll - 45;
}

struct WordRolls {
    int prefixRoll;
    int coreId;
    int suffixRoll;
};

void scriptName(int wordCountRoll, const std::vector<WordRolls>& words) {
    std::vector<int> dice{wordCountDie(wordCountRoll)};
    for (const WordRolls& word : words) {
        dice.push_back(prefixDie(word.prefixRoll));
        dice.push_back(coreDie(word.coreId));
        dice.push_back(suffixDie(word.suffixRoll));
    }
    platform::scriptRolls(dice);
}

// Prefix roll 0 and suffix roll 45 match no row, so the word is the bare core "Rath".
constexpr WordRolls kPlainRath{0, 42, 45};

TEST_F(NameGeneratorTest, WordCountRollDecidesBetweenOneAndTwoWords) {
    struct Case {
        int roll;
        bool twoWords;
    };
    // The rolls sit on both sides of each edge of the two-word bands: -45 to -17, 10 to 29 and 35
    // to 47.
    const Case cases[] = {
        {-50, false}, {-46, false}, {-45, true}, {-17, true}, {-16, false}, {9, false},  {10, true},
        {29, true},   {30, false},  {34, false}, {35, true},  {47, true},   {48, false}, {50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        if (c.twoWords) {
            scriptName(c.roll, {kPlainRath, kPlainRath});
        } else {
            scriptName(c.roll, {kPlainRath});
        }
        EXPECT_EQ(nameGenerator().makeRandomName("Humanoid"), c.twoWords ? "Rath Rath" : "Rath");
        EXPECT_EQ(platform::scriptedRollsLeft(), 0u) << "a one-word name draws one word's parts only";
    }
}

TEST_F(NameGeneratorTest, WordIsPrefixThenCoreThenSuffix) {
    struct Case {
        WordRolls rolls;
        std::string word;
    };
    const Case cases[] = {
        {{0, 42, 85}, "Rath"},        // prefix 0 and suffix 85 are left out
        {{-12, 43, 45}, "SoRin"},     // without a prefix the core keeps its capitals
        {{1, 42, 86}, "Vorrathek"},   // the lowest prefix and suffix rows
        {{8, 43, 95}, "DrasorinEn"},  // after a prefix the core is lower-cased, the suffix is not
        {{-1, 44, 90}, "Kaelan"},
        {{5, 46, 60}, "Torvesk"},
        {{2, 47, 45},
         "Kalo\xC3\x91"
         "ar"},  // bytes outside ASCII pass through unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Word count roll 0 lies between the two-word bands, so one word is drawn.
        scriptName(0, {c.rolls});
        EXPECT_EQ(nameGenerator().makeRandomName("Humanoid"), c.word);
    }
}

TEST_F(NameGeneratorTest, TwoWordNameDrawsEachWordsPartsInOrder) {
    scriptName(10, {{3, 44, 93}, {-5, 45, 88}});
    NameGenerator& generator = nameGenerator();

    EXPECT_EQ(generator.makeRandomName("Humanoid"), "Zenkaelix Dunear");
    EXPECT_EQ(generator.firstWord, "Zenkaelix");
    EXPECT_EQ(generator.secondWord, "Dunear");
    EXPECT_EQ(generator.fullName, "Zenkaelix Dunear");
    EXPECT_EQ(generator.kind, "Humanoid");
    // The roll fields are overwritten for each word, so they end up holding the second word's
    // values.
    EXPECT_EQ(generator.wordCountRoll, 10);
    EXPECT_EQ(generator.prefixRoll, -5);
    EXPECT_EQ(generator.coreId, 45);
    EXPECT_EQ(generator.suffixRoll, 88);
}

TEST_F(NameGeneratorTest, NothingOfOneNameCarriesIntoTheNext) {
    scriptName(20, {{4, 46, 91}, {7, 47, 92}});
    EXPECT_EQ(nameGenerator().makeRandomName("Humanoid"),
              "Marvesketh Belo\xC3\x91"
              "arul");

    // The same generator now makes a one-word name, which must empty the fields the two-word name
    // filled.
    scriptName(0, {kPlainRath});
    EXPECT_EQ(nameGenerator().makeRandomName("Humanoid"), "Rath");
    EXPECT_EQ(nameGenerator().secondWord, "");
    EXPECT_EQ(nameGenerator().fullName, "");
}

// The built content must hold every part the rolls can reach.
class NameContentTest : public ShellTest {};

TEST_F(NameContentTest, EveryReachablePartIsInTheBuiltData) {
    NameGenerator& generator = nameGenerator();
    // Each part is drawn alone, so a single die value is enough.
    for (int roll = 1; roll <= 8; ++roll) {
        platform::scriptRolls({prefixDie(roll)});
        generator.drawNamePrefix();
        EXPECT_FALSE(generator.prefix.empty()) << "prefix " << roll;
    }
    for (int id = 42; id <= 47; ++id) {
        platform::scriptRolls({coreDie(id)});
        generator.drawNameCore();
        EXPECT_FALSE(generator.core.empty()) << "core " << id;
    }
    for (int roll = 86; roll <= 95; ++roll) {
        platform::scriptRolls({suffixDie(roll)});
        generator.drawNameSuffix();
        EXPECT_FALSE(generator.suffix.empty()) << "suffix " << roll;
    }
    EXPECT_FALSE(logWritten());
}

}  // namespace
