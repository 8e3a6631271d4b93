/*
 * Builds the entries that cargo holds and station storages are made of, and changes their figures.
 * An entry starts either from plain item values or from a ship's statistics, and its unit size
 * then feeds the space sum that capacity checks rely on. The adjusters all pass one field to the
 * same shared helper, with the mode string choosing the operation.
 */
#include "model/stored_item.h"

#include "model/adjust.h"
#include "model/ship.h"

StoredItem StoredItem::initWithType(int IID, int IAmount, const std::string& IType, float ISG2, bool isShip) {
    StoredItem item;
    item.IID = IID;
    item.IAmount = IAmount;
    item.IType = IType;
    item.ISG2 = ISG2;
    item.isShip = isShip;
    return item;
}

StoredItem StoredItem::initFromShipStats(const StoredShipStats& stats, bool isShip, int IID, int IAmount) {
    StoredItem item;
    // A new entry starts with the type "none", so it has to be emptied explicitly.
    item.IType.clear();
    item.isShip = isShip;
    item.IID = IID;
    item.IAmount = IAmount;
    // A ship takes its own size in a hold or a storage, so the space counts see the ships stored.
    if (isShip) {
        item.ISG2 = stats.SG2;
    }

    // SID and MCSpace stay empty for the caller, who knows which values the entry must carry.
    item.stats = stats;
    // Reset after the whole struct is copied, since the copy would overwrite earlier zeros; the
    // caller's `stats` keeps its values.
    item.stats.SID = 0;
    item.stats.MCSpace = 0.0f;
    return item;
}

void StoredItem::fillShipStats(const Ship& ship, float shield) {
    stats.Name = ship.getName();
    stats.Class = ship.getClass();
    stats.TLevel = ship.TLevel;
    // The shield comes from the parameter; the ship's own `SPoints` is not read.
    stats.SPoints = shield;
    stats.MSPoints = ship.MSPoints;
    stats.APoints = ship.APoints;
    stats.MAPoints = ship.MAPoints;
    stats.HPoints = ship.HPoints;
    stats.MHPoints = ship.MHPoints;
    stats.MInit = ship.MInit;
    stats.WHP = ship.WHP;
    stats.LB = ship.LB;
    stats.MT = ship.MT;
    stats.BH = ship.BH;
    stats.RM = ship.RM;
    stats.HWB = ship.HWB;
    stats.SG2 = ship.SG2;
    stats.MCSpace = ship.MCSpace;
}

// Three units of size 2.5 and one ship of size 40 give 47.5; an empty list gives 0. Nothing is
// cached, so the result holds only until the list changes.
float spaceTaken(const std::vector<StoredItem>& entries) {
    float space = 0.0f;
    for (const StoredItem& item : entries) {
        space += static_cast<float>(item.IAmount) * item.ISG2;
    }
    return space;
}

// Changes the quantity only: an entry brought to 0 stays in its list, and removing it is up to the
// list's owner.
void StoredItem::adjustIAmount(int amount, std::string_view mode) {
    applyAdjustment(IAmount, amount, mode);
}

// Works on the capacity of the stored ship itself, not on the hold or storage containing the
// entry.
void StoredItem::adjustMCSpace(float amount, std::string_view mode) {
    applyAdjustment(stats.MCSpace, amount, mode);
}

void StoredItem::adjustAPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.APoints, amount, mode);
}

void StoredItem::adjustHPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.HPoints, amount, mode);
}

void StoredItem::adjustMAPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.MAPoints, amount, mode);
}

void StoredItem::adjustMHPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.MHPoints, amount, mode);
}

void StoredItem::adjustMSPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.MSPoints, amount, mode);
}

void StoredItem::adjustSPoints(float amount, std::string_view mode) {
    applyAdjustment(stats.SPoints, amount, mode);
}
