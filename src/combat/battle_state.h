// The battle in progress: who takes part and in which order, the targets of both sides, the
// flags that end turns and the battle, the player's fire choices and the computer-controlled
// turns' rolls. It is the one `BattleState` record of the game. Between battles the roster is
// empty, `battleOver` false and `escortCount` 0; the opponent, the targets, the stored hull
// percentages and the ransom demand keep their last values.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/list_entries.h"
#include "model/planet.h"
#include "model/resources.h"

// The battle's kill counts run over the seven ship classes, "Frigate" to "Titan".
inline constexpr std::size_t kKillClassCount = 7;

// What the defeated enemies pay, summed until the payment: the nine resources (in the order of the
// resource table) and the combat experience.
struct RewardTotals {
    std::array<int, kResourceCount> resources{};
    int experience = 0;
};

// A participant of the battle: a commander's name (or a planetary defense's) and its initiative.
struct RosterEntry {
    std::string name;
    int initiative = 0;  // the ship's MInit
};

struct BattleState {
    // --- Participants, in turn order ---
    std::vector<RosterEntry> roster;
    int escortCount = 0;      // enemy ships besides the leader
    int wingmanCount = 0;     // the player's wingmen
    int enemyCountRoll = 0;   // the last d1000 of the enemy count
    int playerSideCount = 0;  // the counts the roster was built with
    int enemySideCount = 0;

    // --- Targets ---
    int currentTarget = 0;  // the player's: 0 the leader, n escort n; -1 after an escape
    int enemyTarget = 0;    // the enemy ships': 0 the player, n wingman n

    // --- Turns and the end of the battle ---
    bool battleOver = false;
    bool retreated = false;          // an escape or retreat succeeded, on either side
    bool turnDone = false;           // the player's turn of this round has ended
    bool playerHasAttacked = false;  // the wingmen act from then on
    bool escortsMayAct = false;      // the escorts act while set (from the player's first attack)
    int finishedEscorts = 0;         // counted after the last roster entry of a round
    int retreatRoll = 0;             // the last d100 of an escape or retreat
    std::string result;              // "Won", "Destroyed" or "Used Clone"

    // --- The player's fire choices ---
    int menuChoice = 0;                   // the last choice of the battle menu or a fire menu
    std::array<bool, 4> fireModeFlags{};  // all weapons, spread, weapon system, single weapon
    std::string singleWeaponType;         // the kind of the single weapon chosen

    // --- Computer-controlled turns ---
    int actionRoll = 0;              // the turn's d40 (a defense's d20, a wingman's d30)
    int fireModeRoll = 0;            // the d100 that picks the weapons, a demand's d90 or a defense's d80
    std::array<int, 3> moreRolls{};  // the rolls that follow in the branch taken
    double ownHullPercent = 0.0;     // the acting ship's hull, as last computed
    double targetHullPercent = 0.0;  // the player's hull, as the last enemy hail saw it
    std::array<int, kResourceCount> ransomDemand{};  // in the order of the resource table

    // --- Rewards (zeroed after every payment) ---
    RewardTotals rewardTotals;
    std::array<int, kKillClassCount> classKills{};  // "Frigate" ... "Titan"

    // --- Planet battle (`escortCount` counts the defenses still in it) ---
    int shieldCount = 0;                  // above 0 while a shield of the planet is up
    int shieldTarget = 0;                 // the shield the player attacks; -1 for none
    int wingmanShieldTarget = 0;          // the shield the wingmen attack; -1 for none
    int defenseTarget = 0;                // the defense the player attacks; -1 for none
    int wingmanDefenseTarget = 0;         // the defense the wingmen attack; -1 for none
    bool planetPopulatedAtStart = false;  // only a planet that had people to lose pays its plunder
};

// The game's one battle record, and its reset to the start-up state.
BattleState& battleState();
void resetBattleState();

// What every battle clears when it ends: the end and turn flags, the escort count and the roster.
void closeBattle();

// --- The roster ---
// Whether the ship is still in the fight: hull left and "In Battle".
bool inBattle(const Character& ship);
// How many of the wingmen the battle counts the player really has.
int wingmenInBattle(const Player& player);
// Appends the participant to the roster with its initiative, "In Battle".
void joinRoster(Character& participant);
// Appends the player and the battle's wingmen.
void joinPlayersSide(Player& player);
// From the highest initiative down; equal ones keep the order they joined in.
void sortRoster();
// Whether the player is out of the battle: no hull left, surrendered or captured.
bool playerIsOut(const Player& player);

// Whether a d100 escapes: 16 to 36 and 76 to 100 do (46 chances in 100).
bool escapeSucceeds(int d100);
// Rolls an escape into `retreatRoll`; success also sets `retreated`.
bool rollEscape();
// The player's retreat from a battle menu: the escape roll, which ends the battle when it
// succeeds; the turn is over either way.
void retreatFromBattle();

// The ship a target number names in a fleet: the lead ship for 0, follower n for n, nullptr for a
// number that names none.
template <class T>
T* fleetShipAt(T& lead, std::vector<T>& followers, int target) {
    return target == 0 ? &lead : entryNumbered(followers, target);
}
template <class T>
const T* fleetShipAt(const T& lead, const std::vector<T>& followers, int target) {
    return target == 0 ? &lead : entryNumbered(followers, target);
}

// The enemy ship a target number names (0 the leader, n escort n), or nullptr for a number that
// names none.
Enemy* enemyShipAt(Enemy& opponent, int target);
const Enemy* enemyShipAt(const Enemy& opponent, int target);
// The planet's shield or defense a target number names, or nullptr for -1 or a number past them.
PlanetShield* shieldAt(Planet& planet, int target);
PlanetDefense* defenseAt(Planet& planet, int target);
// How many of the escorts the battle counts the opponent really has.
int escortsInBattle(const Enemy& opponent);
