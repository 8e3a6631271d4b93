#include "model/planet.h"

#include <algorithm>
#include <array>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>

#include "data/message_catalogue.h"
#include "model/adjust.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

GameData defenseData;

constexpr std::array<const char*, 10> kRomanNumerals = {"I",  "II",  "III",  "IV", "V",
                                                        "VI", "VII", "VIII", "IX", "X"};

// The population text: the value scaled by its number of characters (a minus sign counts),
// written as a plain stream writes a float (six significant digits), a blank and the letter.
std::string formatPopulation(std::int64_t population) {
    const std::size_t digits = std::to_string(population).size();
    float factor = 0.0f;
    const char* letter = " ";
    if (digits >= 4 && digits <= 6) {
        factor = 0.001f;
        letter = "K";
    } else if (digits >= 7 && digits <= 9) {
        factor = 0.000001f;
        letter = "M";
    } else if (digits >= 10 && digits <= 12) {
        factor = 0.000000001f;
        letter = "B";
    } else if (digits >= 13 && digits <= 16) {
        factor = 0.000000000001f;
        letter = "T";
    }
    // Outside the four scales the value is a plain 0 (never the -0 of a negative times 0).
    const float value = factor == 0.0f ? 0.0f : static_cast<float>(population) * factor;

    // A fresh stream, so the fixed two-decimal format the screens set on the console never applies.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value << ' ' << letter;
    return text.str();
}

// The plunder bands by EKS rating: an amount is (rand() % rollSpread + rollBase) x scale, cut to a
// whole number. The bands end at the float nearest to x.999, so an EKS just below the next whole
// number falls between two bands and plunders nothing.
struct PlunderBand {
    float lowestEks;
    float highestEks;
    int rollSpread;
    int rollBase;
    double scale;
};

constexpr std::array<PlunderBand, 6> kPlunderBands = {{
    {0.0f, 0.999f, 4491, 10, 0.98},
    {1.0f, 1.999f, 6541, 50, 0.92},
    {2.0f, 2.999f, 7735, 86, 0.85},
    {3.0f, 3.999f, 8841, 110, 0.80},
    {4.0f, 4.999f, 9650, 136, 0.74},
    {5.0f, std::numeric_limits<float>::infinity(), 14401, 180, 0.68},
}};

// Reads Equipment_Data row `id` into the defense module's cache; false when there is none. No id
// is below 1: the data layer would answer a negative one with its previous query, and 0 with the
// whole table.
bool queryEquipment(int id) {
    if (id < 1) {
        return false;
    }
    defenseData.queryTable(id, "Equipment_Data", kSelectFromMode);
    return defenseData.foundRow() && !defenseData.equipmentDataRows.empty();
}

}  // namespace

void resetDefenseState() {
    defenseData = GameData();
}

// --- PlanetDefense ---

bool PlanetDefense::loadFromEquipmentData(int id) {
    if (!queryEquipment(id)) {
        return false;
    }
    const EquipmentDataRow& row = defenseData.equipmentDataRows.front();
    name = row.name;
    typeText = row.typeText;
    techLevel = row.techLevel;
    integrity = row.integrity;
    maxIntegrity = row.maxIntegrity;
    minDamage = static_cast<int>(row.minDamage);
    maxDamage = static_cast<int>(row.maxDamage);
    column12Value = row.column12Value;
    rewardValue = row.rewardValue;
    ID = id;
    return true;
}

void PlanetDefense::adjustIntegrity(float amount, std::string_view mode) {
    if (applyAdjustment(integrity, amount, mode) && mode == "set") {
        maxIntegrity = amount;
    }
}

int PlanetDefense::removeExpiredDamageEffects() {
    return removeExpiredEffects(damageEffects);
}

// --- PlanetShield ---

