// A ship together with its commander, and the two kinds of commander the game knows: the `Player`
// (missions, relations, wingmen, kill record, combat experience and level) and the battle
// opponent, an `Enemy` with its escorts and loot. The ship part keeps the ship's own name
// (`Ship::getName`); `Character::getName` is the commander's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/mission.h"
#include "model/relation.h"
#include "model/ship.h"

class GameData;

class Character : public Ship {
  public:
    std::string getName() const { return Name; }
    void setName(const std::string& name) { Name = name; }
    std::string getRank() const { return Rank; }
    void setRank(const std::string& rank) { Rank = rank; }
    std::string getBattleStatus() const { return battleStatus; }
    void setBattleStatus(const std::string& status) { battleStatus = status; }

    // Damage taken in battle: "sub" on the ship's shield, armor or hull.
    void subtractSPoints(float amount);
    void subtractAPoints(float amount);
    void subtractHPoints(float amount);

    void adjustLevel(int amount, std::string_view mode);

    // --- The commander ---
    std::string Name;  // the commander's name; the ship's own is `shipName`
    std::string race;
    std::string Rank;          // "Private" ... "Admiral"
    std::string Affiliated;    // faction name
    std::string battleStatus;  // "In Battle", "Retreated", "Surrendered", "Destroyed", "Captured", ...
    int level = 0;             // a level word of its own; the game's rules read `Player::CEXPLvl`

    // --- Resources (the screens, save and prices list Platinum before Uranium) ---
    int Xarn = 0;
    int Rubies = 0;
    int Diamonds = 0;
    int Draconic = 0;
    int Lithium = 0;
    int Uranium = 0;
    int Plutonium = 0;
    int Platinum = 0;
    int Nuclear_Waste = 0;

    // --- The clone the death check found ---
    int cloneStationIndex = 0;
    int cloneStorageIndex = 0;
    int cloneGrade = 0;
};

class Player : public Character {
  public:
    Player();

    std::string getAffiliation() const { return Affiliated; }
    std::string getRevivalStationName() const { return revivalStationName; }

    // --- Resource and counter adjusters ("add", "sub" or "set"; nothing keeps them above 0) ---
    void adjustXarn(int amount, std::string_view mode);
    void adjustRubies(int amount, std::string_view mode);
    void adjustDiamonds(int amount, std::string_view mode);
    void adjustDraconic(int amount, std::string_view mode);
    void adjustLithium(int amount, std::string_view mode);
    void adjustPlatinum(int amount, std::string_view mode);
    void adjustUranium(int amount, std::string_view mode);
    void adjustPlutonium(int amount, std::string_view mode);
    void adjustNuclearWaste(int amount, std::string_view mode);
    void adjustPlanetsDestroyed(int amount, std::string_view mode);
    void adjustFKills(int amount, std::string_view mode);
    void adjustDKills(int amount, std::string_view mode);
    void adjustCKills(int amount, std::string_view mode);
    void adjustBCKills(int amount, std::string_view mode);
    void adjustBKills(int amount, std::string_view mode);
    void adjustMKills(int amount, std::string_view mode);
    void adjustTKills(int amount, std::string_view mode);

    // Changes the experience, then gains one level (never more per call) when the experience has
    // reached the experience to the next level. Any mode, even an unknown one, runs the check.
    void adjustCEXP(int amount, std::string_view mode);

    // --- Missions ---
    // Takes catalogue mission `missionId` into the active missions, unless one of the same name is
    // already active (message 21 is printed then) or the catalogue has no such mission.
    void acceptMission(int missionId);
    // Hands in active mission `index` (state Completed) into the completed missions. An index
    // outside the active missions does nothing.
    void completeMission(int index);
    void addLoadedMission(const Mission& mission) { activeMissions.push_back(mission); }
    void addLoadedCompletedMission(const Mission& mission) { completedMissions.push_back(mission); }

