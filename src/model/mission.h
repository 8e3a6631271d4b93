// A mission taken from the mission catalogue, with how far the player has got with it. The
// player's active and completed missions are lists of these; the save keeps the same fields.
#pragma once

#include <string>

class Mission {
  public:
    Mission() = default;

    // Fills the mission from catalogue row `missionId` and marks it "In Progress". Returns false,
    // leaving the mission exactly as it was, when the catalogue has no such row.
    bool loadFromMissionData(int missionId);

    // --- Getters ---
    std::string getName() const { return Name; }
    std::string getDescription() const { return Description; }
    std::string getType() const { return Type; }
    int getCBELvlReq() const { return CBE_Lvl_Req; }
    std::string getShipClassReq() const { return Ship_Class_Req; }
    std::string getItemReq() const { return Item_Req; }
    int getDuration() const { return Duration; }
    std::string getDifficulty() const { return Difficulty; }
    std::string getLocaleSector() const { return Locale_Sector; }
    std::string getLocaleSystem() const { return Locale_System; }
    std::string getTargetName() const { return Target_Name; }
    std::string getTargetShipClass() const { return Target_Ship_Class; }
    int getBounty() const { return Bounty; }
    int getXarnReward() const { return Xarn_Reward; }
    int getRubyReward() const { return Ruby_Reward; }
    int getDiamondReward() const { return Diamond_Reward; }
    int getDraconicReward() const { return Draconic_Reward; }
    int getLithiumReward() const { return Lithium_Reward; }
    int getPlatinumReward() const { return Platinum_Reward; }
    int getUraniumReward() const { return Uranium_Reward; }
    int getPlutoniumReward() const { return Plutonium_Reward; }
    int getNuclearWasteReward() const { return Nuclear_Waste_Reward; }
    std::string getItemReward() const { return Item_Reward; }

    // "In Progress", "Partially Completed", "Completed", "Closed" or "Failed" for states 0 to 4;
    // "Unknown" for anything else.
    std::string getStateName() const;

    // --- Catalogue fields ---
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Type;  // "Mining", "Transport", "Stock", "Survey", "Bounty", "Main" or "EA"
    int CBE_Lvl_Req = 0;
    std::string Ship_Class_Req;
    std::string Item_Req;  // "No Information" where the catalogue says "Null"
    int Duration = 0;
    std::string Difficulty;
    std::string Locale_Sector;
    std::string Locale_System;
    std::string Target_Name;
    std::string Target_Ship_Class;
    int Bounty = 0;

    // --- Rewards ---
    int Xarn_Reward = 0;
    int Ruby_Reward = 0;
    int Diamond_Reward = 0;
    int Draconic_Reward = 0;
    int Lithium_Reward = 0;
    int Platinum_Reward = 0;
    int Uranium_Reward = 0;
    int Plutonium_Reward = 0;
    int Nuclear_Waste_Reward = 0;
    int CEXP_Reward = 0;
    std::string Item_Reward;  // "No Reward", a ship or weapon name, or the reward's id digits

    // --- Progress ---
    int Mission_State = 0;  // 0 In Progress, 1 Partially Completed, 2 Completed, 3 Closed, 4 Failed
};

// Empties the mission module's static-data cache, as at start-up.
void resetMissionState();
