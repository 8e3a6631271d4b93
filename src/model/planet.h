// A planet of the universe: who holds it and who lives there, its EKS rating, size and population,
// whether the player owns or destroyed it, and what guards it: planetary defenses and shields,
// each filled from an Equipment_Data row. Its asteroid belts are in asteroid_belt.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/asteroid_belt.h"
#include "model/damage_effect.h"

// One planetary defense installation. Its "set" adjuster writes the maximum too, so a destroyed
// defense reads 0 of 0.
struct PlanetDefense {
    std::vector<DamageEffect> damageEffects;  // effects over time working on it
    int ID = 0;                               // Equipment_Data id
    float integrity = 0.0f;
    float maxIntegrity = 0.0f;
    int column12Value = 0;
    int minDamage = 0;  // of its attack
    int maxDamage = 0;
    std::string typeText;
    std::string name;
    int techLevel = 0;
    int rewardValue = 0;  // paid when it is destroyed
    std::string state;    // "Destroyed" once the planet battle destroyed it

    // Fills the defense from Equipment_Data row `id`. Returns false, leaving the defense exactly
    // as it was, when the table has no such row.
    bool loadFromEquipmentData(int id);
    // "add" and "sub" change the integrity; "set" writes both the integrity and its maximum.
    void adjustIntegrity(float amount, std::string_view mode);
    // Removes the effects at exactly 0 turns, keeping the order; returns how many are left.
    int removeExpiredDamageEffects();

    std::string getName() const { return name; }
    std::string getTypeText() const { return typeText; }
    std::string getState() const { return state; }
};

// One planetary shield generator.
struct PlanetShield {
    int ID = 0;  // Equipment_Data id
    std::string name;
    float strengthPoints = 0.0f;
    float maxStrength = 0.0f;
    float regenerationRate = 0.0f;
    int techLevel = 0;
    int downTurns = 0;             // turns a collapsed shield stays down
    bool collapsed = false;        // set by the planet battle
    bool collapsedNotice = false;  // set together with `collapsed`

    // Fills the shield from Equipment_Data row `id`, not collapsed. Returns false, leaving the
    // shield exactly as it was, when the table has no such row.
    bool loadFromEquipmentData(int id);
    void adjustStrengthPoints(float amount, std::string_view mode);

    std::string getName() const { return name; }
};

class Planet {
  public:
    Planet() = default;

    // An empty planet with this identity, not owned and not destroyed.
    void initIdentity(int ID, const std::string& Name, const std::string& Disposition,
                      const std::string& Affiliation, const std::string& Race);

    // Adds one installation: the defense when isDefense is set, otherwise the shield when isShield
    // is set. An id that Equipment_Data lacks adds nothing. True when one was added.
    bool addDefenseOrShield(bool isDefense, int defenseId, bool isShield, int shieldId);

    // The population scaled to "K", "M", "B" or "T" by its number of digits, written as "1.5 M";
    // fewer than 4 or more than 16 characters read "0" and a blank letter.
    std::string formatCurrentPop() const;
    std::string formatMaxPop() const;
    void adjustCurrentPop(std::int64_t amount, std::string_view mode);
    void adjustMaxPop(std::int64_t amount, std::string_view mode);

    // Rolls the nine plunder amounts (Xarn first, Nuclear Waste last) by the EKS band. An EKS
    // between the bands writes nothing, so callers start the amounts at 0.
    void rollPlunder(int& xarn, int& rubies, int& diamonds, int& draconic, int& lithium, int& platinum,
                     int& uranium, int& plutonium, int& nuclearWaste) const;
    // The same rolls as one amount per resource, in the order of the resource table (all 0
    // between the bands).
    std::array<int, 9> rollPlunder() const;

    // Rolls 0 to 10 belts, each with up to 3 to 15 asteroids, named after the planet.
    void generateAsteroidBelts();
    // A restored belt (restoring: no asteroids, no messages) or a new one filled at once, with its
    // announcement.
    void addAsteroidBelt(int maxCount, bool restoring, const std::string& BName, float BSize);

    std::string getName() const { return Name; }
    std::string getAffiliation() const { return Affiliation; }
    std::string getDisposition() const { return Disposition; }
    std::string getRace() const { return Race; }

    // --- What it holds ---
    std::vector<PlanetDefense> defenses;
    std::vector<PlanetShield> shields;
    std::vector<AsteroidBelt> belts;

    // --- Identity ---
    int ID = 0;
    std::string Name;
    std::string Disposition;
    std::string Affiliation;  // faction name
    std::string Race;

    // --- Figures ---
    float EKS = 0.0f;  // chooses the plunder band
    float Planet_Size = 0.0f;
    std::int64_t Current_Pop = 0;
    std::int64_t Max_Pop = 0;
    bool Player_Owned = false;
    bool Is_Destroyed = false;

    int danger = 0;     // the encounter roll's danger on the way to the planet
    int beltCount = 0;  // belts of the last generation
};

// Empties the static-data cache of the defense and shield loaders, as at start-up.
void resetDefenseState();