    // --- Relations ---
    // The first relation with the faction, or nullptr while the player has not met it.
    const Relation* findRelation(const std::string& factionName) const;
    // The affinity towards the faction; a faction met for the first time gets a random affinity
    // from -20 to 20, kept from then on.
    int getRelationAffinity(const std::string& factionName);
    // Appends without looking for an existing relation; lookups take the first of equal names.
    void addRelation(const std::string& factionName, int affinity) {
        relations.emplace_back(factionName, affinity);
    }
    void addLoadedRelation(const std::string& factionName, int affinity) {
        relations.emplace_back(factionName, affinity);
    }

    // --- Wingmen ---
    int countWingmen() const { return static_cast<int>(wingmen.size()); }
    // Appends a new wingman for the save loader to fill.
    void addWingman() { wingmen.emplace_back(); }

    std::vector<Mission> activeMissions;
    std::vector<Mission> completedMissions;
    std::vector<Relation> relations;
    std::vector<Player> wingmen;  // each a whole record of its own, without missions or wingmen

    // --- Kill record ---
    int Planets_Destroyed = 0;
    int FKills = 0;   // frigates
    int DKills = 0;   // destroyers
    int CKills = 0;   // cruisers
    int BCKills = 0;  // battle cruisers
    int BKills = 0;   // battleships
    int MKills = 0;   // motherships
    int TKills = 0;   // titans

    // --- Combat experience ---
    int CEXPLvl = 0;  // the combat level the game's rules read
    int CEXP = 0;
    int CEXPTNL = 0;  // the experience at which the next level is reached

    int bountyCounter = 0;
    std::string revivalStationName;  // the name of the station a clone revival wakes the player at

    // --- New-game picks ---
    int chosenStartingShip = 0;  // Ship_Data id
    int chosenWeaponId = 0;      // Weapon_Data id of the last weapon picked
};

class Enemy : public Character {
  public:
    // --- Defined with the combat code: enemy generation ---
    // Fills this enemy for a battle: race and rank title from Race_Data and Rank_Data, the hull of
    // Ship_Data row `shipId` (whose prices its loot is drawn from), a random commander's name, and
    // nothing of its own to pay yet (no resources, no experience).
    void setUpForBattle(int rankId, int raceId, int shipId);

    // --- Defined with the combat code: battle rewards ---
    // Fills the loot of a defeated enemy: the six prices of Ship_Data row `lootShipId` (the first
    // row of the table for 0) as its Xarn, Rubies, Diamonds, Draconic, Uranium and Plutonium, the
    // candidates of its class, and by a d150 in `lootRoll` which of Lithium, Nuclear Waste and
    // Platinum it carries; its experience reward is always its class's candidate.
    void rollCargoByClass();
    // The part of one loot amount the player gets, by a d100 in `lootRoll`: all of it (1 to 40),
    // 15 % (41 to 75) or 25 % (76 to 100), rounded down.
    int rollXarnLoot();
    int rollRubiesLoot();
    int rollDiamondsLoot();
    int rollDraconicLoot();
    int rollLithiumLoot();
    int rollPlatinumLoot();
    int rollUraniumLoot();
    int rollPlutoniumLoot();
    int rollNuclearWasteLoot();
    int rollExpLoot();

    std::vector<Enemy> escorts;  // filled on the battle's leader only
    int expReward = 0;           // combat experience the player earns for it
    int lootRoll = 0;
    int lootShipId = 0;  // the Ship_Data row whose prices the loot is drawn from

    // --- Loot candidates by ship class ---
    int lootPlatinum = 0;
    int lootLithium = 0;
    int lootNuclearWaste = 0;
    int lootExperience = 0;
};

// The experience at which `level` is reached: 4599 for level 1, 9199 for level 2, ... (close to
// 4600 per level, but not equal). Levels whose formula has no value (0) give 0.
int experienceForLevel(int level);

// The characters module's own static-data cache (also used by enemy generation and the battle
// rewards).
GameData& characterGameData();
// Empties that cache, as at start-up.
void resetCharacterState();
