// One space ship: its hull from Ship_Data (class, name, points and their maxima, initiative,
// technology level, hardpoint counts), the weapons in its five hardpoint lists, its weapon spreads,
// its cargo hold, the effects over time working on it, its position, and the working fields that
// the menus, the fire code and the computer-controlled turns use while they act for it. The
// player's ship, the wingmen, the enemies and the ships of a station exchange are all `Ship`s,
// copied by value.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/damage_effect.h"
#include "model/hardpoint.h"
#include "model/spread_entry.h"
#include "model/stored_item.h"

class GameData;

// Weapon kinds by number, as `Ship::getHardpointCount` and the fire code know them.
enum WeaponKind : int {
    kLaserKind = 1,
    kMissileKind = 2,
    kBombKind = 3,
    kRailKind = 4,
    kHeavyKind = 5,
};

// Spread numbers: 1 to 8 are the stored spreads, 9 the fire list of the current turn.
inline constexpr int kStoredSpreadCount = 8;
inline constexpr int kFireListSpread = 9;

// How many weapon spreads the player's ship may use (`Max_Weapon_Spreads`), whether the new game
// built it or a station exchange replaced it.
inline constexpr int kPlayerWeaponSpreads = 8;

class Ship {
  public:
    // --- Weapon spreads ---
    std::vector<SpreadEntry> spreadInProgress;                         // composed in the spread editor
    std::array<std::vector<SpreadEntry>, kStoredSpreadCount> spreads;  // spreads 1 to 8
    std::vector<SpreadEntry> fireList;                                 // spread 9: what fires this turn

    // --- Hardpoints ---
    std::vector<BombHardpoint> bombHardpoints;
    std::vector<HeavyHardpoint> heavyHardpoints;
    std::vector<LaserHardpoint> laserHardpoints;  // lasers and mining lasers
    std::vector<MissileHardpoint> missileHardpoints;
    std::vector<RailHardpoint> railHardpoints;

    std::vector<DamageEffect> damageEffects;
    std::vector<StoredItem> cargoHold;

    // --- Electromagnetic pulse ---
    bool empDisabled = false;
    bool secondDisableFlag = false;  // cleared with `empDisabled`; nothing sets it
    bool pickDone = false;           // loop end of the spread editor and the computer's picks
    SpreadEntry scratchEntry;        // the entry last handed out by the spread getters

    // --- Points, initiative and hardpoint counts (Uxx: hardpoints with a weapon installed) ---
    float APoints = 0.0f;
    int BH = 0;
    int UBH = 0;
    float HPoints = 0.0f;
    int HWB = 0;
    int UHWB = 0;
    int LB = 0;
    int ULB = 0;
    float MAPoints = 0.0f;
    float MHPoints = 0.0f;
    int MInit = 0;  // movement initiative: turn order, encounter danger, kilometres per move
    float MSPoints = 0.0f;
    int MT = 0;
    int UMT = 0;
    int RM = 0;
    int URM = 0;
    float SPoints = 0.0f;
    int TLevel = 0;
    int WHP = 0;  // weapon hardpoint locations in all
    int empTurns = 0;

    // --- Cargo ---
    float SG2 = 0.0f;  // space the ship itself takes when stored
    float usedCargoSpace = 0.0f;
    float MCSpace = 0.0f;  // cargo hold capacity

    // --- Menu working fields ---
    int Max_Weapon_Spreads = 0;
    int currentSpread = 0;  // the spread (1 to 9) that `getSpreadEntry` reads
    std::string weaponTypeScratch;

    // --- Identity ---
    std::string Class;     // "Frigate" ... "Titan", or "Mining Barge"
    std::string shipName;  // the ship's own name, read and written through getName/setName

    // --- Battle working fields ---
    int destroyedUnits = 0;  // units lost in the last partial cargo store
    int XPos = 0;            // position in whole kilometres
    int YPos = 0;
    int ZPos = 0;
    float targetDistance = 0.0f;  // distance to the current target

