/*
 * Keeps the commander's numbers and the player's missions, relations and combat level up to date.
 * The plain adjusters hand one field and a mode word to applyAdjustment, while adjustCEXP also
 * moves the level and its threshold through experienceForLevel. Missions are looked up in the
 * file-wide characterData, the same cache that characterGameData hands to other modules, and move
 * from the active to the completed list. A relation is rolled the first time its affinity is asked
 * for and remembered after that.
 */
#include "model/character.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "data/message_catalogue.h"
#include "model/adjust.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

GameData characterData;

}  // namespace

GameData& characterGameData() {
    return characterData;
}

// References obtained from characterGameData stay valid, because the same object is assigned over;
// the rows read through them are gone.
void resetCharacterState() {
    characterData = GameData();
}

int experienceForLevel(int level) {
    const double x = level;
    // Kept in exactly this order: the rounding of each step decides the values (4599, 9199, ...).
    const double experience = ((x * 1250) * 1000000 * x) / (((x * 1250) * 1000 * 0.5) / 2.3);
    // Level 0 divides 0 by 0, which gives NaN, and converting NaN to int is undefined.
    if (std::isnan(experience)) {
        return 0;
    }
    // The limits are tested before the cast because an out-of-range double has no defined int
    // value. At about 4600 per level, levels from 466845 up end here.
    if (experience >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (experience <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(experience);
}

// --- Character ---

void Character::subtractSPoints(float amount) {
    adjustSPoints(amount, "sub");
}

void Character::subtractAPoints(float amount) {
    adjustAPoints(amount, "sub");
}

void Character::subtractHPoints(float amount) {
    adjustHPoints(amount, "sub");
}

// Changes `level` alone; the combat level and its threshold move only through adjustCEXP.
void Character::adjustLevel(int amount, std::string_view mode) {
    applyAdjustment(level, amount, mode);
}

// --- Player ---

Player::Player() {
    Rank = "Private";
    Affiliated = "Earth Alliance";
}

void Player::adjustXarn(int amount, std::string_view mode) {
    applyAdjustment(Xarn, amount, mode);
}
void Player::adjustRubies(int amount, std::string_view mode) {
    applyAdjustment(Rubies, amount, mode);
}
void Player::adjustDiamonds(int amount, std::string_view mode) {
    applyAdjustment(Diamonds, amount, mode);
}
void Player::adjustDraconic(int amount, std::string_view mode) {
    applyAdjustment(Draconic, amount, mode);
}
void Player::adjustLithium(int amount, std::string_view mode) {
    applyAdjustment(Lithium, amount, mode);
}
void Player::adjustPlatinum(int amount, std::string_view mode) {
    applyAdjustment(Platinum, amount, mode);
}
void Player::adjustUranium(int amount, std::string_view mode) {
    applyAdjustment(Uranium, amount, mode);
}
void Player::adjustPlutonium(int amount, std::string_view mode) {
    applyAdjustment(Plutonium, amount, mode);
}
void Player::adjustNuclearWaste(int amount, std::string_view mode) {
    applyAdjustment(Nuclear_Waste, amount, mode);
}
void Player::adjustPlanetsDestroyed(int amount, std::string_view mode) {
    applyAdjustment(Planets_Destroyed, amount, mode);
}
// The kill counters award nothing by themselves; experience has to be added through adjustCEXP.
void Player::adjustFKills(int amount, std::string_view mode) {
    applyAdjustment(FKills, amount, mode);
}
void Player::adjustDKills(int amount, std::string_view mode) {
    applyAdjustment(DKills, amount, mode);
}
void Player::adjustCKills(int amount, std::string_view mode) {
    applyAdjustment(CKills, amount, mode);
}
void Player::adjustBCKills(int amount, std::string_view mode) {
    applyAdjustment(BCKills, amount, mode);
}
void Player::adjustBKills(int amount, std::string_view mode) {
    applyAdjustment(BKills, amount, mode);
}
void Player::adjustMKills(int amount, std::string_view mode) {
    applyAdjustment(MKills, amount, mode);
}
void Player::adjustTKills(int amount, std::string_view mode) {
    applyAdjustment(TKills, amount, mode);
}

void Player::adjustCEXP(int amount, std::string_view mode) {
    applyAdjustment(CEXP, amount, mode);
    // A new player has level 0 and threshold 0, so even adding 0 gives level 1 and threshold 4599.
    // At level 1, going from 4000 to 10000 gives level 2 and threshold 9199; level 3 waits for the
    // next call.
    if (CEXP >= CEXPTNL) {
        CEXPLvl = sumWithinLimits(CEXPLvl, 1);
        CEXPTNL = experienceForLevel(CEXPLvl);
    }
}

void Player::acceptMission(int missionId) {
    // No catalogue id is negative, and the data layer would answer one with its previous query.
    if (missionId < 0) {
        return;
    }
    characterData.queryTable(missionId, "Mission_Data", kSelectFromMode);
    if (!characterData.foundRow()) {
        return;
    }
    const std::string name = characterData.getMissionName();
    // Duplicates are matched by name among active missions only, so a completed mission can be
    // taken on again.
    for (const Mission& active : activeMissions) {
        if (active.Name == name) {
            printMessage(21);
            return;
        }
    }
    Mission mission;
    if (mission.loadFromMissionData(missionId)) {
        activeMissions.push_back(std::move(mission));
    }
}

void Player::completeMission(int index) {
    if (index < 0 || index >= static_cast<int>(activeMissions.size())) {
        return;
    }
    const auto handedIn = activeMissions.begin() + index;
    // The state is set before the copy so that the completed entry carries it, and the copy
    // precedes the erase, which invalidates `handedIn`. Later missions move down one index.
    handedIn->Mission_State = 2;
    completedMissions.push_back(*handedIn);
    activeMissions.erase(handedIn);
}

// The pointer leads into `relations`, so adding a relation may leave it dangling; use it before
// that.
const Relation* Player::findRelation(const std::string& factionName) const {
    for (const Relation& relation : relations) {
        if (relation.Relation_Name == factionName) {
            return &relation;
        }
    }
    return nullptr;
}

int Player::getRelationAffinity(const std::string& factionName) {
    if (const Relation* relation = findRelation(factionName)) {
        return relation->Relation_Affinity;
    }
    const int roll = platform::rand();
    // For a non-negative roll the remainder is 0 to 40, shifted to -20 to 20: a roll of 45 leaves
    // 4 and gives -16.
    const int affinity = roll % 41 - 20;
    relations.emplace_back(factionName, affinity);
    return affinity;
}
