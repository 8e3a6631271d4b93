// Mission_Data: the mission catalogue the offices list by counting its rows, and mission 3, the
// first mission of every new commander.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "content/content_columns.h"
#include "content/content_db.h"
#include "content/table_suite.h"

namespace {

using namespace mission_col;

// Starting resources in delivery order: Rubies, Diamonds, Draconic, Lithium, Platinum, Uranium,
// Plutonium.
const std::vector<int> kStartingDeliverables = {120, 100, 200, 160, 0, 40, 25};

class MissionRows : public TableSuite<MissionRows> {
  public:
    static constexpr const char* kTable = "Mission_Data";
};

// "Null" is stored as ordinary text and stands in for a class. "Any" is not accepted here, unlike
// in the ship class requirement.
bool isShipClassOrNull(const std::string& text) {
    return text == "Null" || contains(kShipClasses, text);
}

// "0", or "S" or "W" followed by digits only.
bool isRewardCode(const std::string& code) {
    // "0", "S12" and "W3" pass; "S", "s12", "S1a" and an empty text do not. The reward test relies
    // on this check before it turns the digits into a number.
    if (code == "0") {
        return true;
    }
    // The length is tested first, so code[0] is read only when there is a prefix with at least one
    // character after it.
    if (code.size() < 2 || (code[0] != 'S' && code[0] != 'W')) {
        return false;
    }
    for (std::size_t i = 1; i < code.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(code[i]))) {
            return false;
        }
    }
    return true;
}

TEST_F(MissionRows, IdsRunFromOneWithoutAGapAndIncludeTheFirstMission) {
    // The offices count the rows and query ids 1 to that count.
    int expected = 1;
    // The map hands out ids in ascending order. Setting expected from the id found, instead of
    // counting up, reports each gap once: with 1, 2, 4, 5 only 4 fails, and 5 is then expected and
    // found.
    for (const auto& [id, row] : rows()) {
        EXPECT_EQ(id, expected) << "Mission_Data: ids must run 1..N without a gap";
        expected = id + 1;
    }
    // Together with the gapless ids from 1, three rows are enough to prove that id 3 exists.
    EXPECT_GE(rows().size(), 3u) << "Mission_Data: a new game loads mission 3";
}

TEST_F(MissionRows, NamesAreFilledAndDistinct) {
    std::set<std::string> names;
    for (const auto& [id, row] : rows()) {
        EXPECT_FALSE(textAt(row, kName).empty()) << "Mission_Data " << id << ": empty name";
        EXPECT_FALSE(textAt(row, kDescription).empty()) << "Mission_Data " << id << ": empty description";
        // A mission is refused while one of the same name is active.
        EXPECT_TRUE(names.insert(textAt(row, kName)).second) << "Mission_Data " << id << ": name used twice";
    }
}

TEST_F(MissionRows, RequirementsAndLocationsHoldKnownTexts) {
    // Weapon and equipment names go into one set, since a requirement may name a row of either
    // table. The query selects a single column, hence index 0.
    std::set<std::string> items;
    for (const char* table : {"Weapon_Data", "Equipment_Data"}) {
        for (const StoredRow& row : queryContent(std::string("SELECT Name FROM ") + table)) {
            items.insert(textAt(row, 0));
        }
    }
    for (const auto& [id, row] : rows()) {
        EXPECT_GE(intAt(row, kLevel), 0) << "Mission_Data " << id << ": level requirement";
        const std::string& shipClass = textAt(row, kShipClassReq);
        // "Any" takes the place of a class here, while the target class further down uses "Null".
        // The two words are not interchangeable between these columns.
        EXPECT_TRUE(shipClass == "Any" || contains(kShipClasses, shipClass))
            << "Mission_Data " << id << ": ship class requirement \"" << shipClass << "\"";
        const std::string& item = textAt(row, kItemReq);
        EXPECT_TRUE(item == "Null" || items.count(item))
            << "Mission_Data " << id << ": required item \"" << item << "\" is no weapon or equipment";
        EXPECT_GE(intAt(row, kDuration), 0) << "Mission_Data " << id << ": duration";
        EXPECT_FALSE(textAt(row, kDifficulty).empty()) << "Mission_Data " << id << ": difficulty";
        // Only the information columns show "Null" as "No Information"; the difficulty is shown as it is.
        EXPECT_NE(textAt(row, kDifficulty), "Null") << "Mission_Data " << id << ": difficulty";
        // "Null" passes in these columns, only an empty text fails.
        for (int column : {kSector, kSystem, kTargetName}) {
            EXPECT_FALSE(textAt(row, column).empty()) << "Mission_Data " << id << " column " << column;
        }
        EXPECT_TRUE(isShipClassOrNull(textAt(row, kTargetClass)))
            << "Mission_Data " << id << ": target ship class \"" << textAt(row, kTargetClass) << "\"";
    }
}

