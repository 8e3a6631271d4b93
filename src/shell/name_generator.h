// Random commander names of one or two words. Each word is an optional prefix, a core and an
// optional suffix, all taken by id from the Name_DB table; the game keeps one generator for the
// whole run.
#pragma once

#include <string>

class NameGenerator {
  public:
    // A fresh one- or two-word name; `kind` is the sort of name asked for ("Humanoid").
    std::string makeRandomName(const std::string& kind);

    // One draw of each part into the generator (an empty prefix or suffix when the roll misses).
    void drawNamePrefix();
    void drawNameCore();
    void drawNameSuffix();

    // The last parts drawn.
    std::string prefix;
    std::string core;
    std::string suffix;

    std::string kind;

    // The words of the name being built.
    std::string firstWord;
    std::string secondWord;
    std::string fullName;

    // The last rolls.
    int prefixRoll = 0;
    int coreId = 0;
    int suffixRoll = 0;
    int wordCountRoll = 0;

  private:
    // Draws the three parts and glues them into `word`.
    void buildWord(std::string& word);
};

// The generator the whole game draws its names from.
NameGenerator& nameGenerator();

// The generator and its own static-data cache (Name_DB) back to their start-up state.
void resetNameGeneratorState();
