/*
 * Builds random names by rolling for table ids and joining the texts found there. makeRandomName
 * rolls the word count first, then has buildWord draw one or two words; parts and rolls stay in
 * the generator until the next draw overwrites them.
 */
#include "shell/name_generator.h"

#include <cctype>

#include "data/game_data.h"
#include "platform/dice.h"

namespace {

// Name_DB ids of the three parts.
constexpr int kFirstPrefixId = 1;   // prefixes are rows 1..8
constexpr int kFirstCoreId = 42;    // cores are rows 42..47
constexpr int kFirstSuffixId = 86;  // suffixes are rows 86..95

GameData nameData;
NameGenerator generator;

std::string nameDbEntry(int id) {
    nameData.queryTable(id, "Name_DB", kSelectFromMode);
    return nameData.getNameDbEntry();
}

// Word-count rolls that give a two-word name.
bool givesTwoWords(int roll) {
    // Of the 101 rolls from -50 to 50, 29 + 20 + 13 = 62 give two words.
    return (roll >= -45 && roll <= -17) || (roll >= 10 && roll <= 29) || (roll >= 35 && roll <= 47);
}

}  // namespace

void NameGenerator::drawNamePrefix() {
    // Rolls run from -12 to 8, so 8 of 21 give a prefix.
    prefixRoll = platform::rand() % 21 - 12;
    prefix = prefixRoll >= kFirstPrefixId ? nameDbEntry(prefixRoll) : std::string();
}

void NameGenerator::drawNameCore() {
    coreId = platform::rand() % 6 + kFirstCoreId;
    core = nameDbEntry(coreId);
}

void NameGenerator::drawNameSuffix() {
    // Rolls run from 45 to 95, so 10 of 51 give a suffix.
    suffixRoll = platform::rand() % 51 + 45;
    suffix = suffixRoll >= kFirstSuffixId ? nameDbEntry(suffixRoll) : std::string();
}

void NameGenerator::buildWord(std::string& word) {
    drawNamePrefix();
    drawNameCore();
    drawNameSuffix();
    if (!prefix.empty()) {
        word = prefix;
        // After a prefix the core continues the word, so its capitals go.
        for (char& letter : core) {
            letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        }
    }
    // Without a prefix the core is appended to what `word` already holds, so the caller must pass
    // it empty.
    word += core;
    word += suffix;
}

std::string NameGenerator::makeRandomName(const std::string& askedKind) {
    kind = askedKind;
    firstWord.clear();
    secondWord.clear();
    fullName.clear();
    wordCountRoll = platform::rand() % 101 - 50;
    buildWord(firstWord);
    // `fullName` stays empty for a one-word name.
    if (!givesTwoWords(wordCountRoll)) {
        return firstWord;
    }
    buildWord(secondWord);
    fullName = firstWord + " " + secondWord;
    return fullName;
}

NameGenerator& nameGenerator() {
    return generator;
}

void resetNameGeneratorState() {
    generator = NameGenerator();
    nameData = GameData();
}