TEST_F(MissionRows, RewardsAreNeverNegativeAndItemRewardsNameExistingRows) {
    std::set<int> ships = idsOf("Ship_Data");
    std::set<int> weapons = idsOf("Weapon_Data");
    for (const auto& [id, row] : rows()) {
        // Walks the columns by number, so it covers whatever lies between kBounty and
        // kExperienceReward. Moving a reward column out of that span would drop it from the check.
        for (int column = kBounty; column <= kExperienceReward; ++column) {
            EXPECT_GE(intAt(row, column), 0) << "Mission_Data " << id << " reward column " << column;
        }
        const std::string& code = textAt(row, kItemReward);
        // Stops the whole test at the first malformed code, because std::stoi below would throw on
        // text without leading digits. Later rows are then not examined until that code is
        // corrected.
        ASSERT_TRUE(isRewardCode(code)) << "Mission_Data " << id << ": item reward \"" << code << "\"";
        if (code != "0") {
            // "S12" gives 12, which is looked up among the ships; "W12" gives the same number but
            // is looked up among the weapons. "0" names no item and is skipped.
            int rewardId = std::stoi(code.substr(1));
            const std::set<int>& table = code[0] == 'S' ? ships : weapons;
            EXPECT_TRUE(table.count(rewardId))
                << "Mission_Data " << id << ": item reward " << code << " names no row";
        }
        EXPECT_TRUE(contains(kMissionTypes, textAt(row, kType)))
            << "Mission_Data " << id << ": type \"" << textAt(row, kType) << "\"";
        if (textAt(row, kType) == "Mining") {
            EXPECT_EQ(intAt(row, kXarnReward), 0)
                << "Mission_Data " << id << ": a delivery's payout is computed";
        }
    }
}

TEST_F(MissionRows, BothOfficesOfferANewCommanderSomething) {
    // Each flag stays true once any row sets it, so the offers may sit anywhere in the table. A
    // "Mining" mission counts for neither flag.
    bool bounty = false;
    bool field = false;
    for (const auto& [id, row] : rows()) {
        // Level requirements of 0 and 1 both count as open to a new commander.
        if (intAt(row, kLevel) <= 1) {
            bounty = bounty || textAt(row, kType) == "Bounty";
            field = field || textAt(row, kType) == "Main" || textAt(row, kType) == "EA";
        }
    }
    EXPECT_TRUE(bounty) << "Mission_Data: no \"Bounty\" mission at level 1";
    EXPECT_TRUE(field) << "Mission_Data: no \"Main\" or \"EA\" mission at level 1";
}

TEST_F(MissionRows, TheFirstMissionCanBeCompletedByANewCommander) {
    // Guards the at(3) below, which would throw if the row were missing.
    ASSERT_TRUE(rows().count(3)) << "Mission_Data 3: every new game loads it";
    const StoredRow& row = rows().at(3);
    EXPECT_LE(intAt(row, kLevel), 1) << "Mission_Data 3: level requirement";
    // Only a delivery asks for goods, so a first mission of another type is held to the level
    // limit alone.
    if (textAt(row, kType) == "Mining") {
        for (int column = kFirstDelivery; column <= kLastDelivery; ++column) {
            // The distance from kFirstDelivery picks the starting amount: the first column is
            // compared with 120, the third with 200. The fifth allows 0, so any demand there
            // fails. The delivery columns must keep the order of kStartingDeliverables and not
            // outnumber its seven entries.
            EXPECT_LE(intAt(row, column), kStartingDeliverables[column - kFirstDelivery])
                << "Mission_Data 3 column " << column << ": more than a new commander holds";
        }
    }
}

}  // namespace
