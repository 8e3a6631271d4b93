// A ship's five hardpoint lists written out once: each kind's number, its type text, the hull's
// count of it and the count of its hardpoints in use, and helpers that visit the lists by kind.
// The lists hold different hardpoint records, so a visitor is called with the list itself and
// must accept any of them (a generic lambda).
#pragma once

#include <array>
#include <string_view>

#include "model/ship.h"

struct HardpointKindInfo {
    WeaponKind kind;
    std::string_view type;  // "laser", "missile", "bomb", "rail", "heavy"
    int Ship::*hullCount;   // LB, MT, BH, RM, HWB
    int Ship::*inUse;       // ULB, UMT, UBH, URM, UHWB
};

// Laser first, heavy last: the order of every screen, save table and list walk.
inline constexpr std::array<HardpointKindInfo, 5> kHardpointKinds = {{
    {kLaserKind, "laser", &Ship::LB, &Ship::ULB},
    {kMissileKind, "missile", &Ship::MT, &Ship::UMT},
    {kBombKind, "bomb", &Ship::BH, &Ship::UBH},
    {kRailKind, "rail", &Ship::RM, &Ship::URM},
    {kHeavyKind, "heavy", &Ship::HWB, &Ship::UHWB},
}};

// Calls visit(info, list) for each kind in table order; `ShipRef` is Ship or const Ship.
template <class ShipRef, class Visit>
void forEachHardpointList(ShipRef& ship, Visit&& visit) {
    visit(kHardpointKinds[0], ship.laserHardpoints);
    visit(kHardpointKinds[1], ship.missileHardpoints);
    visit(kHardpointKinds[2], ship.bombHardpoints);
    visit(kHardpointKinds[3], ship.railHardpoints);
    visit(kHardpointKinds[4], ship.heavyHardpoints);
}

// Calls visit(info, list) for the list of kind number `kind` (1 laser .. 5 heavy); false, and
// nothing visited, for any other number.
template <class ShipRef, class Visit>
bool visitHardpointList(ShipRef& ship, int kind, Visit&& visit) {
    bool found = false;
    forEachHardpointList(ship, [&](const HardpointKindInfo& info, auto& list) {
        if (info.kind == kind) {
            found = true;
            visit(info, list);
        }
    });
    return found;
}

// The kind whose type text is `type` ("mining laser" is a laser); nullptr for any other text.
constexpr const HardpointKindInfo* hardpointKindOfType(std::string_view type) {
    if (type == "mining laser") {
        return &kHardpointKinds[0];
    }
    for (const HardpointKindInfo& info : kHardpointKinds) {
        if (info.type == type) {
            return &info;
        }
    }
    return nullptr;
}
