// One entry of a ship's cargo hold or of the player's storage at a station: a quantity of one item
// of the data tables, or a whole ship the player owns besides the one in use. The statistics of
// such a ship travel with the entry in `StoredShipStats`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Ship;

// The statistics of a stored ship; each field means what the `Ship` field of the same name means.
struct StoredShipStats {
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
    int MInit = 0;
    float MSPoints = 0.0f;
    int MT = 0;
    int UMT = 0;
    int RM = 0;
    int URM = 0;
    float SPoints = 0.0f;
    int TLevel = 0;
    int WHP = 0;
    float SG2 = 0.0f;
    std::string Class;
    std::string Name;
    int SID = 0;
    float MCSpace = 0.0f;
    int SSID = 0;
    int STID = 0;  // index of the station that stores the ship
    std::string Location;
};

// The item type of an entry that holds nothing yet.
inline constexpr std::string_view kNoItemType = "none";

// The clones of grades 1 to 3 are Equipment_Data 201 to 203: the grade is the id less 200.
inline constexpr int kFirstCloneId = 201;
inline constexpr int kLastCloneId = 203;

struct StoredItem {
    StoredShipStats stats;           // meaningful only when `isShip` is set
    int IID = 0;                     // data-table id of the item; a ship's Ship_Data id
    int IAmount = 0;                 // quantity
    float ISG2 = 0.0f;               // space one unit takes
    std::string IType{kNoItemType};  // "Weapon", "Ship", "Resource", "Ore", "Item", "Clone", ...
    bool isShip = false;

    // --- Building entries ---
    // An item entry with these values and empty ship statistics.
    static StoredItem initWithType(int IID, int IAmount, const std::string& IType, float ISG2, bool isShip);
    // An entry carrying a copy of `stats` except `SID` and `MCSpace`, which the caller sets next.
    // Its `IType` is empty until the caller sets it; a ship entry takes the ship's `SG2` as its
    // unit size (any other entry 0).
    static StoredItem initFromShipStats(const StoredShipStats& stats, bool isShip, int IID, int IAmount);
    // Fills the statistics from a ship a station sells, with `shield` as the current shield. The
    // in-use counts, `SID`, `SSID`, `STID` and `Location` are left as they were.
    void fillShipStats(const Ship& ship, float shield);

    // --- Reading and writing single fields ---
    int getIID() const { return IID; }
    int getIAmount() const { return IAmount; }
    std::string getIType() const { return IType; }
    std::string getClass() const { return stats.Class; }
    void setClass(const std::string& shipClass) { stats.Class = shipClass; }
    std::string getName() const { return stats.Name; }
    void setName(const std::string& name) { stats.Name = name; }
    int getSID() const { return stats.SID; }
    int getSTID() const { return stats.STID; }
    std::string getLocation() const { return stats.Location; }

    void setTLevel(int value) { stats.TLevel = value; }
    void setLB(int value) { stats.LB = value; }
    void setULB(int value) { stats.ULB = value; }
    void setMT(int value) { stats.MT = value; }
    void setUMT(int value) { stats.UMT = value; }
    void setBH(int value) { stats.BH = value; }
    void setUBH(int value) { stats.UBH = value; }
    void setRM(int value) { stats.RM = value; }
    void setURM(int value) { stats.URM = value; }
    void setHWB(int value) { stats.HWB = value; }
    void setUHWB(int value) { stats.UHWB = value; }
    void setWHP(int value) { stats.WHP = value; }
    void setMInit(int value) { stats.MInit = value; }
    void setSG2(float value) { stats.SG2 = value; }
    void setSID(int value) { stats.SID = value; }
    void setSSID(int value) { stats.SSID = value; }
    void setSTID(int value) { stats.STID = value; }
    void setLocation(const std::string& location) { stats.Location = location; }

    // --- Adjusters ("add", "sub" or "set") ---
    void adjustIAmount(int amount, std::string_view mode);
    void adjustMCSpace(float amount, std::string_view mode);
    void adjustAPoints(float amount, std::string_view mode);
    void adjustHPoints(float amount, std::string_view mode);
    void adjustMAPoints(float amount, std::string_view mode);
    void adjustMHPoints(float amount, std::string_view mode);
    void adjustMSPoints(float amount, std::string_view mode);
    void adjustSPoints(float amount, std::string_view mode);
};

// The space a list of entries takes: the sum of quantity x unit size over the list.
float spaceTaken(const std::vector<StoredItem>& entries);
