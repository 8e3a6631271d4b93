#include "model/asteroid_belt.h"

#include <utility>

#include "data/game_data.h"
#include "model/adjust.h"
#include "platform/dice.h"

namespace {

GameData beltData;

// A belt whose remaining room is smaller than anything the size bands can roll would never fill;
// after this many rolls in a row that add nothing it counts as full. With the game's ore data a
// belt fills long before, so the rolls of normal play are the same with or without the bound.
constexpr int kMaxFruitlessPasses = 1000;

// The three size bands, with the float bounds the size roll is compared against.
enum class SizeBand { Small, Medium, Large, None };

SizeBand bandOfSize(float size) {
    if (size <= 16.5f) {
        return SizeBand::Small;
    }
    if (size >= 16.6f && size <= 33.0f) {
        return SizeBand::Medium;
    }
    if (size >= 33.1f) {
        return SizeBand::Large;
    }
    return SizeBand::None;
}

}  // namespace

void resetBeltState() {
    beltData = GameData();
}

Asteroid::Asteroid(std::string AName, std::string OName, int AOID, std::string ADesc, float ASize,
                   float OAmount, int XPos, int YPos, int ZPos)
    : AName(std::move(AName)),
      OName(std::move(OName)),
      AOID(AOID),
      ADesc(std::move(ADesc)),
      ASize(ASize),
      OAmount(OAmount),
      XPos(XPos),
      YPos(YPos),
      ZPos(ZPos) {}

void Asteroid::adjustOAmount(float amount, std::string_view mode) {
    applyAdjustment(OAmount, amount, mode);
}

AsteroidBelt::AsteroidBelt(std::string BName, float BSize, bool BFull)
    : BFull(BFull), BSize(BSize), BName(std::move(BName)) {}

void AsteroidBelt::initWithMaxCount(const std::string& name, float size, bool full, int count) {
    *this = AsteroidBelt(name, size, full);
    maxCount = count;
}

void AsteroidBelt::addAsteroid(int AOID, int XPos, int YPos, int ZPos, const std::string& AName,
                               const std::string& OName, const std::string& ADesc, float ASize,
                               float OAmount) {
    asteroids.emplace_back(AName, OName, AOID, ADesc, ASize, OAmount, XPos, YPos, ZPos);
}

void AsteroidBelt::generateAsteroids() {
    BFull = false;
    usedVolume = 0.0f;
    float lastVolume = 0.0f;
    int fruitlessPasses = 0;

    while (!BFull) {
        const std::size_t countBefore = asteroids.size();
        // A belt whose ore has no data row is full at once: every further roll would ask for the
        // row again and log the failure again (a data file without its ore table).
        if (rollAsteroid(lastVolume) == RollOutcome::OreRowMissing) {
            BFull = true;
            break;
        }

        // An asteroid that takes the belt past its capacity goes again; the rolling goes on.
        if (usedVolume > BSize) {
            usedVolume -= lastVolume;
            if (!asteroids.empty()) {
                asteroids.pop_back();
            }
        } else if (static_cast<int>(asteroids.size()) == maxCount || usedVolume == BSize) {
            BFull = true;
        }

        removeNeighbourDuplicates();

        if (asteroids.size() > countBefore) {
            fruitlessPasses = 0;
        } else if (++fruitlessPasses >= kMaxFruitlessPasses) {
            BFull = true;
        }
    }
}

AsteroidBelt::RollOutcome AsteroidBelt::rollAsteroid(float& volume) {
    const int sizeRoll = platform::rand();
    const float size = static_cast<float>(sizeRoll) / 668.7143f + 1.0f;
    const SizeBand band = bandOfSize(size);
    if (band == SizeBand::None) {
        return RollOutcome::Rolled;
    }

    // Each band has its own three ores and its own scale from the ore's base value to a volume.
    int oreId = 0;
    float valueFactor = 0.0f;
    if (band == SizeBand::Small) {
        oreId = platform::rand() % 3 + 31;
        const int factorRoll = platform::rand();
        valueFactor = static_cast<float>(factorRoll) / 23744.205f + 0.3f;
    } else if (band == SizeBand::Medium) {
        oreId = platform::rand() % 3 + 34;
        const int factorRoll = platform::rand();
        valueFactor = static_cast<float>(factorRoll) / 24823.486f + 0.2f;
    } else {
        oreId = platform::rand() % 3 + 37;
        const int factorRoll = platform::rand();
        valueFactor = static_cast<float>(factorRoll) / 30339.816f + 0.1f;
    }
    lastOreId = oreId;

    beltData.queryTable(oreId, "Ore", kSelectFromMode);
    if (!beltData.foundRow() || beltData.oreRows.empty()) {
        return RollOutcome::OreRowMissing;
    }
    const OreDataRow& ore = beltData.oreRows.front();
    // The ore left is the volume over the ore's unit size, which must be a real size.
    if (!(ore.unitSize > 0.0f)) {
        return RollOutcome::Rolled;
    }

    const float value = ore.asteroidSizeBase * valueFactor;
    if (band == SizeBand::Small) {
        volume = static_cast<float>(static_cast<double>(value * 10.0f * 0.25f) * 1.12);
    } else if (band == SizeBand::Medium) {
        volume = static_cast<float>(static_cast<double>(value * 10.0f / 5.0f) * 1.03);
    } else {
        volume = static_cast<float>(static_cast<double>(value * 10.0f / 6.0f) * 0.98);
    }
    usedVolume += volume;

    const int z = platform::rand() % 46 - 13;
    const int y = platform::rand() % 30 - 8;
    const int x = platform::rand() % 41 - 10;
    addAsteroid(oreId, x, y, z, ore.name, ore.asteroidOreName, ore.description, volume,
                volume / ore.unitSize);
    return RollOutcome::Rolled;
}

void AsteroidBelt::removeNeighbourDuplicates() {
    if (asteroids.size() <= 1) {
        return;
    }
    for (std::size_t pass = 0; pass < asteroids.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < asteroids.size(); ++i) {
            const Asteroid& first = asteroids[i];
            const Asteroid& second = asteroids[i + 1];
            if (first.XPos == second.XPos && first.YPos == second.YPos && first.ZPos == second.ZPos) {
                usedVolume -= second.ASize;
                asteroids.erase(asteroids.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
        }
    }
}