    // Results of `getMiningLaserStats`.
    int miningCycleScratch = 0;
    int miningRangeScratch = 0;
    float miningOreScratch = 0.0f;

    // --- Storage ---
    int SSID = 0;          // storage id of a stored ship; -1 for a ship in use
    int STID = 0;          // station that stores the ship; -1 for a ship in use
    std::string Location;  // "none" for a ship in use
    int SID = 0;           // Ship_Data id of the hull

    // --- Building and copying ---
    // Fills the hull from its Ship_Data row: points at their maxima, counts, sizes, a ship in use
    // (no storage), and appends the empty hardpoints of the new counts. Without a row the ship
    // stays as it was and the result is false.
    bool initFromShipData(int shipDataId);
    // A deep copy of every field of `other`.
    void assign(const Ship& other);
    // Makes this ship the hull of `newShip` (a ship a station sells, points at their maxima):
    // identity, points, counts and sizes, with the new hull's empty hardpoints appended behind the
    // existing entries. Storage fields, in-use counts, spreads, cargo and effects stay.
    void refitAsNewShip(const Ship& newShip);
    // A surrendered ship: name and class " ", the current points, initiative, technology level and
    // hull counts 0; the maxima, in-use counts and every list stay.
    void clearShipStats();

    // --- Single fields ---
    std::string getClass() const { return Class; }
    void setClass(const std::string& shipClass) { Class = shipClass; }
    std::string getName() const { return shipName; }
    void setName(const std::string& name) { shipName = name; }
    void setTLevel(int value) { TLevel = value; }
    void setMaxWeaponSpreads(int value) { Max_Weapon_Spreads = value; }
    void setLB(int value) { LB = value; }
    void setULB(int value) { ULB = value; }
    void setMT(int value) { MT = value; }
    void setUMT(int value) { UMT = value; }
    void setBH(int value) { BH = value; }
    void setUBH(int value) { UBH = value; }
    void setRM(int value) { RM = value; }
    void setURM(int value) { URM = value; }
    void setHWB(int value) { HWB = value; }
    void setUHWB(int value) { UHWB = value; }
    void setWHP(int value) { WHP = value; }
    void setMInit(int value) { MInit = value; }
    void setLocation(const std::string& location) { Location = location; }

    // --- Point adjusters ("add", "sub" or "set") ---
    void adjustSPoints(float amount, std::string_view mode);
    void adjustAPoints(float amount, std::string_view mode);
    void adjustHPoints(float amount, std::string_view mode);
    void adjustMSPoints(float amount, std::string_view mode);
    void adjustMAPoints(float amount, std::string_view mode);
    void adjustMHPoints(float amount, std::string_view mode);

    // --- Effects over time ---
    // Appends an effect with an empty layer; the caller sets the layer on the last entry.
    void addDamageEffect(int turns, const std::string& kind, float amount);
    // Removes the effects at exactly 0 turns, keeping the order; returns how many are left.
    int removeExpiredDamageEffects();

    // --- Hardpoints ---
    // Appends LB lasers, MT missiles, BH bombs, RM rails and HWB heavies, each kind numbered from 0.
    void createEmptyHardpoints();
    // Loads weapon `weaponId` into the first empty hardpoint of the kind named by `type` ("laser",
    // "mining laser", "missile", "bomb", "rail", "heavy") and counts it as in use. False when the
    // type is unknown, the kind has no empty hardpoint or Weapon_Data has no such row; the ship is
    // then unchanged. Class and technology level are not checked.
    bool installWeapon(int weaponId, const std::string& type);
    // Rebuilds a saved hardpoint at the end of its kind's list and loads its weapon into it (an
    // empty slot stays empty when Weapon_Data has no row for the id). Unknown types append nothing;
    // the in-use counts are not changed. True when the weapon's row was loaded.
    bool appendLoadedHardpoint(int number, int weaponId, const std::string& type);
    // Drops the shield and toggles every hardpoint the hull counts: enabled ones are disabled for
    // `turns`, disabled ones come back. Sets `empDisabled`.
    void applyEmPulse(int turns);
    // Entries in the list of a kind (1 laser .. 5 heavy); 0 for any other number.
    int getHardpointCount(int kind) const;
    // Damage type of entry i of a kind's list; "" for an index outside the list.
    std::string getLaserDamageType(int i) const;
    std::string getMissileDamageType(int i) const;
    std::string getBombDamageType(int i) const;
    std::string getRailDamageType(int i) const;
    std::string getHeavyDamageType(int i) const;
    // Over the mining lasers: the longest cycle, the longest range and the summed ore per cycle.
    // False (outputs untouched) when no mining laser gives a cycle.
    bool getMiningLaserStats(int& cycle, int& range, float& ore);

