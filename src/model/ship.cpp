/*
 * Builds a ship from a catalogue row, refits it, and keeps its points, hardpoints and weapon
 * spreads. The hull's counts decide how many empty hardpoints each kind gets, so they are written
 * before the lists are filled; weapons are then loaded into those slots or appended already
 * loaded. Code that works on hardpoints goes through the kind table, which pairs each list with
 * its hull count and its in-use counter, so the templates here serve each kind alike. Spreads are
 * lists of hardpoint numbers and weapon types, picked by number. Catalogue rows come from one
 * module-wide cache that the next query overwrites.
 */
#include "model/ship.h"

#include <algorithm>

#include "data/game_data.h"
#include "model/adjust.h"
#include "model/hardpoint_lists.h"

namespace {

GameData shipModule;

// Appends `count` empty hardpoints of one kind behind what the list holds, numbered from 0.
template <class Kind>
void appendEmptyHardpoints(std::vector<Kind>& list, int count, const std::string& type) {
    // Numbering restarts at 0 on each call whatever the list already holds: two entries plus a
    // count of 3 are numbered 0, 1, 0, 1, 2. A count of zero or less adds nothing.
    for (int number = 0; number < count; ++number) {
        list.emplace_back(number, type);
    }
}

// Loads a weapon into the first empty hardpoint of a list. Nothing changes unless both the slot
// and the weapon's data row exist, so an empty slot never loses its "No Weapon Installed".
template <class Kind>
bool installIntoFirstEmpty(std::vector<Kind>& list, int weaponId, const std::string& retypeTo, int& inUse) {
    auto slot = std::find_if(list.begin(), list.end(), [](const Kind& h) { return !h.hasWeapon(); });
    if (slot == list.end()) {
        return false;
    }
    const WeaponDataRow* row = selectWeaponData(weaponId);
    if (row == nullptr) {
        return false;
    }
    if (!retypeTo.empty()) {
        slot->setType(retypeTo);
    }
    slot->loadWeaponData(*row);
    // `inUse` refers to the ship's own counter for this kind, so it rises only together with a
    // weapon that was really loaded.
    ++inUse;
    return true;
}

// Unlike installIntoFirstEmpty, this adds the hardpoint before looking the weapon up: an unknown
// weapon id returns false but leaves an empty hardpoint in the list. The in-use counter is not
// touched.
template <class Kind>
bool appendLoaded(std::vector<Kind>& list, int number, int weaponId, const std::string& type) {
    Kind& hardpoint = list.emplace_back(number, type);
    const WeaponDataRow* row = selectWeaponData(weaponId);
    if (row != nullptr) {
        hardpoint.loadWeaponData(*row);
    }
    return row != nullptr;
}

// A saved list may be shorter than the hull's count (or longer, after a refit): the pulse reaches
// the hardpoints the hull counts, as far as the list has them.
template <class Kind>
void togglePulse(std::vector<Kind>& list, int hullCount, int turns) {
    // The count is raised to 0 before the cast, because a negative one would become a huge
    // unsigned number and reach the whole list. A hull count of 4 with 2 listed reaches 2; a count
    // of -1 reaches none.
    const auto reach = std::min<std::size_t>(static_cast<std::size_t>(std::max(hullCount, 0)), list.size());
    for (std::size_t i = 0; i < reach; ++i) {
        WeaponData& weapon = list[i].weapon;
        // The pulse flips each weapon: one that is already disabled comes back on, and its
        // disabledTurns keeps the old number.
        if (weapon.disabled) {
            weapon.disabled = false;
        } else {
            weapon.disabled = true;
            weapon.disabledTurns = turns;
        }
    }
}

// Spread n of a ship (1 to 8 stored, 9 the fire list), or nullptr for any other number.
template <class ShipRef>
auto spreadOf(ShipRef& ship, int n) -> decltype(&ship.fireList) {
    // With a const ship the deduced return type is a pointer to a const list, so this one template
    // serves both the readers and the editors.
    if (n >= 1 && n <= kStoredSpreadCount) {
        return &ship.spreads[static_cast<std::size_t>(n - 1)];
    }
    if (n == kFireListSpread) {
        return &ship.fireList;
    }
    return nullptr;
}

template <class Kind>
std::string damageTypeAt(const std::vector<Kind>& list, int i) {
    // `i` is the position in the list, not the hardpoint's number. The sign is tested first
    // because the cast would wrap a negative value.
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
        return "";
    }
    return list[static_cast<std::size_t>(i)].weapon.getDamageType();
}

}  // namespace

GameData& shipGameData() {
    return shipModule;
}

// Assigning into the same object keeps references from shipGameData() valid, but not references to
// rows inside it.
void resetShipState() {
    shipModule = GameData();
}