bool PlanetShield::loadFromEquipmentData(int id) {
    if (!queryEquipment(id)) {
        return false;
    }
    const EquipmentDataRow& row = defenseData.equipmentDataRows.front();
    strengthPoints = row.integrity;
    maxStrength = row.maxIntegrity;
    regenerationRate = row.regenerationRate;
    name = row.name;
    techLevel = row.techLevel;
    ID = id;
    collapsed = false;
    return true;
}

void PlanetShield::adjustStrengthPoints(float amount, std::string_view mode) {
    applyAdjustment(strengthPoints, amount, mode);
}

// --- Planet ---

void Planet::initIdentity(int id, const std::string& name, const std::string& disposition,
                          const std::string& affiliation, const std::string& race) {
    *this = Planet();
    ID = id;
    Name = name;
    Disposition = disposition;
    Affiliation = affiliation;
    Race = race;
    Is_Destroyed = false;
}

bool Planet::addDefenseOrShield(bool isDefense, int defenseId, bool isShield, int shieldId) {
    if (isDefense) {
        PlanetDefense defense;
        if (defense.loadFromEquipmentData(defenseId)) {
            defenses.push_back(std::move(defense));
            return true;
        }
    } else if (isShield) {
        PlanetShield shield;
        if (shield.loadFromEquipmentData(shieldId)) {
            shields.push_back(std::move(shield));
            return true;
        }
    }
    return false;
}

std::string Planet::formatCurrentPop() const {
    return formatPopulation(Current_Pop);
}

std::string Planet::formatMaxPop() const {
    return formatPopulation(Max_Pop);
}

void Planet::adjustCurrentPop(std::int64_t amount, std::string_view mode) {
    applyAdjustment(Current_Pop, amount, mode);
}

void Planet::adjustMaxPop(std::int64_t amount, std::string_view mode) {
    applyAdjustment(Max_Pop, amount, mode);
}

std::array<int, 9> Planet::rollPlunder() const {
    std::array<int, 9> amounts{};
    rollPlunder(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4], amounts[5], amounts[6],
                amounts[7], amounts[8]);
    return amounts;
}

void Planet::rollPlunder(int& xarn, int& rubies, int& diamonds, int& draconic, int& lithium, int& platinum,
                         int& uranium, int& plutonium, int& nuclearWaste) const {
    const auto band = std::find_if(kPlunderBands.begin(), kPlunderBands.end(), [this](const PlunderBand& b) {
        return EKS >= b.lowestEks && EKS <= b.highestEks;
    });
    if (band == kPlunderBands.end()) {
        return;
    }
    for (int* amount :
         {&xarn, &rubies, &diamonds, &draconic, &lithium, &platinum, &uranium, &plutonium, &nuclearWaste}) {
        const int roll = platform::rand();
        *amount =
            static_cast<int>(static_cast<double>(roll % band->rollSpread + band->rollBase) * band->scale);
    }
}

void Planet::generateAsteroidBelts() {
    beltCount = platform::rand() % 11;
    for (int i = 1; i <= beltCount; ++i) {
        const int maxCount = platform::rand() % 13 + 3;
        const int capacityRoll = platform::rand();
        const float capacity = static_cast<float>(maxCount) *
                               (static_cast<float>(capacityRoll) / 0.6687143f + 1000.0f) * 46.0f * 0.5f;
        addAsteroidBelt(maxCount, false, Name + " Asteroid Belt " + kRomanNumerals[i - 1], capacity);
    }
}

void Planet::addAsteroidBelt(int maxCount, bool restoring, const std::string& BName, float BSize) {
    if (restoring) {
        belts.emplace_back(BName, BSize, true);
        return;
    }
    belts.emplace_back();
    AsteroidBelt& belt = belts.back();
    belt.initWithMaxCount(BName, BSize, false, maxCount);
    platform::out() << fetchMessage(2047) << ' ' << BName << '\n';
    belt.generateAsteroids();
    platform::out() << fetchMessage(2048) << "\n\n";
}
