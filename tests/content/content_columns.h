// Column positions of the data file's tables. The game reads every column by position, so these
// numbers, not the column names, are what the content must match.
#pragma once

namespace ship_col {
inline constexpr int kName = 1, kDescription = 2, kClass = 3, kShield = 4, kArmor = 5, kHull = 6, kWHP = 7,
                     kLB = 8, kMT = 9, kRM = 10, kHWB = 11, kBH = 12, kMInit = 13, kSG2 = 14, kMCSpace = 15,
                     kTLevel = 16, kFirstPrice = 17, kLastPrice = 22;
inline constexpr int kXarn = 17, kRubies = 18, kDiamonds = 19, kDraconic = 20, kUranium = 21, kPlutonium = 22;
}  // namespace ship_col

namespace weapon_col {
inline constexpr int kName = 1, kDescription = 2, kMinDamage = 3, kMaxDamage = 4, kWeight = 5, kMinTarget = 6,
                     kMinOptimum = 7, kMaxOptimum = 8, kMaxTarget = 9, kTLevel = 10, kClass = 11,
                     kUnitSize = 12, kCycle = 13, kOrePerCycle = 14, kFirstPrice = 15, kLastPrice = 22,
                     kTypeCode = 23, kDamageType = 24;
inline constexpr int kXarn = 15, kRubies = 16, kDiamonds = 17, kDraconic = 18, kLithium = 19, kUranium = 20,
                     kPlutonium = 21, kNuclearWaste = 22;
}  // namespace weapon_col

namespace equipment_col {
inline constexpr int kName = 1, kDescription = 2, kUnused3 = 3, kUnused4 = 4, kTLevel = 5, kStrength = 6,
                     kMaxStrength = 7, kRegeneration = 8, kFireType = 9, kMinDamage = 10, kMaxDamage = 11,
                     kGrade = 12, kUnitSize = 13, kFirstPrice = 14, kLastPrice = 21, kUnused22 = 22,
                     kRewardValue = 23;
inline constexpr int kXarn = 14;
}  // namespace equipment_col

namespace resource_col {
inline constexpr int kName = 1, kDescription = 2, kUnitSize = 3, kUnused4 = 4, kUnused5 = 5, kBaseValue = 6,
                     kUnused7 = 7, kOreName = 8, kUnused9 = 9, kUnused10 = 10, kUnused11 = 11, kUnused12 = 12,
                     kCostPerItem = 13;
}  // namespace resource_col

namespace mission_col {
inline constexpr int kName = 1, kDescription = 2, kLevel = 3, kShipClassReq = 4, kItemReq = 5, kDuration = 6,
                     kDifficulty = 7, kSector = 8, kSystem = 9, kTargetName = 10, kTargetClass = 11,
                     kBounty = 12, kXarnReward = 13, kRubyReward = 14, kFirstDelivery = 14,
                     kLastDelivery = 20, kNuclearWasteReward = 21, kExperienceReward = 22, kItemReward = 23,
                     kType = 24;
}  // namespace mission_col

// The one text of Msg_Data, Rank_Data, Race_Data, Dispo_Data, Name_DB and Planet_Names.
inline constexpr int kTextColumn = 1;
