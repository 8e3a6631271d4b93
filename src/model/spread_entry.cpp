/*
 * Builds a spread entry from a hardpoint number and weapon type.
 */
#include "model/spread_entry.h"

#include <utility>

SpreadEntry::SpreadEntry(int hardpointNumber, std::string weaponType)
    : hardpointNumber(hardpointNumber), weaponType(std::move(weaponType)) {}