    // --- Weapon spreads (n: 1 to 8 stored, 9 the fire list) ---
    // Numbers outside 1 to 9 change nothing and read as an empty spread; the append says whether a
    // spread took the entry.
    bool appendToSpread(int n, const std::string& weaponType, int hardpointNumber);
    void clearSpread(int n);
    int getSpreadSize(int n) const;
    std::vector<SpreadEntry> copySpread(int n) const;
    // Entry i of spread `currentSpread`, also kept in `scratchEntry`. An index outside the spread
    // returns an empty entry {0, ""} and leaves `scratchEntry` as it was.
    SpreadEntry getSpreadEntry(int i);
    // Entry 0 of the fire list, handed out the same way.
    SpreadEntry getFirstFireEntry();

    // --- Cargo hold ---
    // usedCargoSpace := the sum of quantity x unit size over the hold.
    void recountUsedCargo();
    void adjustMCSpace(float amount, std::string_view mode);
    // Stores `amount` units of item `id` of a data table by its item type: "Ship" (always a new
    // entry), "Resource", "Ore", "Item", "PShield", "PDefense", "Module" and "Weapon" (added to an
    // entry of the same id and type, else a new entry). Prints the cargo messages. False when
    // nothing was stored, for any other type, and when the table has no row for the id.
    bool storeInCargo(int id, int amount, bool allowPartial, const std::string& type);
    // Changes the quantity of hold entry `index`: "add" under the capacity rule (silent when all
    // fit), "sub" (at or beyond the quantity the entry goes), "set" (no capacity test). False for
    // another mode or an index outside the hold.
    bool adjustCargoAmount(int index, int amount, bool allowPartial, std::string_view mode,
                           const std::string& name);
    // Stores `amount` units whose name and unit size are known: added to the entry of the same id and
    // type (a "Ship" never stacks), else as a new entry, under the capacity rule of those two.
    bool stackInCargo(int id, int amount, bool allowPartial, const std::string& type, const std::string& name,
                      float unitSize);
    // Appends a new entry if the units fit (with allowPartial, as many as fit, the rest destroyed).
    bool addCargoItem(int id, int amount, bool allowPartial, const std::string& type, const std::string& name,
                      float unitSize);
    // Removes hold entry `index`; an index outside the hold changes nothing.
    void eraseCargoItem(int index);
    // Whether `units` more of `unitSize` fit in the hold, recounted first.
    bool cargoFits(int units, float unitSize);
    // Appends a stored ship rebuilt by the save loader: quantity 1, item id its SID, the ship flag
    // set, and its SG2 as the space it takes.
    void addLoadedCargoShip(const std::string& type, const StoredShipStats& stats);

  private:
    // The capacity test, on a freshly recounted hold; it also starts the store's count of lost units.
    bool unitsFit(int units, float unitSize);
    // For units that do not all fit: refused without allowPartial; otherwise lowered one at a time
    // until the rest fits, the units lost counted in `destroyedUnits`. Prints the outcome and
    // returns the units left to store, 0 when none are.
    int unitsKeptOfTooMany(int units, float unitSize, bool allowPartial, const std::string& name);
};

// The ship and cargo module's GameData.
GameData& shipGameData();
// Empties it, as at start-up.
void resetShipState();
