// Equipment_Data: the planetary shields and defenses that planets draw, and the clones the
// clone facility sells.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "content/table_suite.h"

namespace {

using namespace equipment_col;

// Checks the Equipment_Data rows in three id blocks: shields at 1 to 18, defenses at 101 to 118
// and clones at 201 to 203. One test pins the exact set of ids and one applies the rules common to
// every row. The other three each walk a block through range(), whose id order lets them compare a
// row with the one before it.
bool endsWith(const std::string& text, const std::string& ending) {
    // The size test has to come first. For a text shorter than the ending the unsigned subtraction
    // would wrap around, and compare would throw std::out_of_range.
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Extraction skips whitespace, so a run of blanks separates words only once, and an empty or blank
// text counts 0.
int wordCount(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    int count = 0;
    while (words >> word) {
        ++count;
    }
    return count;
}

class EquipmentRows : public TableSuite<EquipmentRows> {
  public:
    static constexpr const char* kTable = "Equipment_Data";

  protected:
    // The rows of one id range, in id order, failing for every id the range lacks.
    static std::vector<std::pair<int, const StoredRow*>> range(int first, int last) {
        std::vector<std::pair<int, const StoredRow*>> found;
        for (int id = first; id <= last; ++id) {
            auto row = rows().find(id);
            if (row == rows().end()) {
                // ADD_FAILURE records the failure without leaving the function, so one run names
                // every missing id. Callers loop only over the rows found, and without this a
                // missing block would pass unchecked.
                ADD_FAILURE() << "Equipment_Data " << id << ": missing";
            } else {
                // Keeps the address of the row inside the table, not a copy, so the result is
                // usable only while that table exists.
                found.emplace_back(id, &row->second);
            }
        }
        return found;
    }
};

TEST_F(EquipmentRows, HoldsShieldsDefensesAndClonesOnly) {
    // idRange includes both ends, so the expected set holds 18 + 18 + 3 = 39 ids.
    std::set<int> expected = idRange(1, 18);
    for (int id : idRange(101, 118)) {
        expected.insert(id);
    }
    for (int id : idRange(201, 203)) {
        expected.insert(id);
    }
    // The modules path shows the row of a weapon's id; ids without a row there count as "not
    // available", so no other row may exist.
    EXPECT_EQ(idsOf("Equipment_Data"), expected);
}

TEST_F(EquipmentRows, EveryRowHasANameADescriptionAndUsablePrices) {
    for (const auto& [id, row] : rows()) {
        EXPECT_FALSE(textAt(row, kName).empty()) << "Equipment_Data " << id << ": empty name";
        EXPECT_FALSE(textAt(row, kDescription).empty()) << "Equipment_Data " << id << ": empty description";
        // A value that is not a number reads as 0, so it fails this strict comparison too.
        EXPECT_GT(realAt(row, kUnitSize), 0.0) << "Equipment_Data " << id << ": unit size";
        // Relies on the price columns being adjacent, 14 to 21. A price of 0 is allowed.
        for (int column = kFirstPrice; column <= kLastPrice; ++column) {
            EXPECT_GE(intAt(row, column), 0) << "Equipment_Data " << id << " price column " << column;
        }
    }
}

TEST_F(EquipmentRows, ShieldsHaveStrengthToLoseAndRegain) {
    std::set<std::string> names;
    double previousStrength = 0.0;
    for (const auto& [id, row] : range(1, 18)) {
        const std::string& name = textAt(*row, kName);
        // insert reports false in second when the name is already in the set, which makes the
        // later of two equal names fail.
        EXPECT_TRUE(names.insert(name).second) << "Equipment_Data " << id << ": shield name used twice";
        EXPECT_FALSE(endsWith(name, "planetary shield system"))
            << "Equipment_Data " << id << ": the messages append these words themselves";
        EXPECT_GE(intAt(*row, kTLevel), 1) << "Equipment_Data " << id << ": technology level";
        EXPECT_GT(realAt(*row, kStrength), 0.0) << "Equipment_Data " << id << ": strength";
        EXPECT_GT(realAt(*row, kMaxStrength), 0.0)
            << "Equipment_Data " << id << ": maximum strength is a divisor";
        EXPECT_GE(realAt(*row, kMaxStrength), realAt(*row, kStrength)) << "Equipment_Data " << id;
        EXPECT_GE(realAt(*row, kRegeneration), 0.0) << "Equipment_Data " << id << ": regeneration";
        EXPECT_EQ(textAt(*row, kFireType), "Shield") << "Equipment_Data " << id;
        EXPECT_EQ(realAt(*row, kMinDamage) + realAt(*row, kMaxDamage), 0.0) << "Equipment_Data " << id;
        EXPECT_EQ(intAt(*row, kGrade) + intAt(*row, kRewardValue), 0) << "Equipment_Data " << id;
        // Richer planets draw from further up the list.
        EXPECT_GE(realAt(*row, kMaxStrength), previousStrength)
            << "Equipment_Data " << id << ": weaker than the last";
        // Equal neighbors pass. The value is stored even after a failed check, so each row is
        // measured against its direct predecessor: maxima of 100, 80, 90 report only the 80.
        previousStrength = realAt(*row, kMaxStrength);
    }
}

TEST_F(EquipmentRows, DefensesFireAndCanBeTakenApart) {
    std::set<std::string> names;
    double previousIntegrity = 0.0;
    double previousDamage = 0.0;
    for (const auto& [id, row] : range(101, 118)) {
        const std::string& name = textAt(*row, kName);
        // The battle roster matches participants by name, and a commander's name is one word.
        EXPECT_GE(wordCount(name), 2) << "Equipment_Data " << id << ": \"" << name << "\" needs two words";
        // This set is local to the test, so names are compared among defenses only, not with the
        // shields.
        EXPECT_TRUE(names.insert(name).second) << "Equipment_Data " << id << ": defense name used twice";
        EXPECT_FALSE(endsWith(name, "planetary defense system"))
            << "Equipment_Data " << id << ": the messages append these words themselves";
        EXPECT_GE(intAt(*row, kTLevel), 1) << "Equipment_Data " << id << ": technology level";
        EXPECT_GT(realAt(*row, kStrength), 0.0)
            << "Equipment_Data " << id << ": a defense at 0 is out at once";
        EXPECT_GT(realAt(*row, kMaxStrength), 0.0) << "Equipment_Data " << id << ": maximum integrity";
        EXPECT_GE(realAt(*row, kMaxStrength), realAt(*row, kStrength)) << "Equipment_Data " << id;
        EXPECT_EQ(realAt(*row, kRegeneration), 0.0) << "Equipment_Data " << id;
        // "Null" with a capital N makes a defense's fire deal nothing.
        EXPECT_EQ(textAt(*row, kFireType), "null") << "Equipment_Data " << id << ": fire type";
        EXPECT_GE(realAt(*row, kMinDamage), 0.0) << "Equipment_Data " << id;
        // Both ends are compared without their fractions: a minimum of 4.9 with a maximum of 4.2
        // passes as 4 and 4, while 5.0 with 4.9 fails as 5 and 4.
        EXPECT_GE(std::trunc(realAt(*row, kMaxDamage)), std::trunc(realAt(*row, kMinDamage)))
            << "Equipment_Data " << id << ": maximum damage below minimum";
        EXPECT_EQ(intAt(*row, kGrade), 0) << "Equipment_Data " << id;
        EXPECT_GE(intAt(*row, kRewardValue), 0) << "Equipment_Data " << id << ": reward value";
        // Integrity and damage are tracked separately, so a row that gains in one may still not
        // drop in the other.
        EXPECT_GE(realAt(*row, kMaxStrength), previousIntegrity)
            << "Equipment_Data " << id << ": weaker than the last";
        EXPECT_GE(realAt(*row, kMaxDamage), previousDamage)
            << "Equipment_Data " << id << ": weaker than the last";
        previousIntegrity = realAt(*row, kMaxStrength);
        previousDamage = realAt(*row, kMaxDamage);
    }
}

TEST_F(EquipmentRows, ClonesCarryTheirGradeAndGetDearerWithIt) {
    // Starting at -1 lets the first clone cost 0. After that the comparison is strict, so prices
    // of 0, 5, 5 fail at the third clone.
    int previousPrice = -1;
    std::set<std::string> names;
    for (const auto& [id, row] : range(201, 203)) {
        // The clone list offers them by name.
        EXPECT_TRUE(names.insert(textAt(*row, kName)).second)
            << "Equipment_Data " << id << ": clone name \"" << textAt(*row, kName) << "\" used twice";
        // Ties the grade to the id: 201 must hold grade 1 and 203 grade 3, so renumbering a clone
        // means changing its grade as well.
        EXPECT_EQ(intAt(*row, kGrade), id - 200) << "Equipment_Data " << id << ": the grade is the id - 200";
        EXPECT_EQ(textAt(*row, kFireType), "Clone") << "Equipment_Data " << id;
        EXPECT_EQ(intAt(*row, kTLevel), 0) << "Equipment_Data " << id;
        // Walks columns 6 to 11, strength to maximum damage, and so depends on their order in
        // equipment_col. Column 9 is skipped because it holds the fire type, a text compared
        // above.
        for (int column = kStrength; column <= kMaxDamage; ++column) {
            if (column != kFireType) {
                EXPECT_EQ(realAt(*row, column), 0.0) << "Equipment_Data " << id << " column " << column;
            }
        }
        // A bought clone goes to the station's storage, which starts with 1000 free.
        EXPECT_LE(realAt(*row, kUnitSize), 1000.0) << "Equipment_Data " << id << ": unit size";
        EXPECT_GT(intAt(*row, kXarn), previousPrice)
            << "Equipment_Data " << id << ": a better clone must cost more";
        previousPrice = static_cast<int>(intAt(*row, kXarn));
    }
}

}  // namespace
