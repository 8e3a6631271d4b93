// The asteroid belts of a planet and the asteroids in them. A generated belt is filled with random
// asteroids of the nine ore kinds up to its volume capacity or its asteroid count; a belt restored
// from a save gets exactly the asteroids the save lists. The player mines their ore.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Asteroid {
    std::string AName;  // the ore's name
    std::string OName;  // the name of the ore it yields
    int AOID = 0;       // the ore's Resource_Data id
    std::string ADesc;
    float ASize = 0.0f;    // volume
    float OAmount = 0.0f;  // ore left
    int XPos = 0;          // position in kilometres
    int YPos = 0;
    int ZPos = 0;

    Asteroid() = default;
    Asteroid(std::string AName, std::string OName, int AOID, std::string ADesc, float ASize, float OAmount,
             int XPos, int YPos, int ZPos);

    // "add", "sub" or "set" on the ore left.
    void adjustOAmount(float amount, std::string_view mode);

    std::string getName() const { return AName; }
    std::string getOreName() const { return OName; }
    std::string getDescription() const { return ADesc; }
};

class AsteroidBelt {
  public:
    AsteroidBelt() = default;
    // A belt restored from a save: no asteroids until the loader adds them.
    AsteroidBelt(std::string BName, float BSize, bool BFull);

    // Makes this a fresh belt, ready to be filled with up to `maxCount` asteroids.
    void initWithMaxCount(const std::string& BName, float BSize, bool BFull, int maxCount);

    // Rolls asteroids until the belt is full: it holds `maxCount` asteroids, its used volume
    // equals its capacity exactly, a long run of rolls in a row has found nothing that fits, or
    // the ore rolled has no data row (a broken data file).
    void generateAsteroids();

    void addAsteroid(int AOID, int XPos, int YPos, int ZPos, const std::string& AName,
                     const std::string& OName, const std::string& ADesc, float ASize, float OAmount);

    std::string getName() const { return BName; }

    std::vector<Asteroid> asteroids;  // in the order they were added
    bool BFull = false;               // the belt takes no more asteroids
    float BSize = 0.0f;               // volume capacity
    std::string BName;

    // --- Filling state ---
    float usedVolume = 0.0f;  // summed volume of the asteroids in the belt
    int maxCount = 0;         // most asteroids a generated belt may hold
    int lastOreId = 0;        // ore of the last asteroid rolled

  private:
    enum class RollOutcome { Rolled, OreRowMissing };

    // Rolls one asteroid into the belt and leaves its volume in `volume`. A roll between the size
    // bands, an ore whose unit size is no real size, or an ore without a data row adds nothing and
    // leaves `volume` as it was; only the missing row is told apart.
    RollOutcome rollAsteroid(float& volume);
    void removeNeighbourDuplicates();
};

// Empties the belt module's static-data cache, as at start-up.
void resetBeltState();