// --- Building and copying ---

bool Ship::initFromShipData(int shipDataId) {
    if (shipDataId < 0) {
        return false;
    }
    shipModule.queryTable(shipDataId, "Ship_Data", kSelectFromMode);
    // Nothing has been written to the ship yet, so a failed load leaves it as it was.
    if (shipModule.shipDataRows.empty()) {
        return false;
    }
    // `row` points into the cache, so no other query may run on shipModule until the last field is
    // read.
    const ShipDataRow& row = shipModule.shipDataRows.front();

    shipName = shipModule.getShipName();
    Class = shipModule.getShipClass();
    SPoints = MSPoints = shipModule.getShipMaxShield();
    APoints = MAPoints = shipModule.getShipMaxArmor();
    HPoints = MHPoints = shipModule.getShipMaxHull();
    WHP = row.WHP;
    LB = row.LB;
    MT = row.MT;
    RM = row.RM;
    HWB = row.HWB;
    BH = row.BH;
    MInit = row.MInit;
    SG2 = row.SG2;
    MCSpace = row.MCSpace;
    TLevel = row.TLevel;

    usedCargoSpace = 0.0f;
    SID = shipDataId;
    SSID = -1;
    STID = -1;
    Location = "none";
    // Must follow the hull counts above, since it reads them to size the lists. It appends, so
    // hardpoints the ship already had stay in front.
    createEmptyHardpoints();
    return true;
}

void Ship::assign(const Ship& other) {
    *this = other;
}

// Takes over the hull's figures and leaves the rest, such as SID, Location, usedCargoSpace, the
// spreads and the damage effects, as it was.
void Ship::refitAsNewShip(const Ship& newShip) {
    shipName = newShip.shipName;
    Class = newShip.Class;
    // The maximum comes from the new ship's current points, so it must arrive at full strength:
    // one at 80 of 100 would give 80 of 80.
    SPoints = MSPoints = newShip.SPoints;
    APoints = MAPoints = newShip.APoints;
    HPoints = MHPoints = newShip.HPoints;
    LB = newShip.LB;
    MT = newShip.MT;
    BH = newShip.BH;
    RM = newShip.RM;
    HWB = newShip.HWB;
    WHP = newShip.WHP;
    MInit = newShip.MInit;
    TLevel = newShip.TLevel;
    SG2 = newShip.SG2;
    MCSpace = newShip.MCSpace;
    // The old hardpoints stay and the new hull's empty ones go behind them, so 2 old lasers and a
    // count of 4 make 6 entries.
    createEmptyHardpoints();
}

// The maximum points, MCSpace, SG2 and the hardpoint lists keep their values.
void Ship::clearShipStats() {
    shipName.assign(1, ' ');  // assign(): GCC 12 falsely warns on "= \" \"" here
    Class.assign(1, ' ');
    TLevel = 0;
    SPoints = 0.0f;
    APoints = 0.0f;
    HPoints = 0.0f;
    MInit = 0;
    WHP = 0;
    LB = 0;
    MT = 0;
    BH = 0;
    RM = 0;
    HWB = 0;
}

// --- Point adjusters ---

void Ship::adjustSPoints(float amount, std::string_view mode) {
    // The maximum is not consulted or changed here; it has its own adjuster below.
    applyAdjustment(SPoints, amount, mode);
}

void Ship::adjustAPoints(float amount, std::string_view mode) {
    applyAdjustment(APoints, amount, mode);
}

void Ship::adjustHPoints(float amount, std::string_view mode) {
    applyAdjustment(HPoints, amount, mode);
}

void Ship::adjustMSPoints(float amount, std::string_view mode) {
    applyAdjustment(MSPoints, amount, mode);
}

void Ship::adjustMAPoints(float amount, std::string_view mode) {
    applyAdjustment(MAPoints, amount, mode);
}

void Ship::adjustMHPoints(float amount, std::string_view mode) {
    applyAdjustment(MHPoints, amount, mode);
}

// --- Effects over time ---

void Ship::addDamageEffect(int turns, const std::string& kind, float amount) {
    damageEffects.emplace_back(turns, kind, amount);
}

int Ship::removeExpiredDamageEffects() {
    return removeExpiredEffects(damageEffects);
}

// --- Hardpoints ---

void Ship::createEmptyHardpoints() {
    forEachHardpointList(*this, [this](const HardpointKindInfo& info, auto& list) {
        appendEmptyHardpoints(list, this->*info.hullCount, std::string(info.type));
    });
}

