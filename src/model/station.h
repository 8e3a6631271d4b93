// A space station of the universe: who runs it, its technology and station levels, the multiplier
// of its prices, the player's storage there with its capacity, and the working records of the
// station services while the player is docked (the two ships and the stored-ship record of a ship
// exchange).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/ship.h"
#include "model/stored_item.h"

class Player;

inline constexpr float kStartingStorageSpace = 1000.0f;

class Station {
  public:
    Station() = default;

    // Gives the station a generated identity and a fresh storage capacity. The storage list (and
    // the service working fields) stay as they were.
    void assignGenerated(int ID, const std::string& Name, int TLevel, int SLevel, float Cost_Multiplier,
                         const std::string& Disposition, const std::string& Affiliation);
    // A deep copy of every field of `other`.
    void assign(const Station& other) { *this = other; }

    std::string getName() const { return Name; }
    std::string getAffiliation() const { return Affiliation; }
    std::string getDisposition() const { return Disposition; }

    // True for exactly "Juslorth Empire" and "Sluikan Imperium", whose stations have no field
    // office.
    bool isJuslorthOrSluikan() const;

    void adjustMaxPlayerStorageSpace(float amount, std::string_view mode);

    // Appends an entry to the storage without looking at the capacity: callers check the room
    // first. Always true.
    bool addStoredItem(int IID, int IAmount, bool isShip, const std::string& IType, float ISG2);

    // storageInUse := the sum of quantity x unit size over the storage; returns it. Space checks
    // call it right before they compare, so the figure is never stale.
    float recountStorageInUse();

    // Takes n units from storage entry `index`: fewer than it holds lower its quantity, otherwise
    // the entry goes and the later ones move up. An index outside the storage changes nothing.
    void removeStoredUnits(int index, int n);

    // --- Defined with the station services ---
    // The space purchase dialog for `needed` more with this station's use (recounted first) and
    // capacity; the space bought goes to `spaceBought` and, when there is any, onto the capacity.
    // False when the player declined.
    bool buyStorageSpace(Player& player, float needed);
    // The storage menu's move of units of one stored item into the player's cargo hold; true when
    // moved. Nothing leaves the storage unless it arrived in the hold.
    bool moveStoredItemToCargo(Player& player);
    // The ship exchange at this station, the known station at `stationPosition`. With `stored`: the
    // bought ship `shipId` flown by the player (`use`; the old ship, its weapons and its cargo are
    // then kept here) or kept here. Without: the menu that moves a ship between this storage and
    // the player's cargo hold. False when nothing changed: the player declined the space needed,
    // or cancelled.
    bool exchangeShip(Player& player, int stationPosition, int shipId, bool stored, bool use);

    // --- The player's storage here ---
    std::vector<StoredItem> storage;

    // --- Identity ---
    int ID = 0;  // its 1-based position among the known stations
    std::string Name = "default";
    std::string Disposition = "Default";
    std::string Affiliation;  // the faction that runs it, as the player's relations name it
    int TLevel = 0;
    int SLevel = 0;
    float Cost_Multiplier = 0.0f;

    int danger = 0;  // the encounter roll's danger on the way to the station

    // --- Space ---
    float storageInUse = 0.0f;
    float exchangeNeededSpace = 0.0f;  // what a ship exchange needs for what it stores
    float Max_Player_Storage_Space = kStartingStorageSpace;
    float spaceBought = 0.0f;  // the result of the last space purchase

    // --- Working fields of the station services ---
    int chosenShipPosition = 0;
    int unitsChosen = 0;   // the quantity being stored or retrieved
    Ship exchangeOldShip;  // the player's old ship during a ship exchange
    Ship exchangeNewShip;  // the bought ship being built
    StoredShipStats exchangeStats;
    int selectedStorageIndex = -1;  // the storage entry chosen in a menu; -1 for none
};
