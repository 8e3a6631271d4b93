// Resource_Data: the resources and the ores asteroids are made of, read under the keys
// "Resource" and "Ore".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"

namespace {

using namespace resource_col;

// The belt filler ends only when a belt holds its asteroid count, so no asteroid may outgrow the
// smallest belt's share of room: these are the largest base values each size band allows.
struct OreBand {
    int first;
    int last;
    double largestBaseValue;
};

const std::vector<OreBand> kOreBands = {{31, 33, 4889.0}, {34, 36, 7345.0}, {37, 39, 11933.0}};

TEST(ResourceRows, EveryRowHasTextsAUnitSizeAndACost) {
    for (const auto& [id, row] : readTable("Resource_Data")) {
        EXPECT_FALSE(textAt(row, kName).empty()) << "Resource_Data " << id << ": empty name";
        EXPECT_FALSE(textAt(row, kDescription).empty()) << "Resource_Data " << id << ": empty description";
        EXPECT_GT(realAt(row, kUnitSize), 0.0) << "Resource_Data " << id << ": unit size";
        // A sale pays a quarter of the cost, truncated; below 4 a unit sells for nothing.
        EXPECT_GE(intAt(row, kCostPerItem), 4) << "Resource_Data " << id << ": cost per item";
        for (int column : {kUnused5, kUnused9, kUnused10, kUnused11}) {
            EXPECT_EQ(intAt(row, column), 0) << "Resource_Data " << id << " column " << column;
        }
        EXPECT_EQ(realAt(row, kUnused12), 0.0) << "Resource_Data " << id;
    }
}

TEST(ResourceRows, OresOfEverySizeBandExistAndKeepBeltFillingFinite) {
    std::map<int, StoredRow> rows = readTable("Resource_Data");
    for (const OreBand& band : kOreBands) {
        for (int id = band.first; id <= band.last; ++id) {
            auto found = rows.find(id);
            ASSERT_NE(found, rows.end()) << "Resource_Data " << id << ": an asteroid can draw this ore";
            const StoredRow& row = found->second;
            EXPECT_FALSE(textAt(row, kOreName).empty()) << "Resource_Data " << id << ": empty ore name";
            EXPECT_GT(realAt(row, kBaseValue), 0.0) << "Resource_Data " << id << ": base value";
            EXPECT_LE(realAt(row, kBaseValue), band.largestBaseValue)
                << "Resource_Data " << id << ": asteroids could outgrow their belt";
            // A handful of cycles per asteroid: tens of units, not thousands.
            EXPECT_LE(realAt(row, kBaseValue) / realAt(row, kUnitSize), 50.0)
                << "Resource_Data " << id << ": asteroids would last hundreds of cycles";
        }
    }
}

TEST(ResourceRows, TheNineResourcesComeInScreenOrder) {
    const std::vector<std::string> names = {"Xarn",     "Rubies",  "Diamonds",  "Draconic",     "Lithium",
                                            "Platinum", "Uranium", "Plutonium", "Nuclear Waste"};
    std::map<int, StoredRow> rows = readTable("Resource_Data");
    for (int id = 1; id <= 9; ++id) {
        ASSERT_TRUE(rows.count(id)) << "Resource_Data " << id;
        EXPECT_EQ(textAt(rows.at(id), kName), names[id - 1]) << "Resource_Data " << id;
    }
}

}  // namespace
