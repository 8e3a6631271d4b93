#include "model/mission.h"

#include "data/game_data.h"

#include <array>

namespace {

GameData missionData;

constexpr std::array<const char*, 5> kStateNames = {"In Progress", "Partially Completed", "Completed",
                                                    "Closed", "Failed"};

}  // namespace

void resetMissionState() {
    missionData = GameData();
}

bool Mission::loadFromMissionData(int missionId) {
    // No catalogue id is negative, and the data layer would answer one with its previous query.
    if (missionId < 0) {
        return false;
    }
    missionData.queryTable(missionId, "Mission_Data", kSelectFromMode);
    if (!missionData.foundRow()) {
        return false;
    }
    // The catalogue list always keeps an empty row behind the one read; the first is the row.
    const MissionDataRow& row = missionData.missionDataRows.front();

    ID = missionId;
    Name = missionData.getMissionName();
    Description = missionData.getMissionDescription();
    Type = missionData.getMissionType();
    CBE_Lvl_Req = row.CBE_Lvl_Req;
    Ship_Class_Req = missionData.getMissionShipClassReq();
    Item_Req = missionData.getMissionItemReq();
    Duration = row.Duration;
    Difficulty = missionData.getMissionDifficulty();
    Locale_Sector = missionData.getMissionLocaleSector();
    Locale_System = missionData.getMissionLocaleSystem();
    Target_Name = missionData.getMissionTargetName();
    Target_Ship_Class = missionData.getMissionTargetShipClass();
    Bounty = missionData.getMissionBounty();
    Xarn_Reward = row.Xarn_Reward;
    Ruby_Reward = missionData.getMissionRubyReward();
    Diamond_Reward = missionData.getMissionDiamondReward();
    Draconic_Reward = missionData.getMissionDraconicReward();
    Lithium_Reward = missionData.getMissionLithiumReward();
    Platinum_Reward = missionData.getMissionPlatinumReward();
    Uranium_Reward = missionData.getMissionUraniumReward();
    Plutonium_Reward = missionData.getMissionPlutoniumReward();
    Nuclear_Waste_Reward = row.Nuclear_Waste_Reward;
    CEXP_Reward = row.CEXP_Reward;
    // A ship or weapon reward runs a query of its own on this cache, so it is read last.
    Item_Reward = missionData.getMissionItemRewardName();

    Mission_State = 0;
    return true;
}

std::string Mission::getStateName() const {
    if (Mission_State < 0 || Mission_State >= static_cast<int>(kStateNames.size())) {
        return "Unknown";
    }
    return kStateNames[Mission_State];
}