bool Ship::installWeapon(int weaponId, const std::string& type) {
    const HardpointKindInfo* kind = hardpointKindOfType(type);
    if (kind == nullptr) {
        return false;
    }
    // A mining laser takes a laser bank and marks it as a mining laser.
    const std::string retypeTo = type == "mining laser" ? type : "";
    // Stays false if no list is visited.
    bool installed = false;
    visitHardpointList(*this, kind->kind, [&](const HardpointKindInfo& info, auto& list) {
        installed = installIntoFirstEmpty(list, weaponId, retypeTo, this->*info.inUse);
    });
    return installed;
}

bool Ship::appendLoadedHardpoint(int number, int weaponId, const std::string& type) {
    bool loaded = false;
    if (const HardpointKindInfo* kind = hardpointKindOfType(type)) {
        visitHardpointList(*this, kind->kind, [&](const HardpointKindInfo&, auto& list) {
            loaded = appendLoaded(list, number, weaponId, type);
        });
    }
    return loaded;
}

void Ship::applyEmPulse(int turns) {
    empTurns = turns;
    SPoints = 0.0f;
    forEachHardpointList(*this, [this, turns](const HardpointKindInfo& info, auto& list) {
        togglePulse(list, this->*info.hullCount, turns);
    });
    empDisabled = true;
}

int Ship::getHardpointCount(int kind) const {
    int count = 0;
    visitHardpointList(*this, kind, [&count](const HardpointKindInfo&, const auto& list) {
        count = static_cast<int>(list.size());
    });
    return count;
}

std::string Ship::getLaserDamageType(int i) const {
    return damageTypeAt(laserHardpoints, i);
}

std::string Ship::getMissileDamageType(int i) const {
    return damageTypeAt(missileHardpoints, i);
}

std::string Ship::getBombDamageType(int i) const {
    return damageTypeAt(bombHardpoints, i);
}

std::string Ship::getRailDamageType(int i) const {
    return damageTypeAt(railHardpoints, i);
}

std::string Ship::getHeavyDamageType(int i) const {
    return damageTypeAt(heavyHardpoints, i);
}

// Combines the mining lasers into one figure: the longest cycle, the longest range and the sum of
// the ore. Cycles 3 and 4, ranges 500 and 300, ore 2.5 and 1.5 give 4, 500 and 4.0. On false the
// caller's variables are untouched.
bool Ship::getMiningLaserStats(int& cycle, int& range, float& ore) {
    if (laserHardpoints.empty()) {
        return false;
    }
    miningCycleScratch = 0;
    miningRangeScratch = 0;
    miningOreScratch = 0.0f;
    for (const LaserHardpoint& laser : laserHardpoints) {
        if (laser.type != "mining laser") {
            continue;
        }
        miningCycleScratch = std::max(miningCycleScratch, laser.miningCycle);
        miningRangeScratch = std::max(miningRangeScratch, laser.weapon.maxRange);
        miningOreScratch += laser.orePerCycle;
    }
    // A cycle of 0 stands for "no mining laser found", so mining lasers whose cycles are all 0
    // also end here.
    if (miningCycleScratch == 0) {
        return false;
    }
    cycle = miningCycleScratch;
    range = miningRangeScratch;
    ore = miningOreScratch;
    return true;
}

// --- Weapon spreads ---

bool Ship::appendToSpread(int n, const std::string& weaponType, int hardpointNumber) {
    std::vector<SpreadEntry>* spread = spreadOf(*this, n);
    if (spread == nullptr) {
        return false;
    }
    spread->emplace_back(hardpointNumber, weaponType);
    return true;
}

void Ship::clearSpread(int n) {
    if (std::vector<SpreadEntry>* spread = spreadOf(*this, n)) {
        spread->clear();
    }
}

int Ship::getSpreadSize(int n) const {
    const std::vector<SpreadEntry>* spread = spreadOf(*this, n);
    return spread == nullptr ? 0 : static_cast<int>(spread->size());
}

std::vector<SpreadEntry> Ship::copySpread(int n) const {
    const std::vector<SpreadEntry>* spread = spreadOf(*this, n);
    return spread == nullptr ? std::vector<SpreadEntry>{} : *spread;
}

// Reads from the spread that currentSpread selects. A bad spread number or position gives a
// default entry and leaves scratchEntry unchanged.
SpreadEntry Ship::getSpreadEntry(int i) {
    const std::vector<SpreadEntry>* spread = spreadOf(*this, currentSpread);
    if (spread == nullptr || i < 0 || static_cast<std::size_t>(i) >= spread->size()) {
        return SpreadEntry{};
    }
    scratchEntry = (*spread)[static_cast<std::size_t>(i)];
    return scratchEntry;
}

// Looks at the fire list whatever currentSpread says, and does not remove the entry.
SpreadEntry Ship::getFirstFireEntry() {
    if (fireList.empty()) {
        return SpreadEntry{};
    }
    scratchEntry = fireList.front();
    return scratchEntry;
}
