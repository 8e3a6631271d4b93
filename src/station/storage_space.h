// Buying storage space at a station: the dialog that shows what is used and needed and sells
// space in units of 500 sg² at 100 Xarn a unit. `Station::buyStorageSpace` is defined with this
// code.
#pragma once

#include "model/character.h"

inline constexpr int kStorageUnitSpace = 500;
inline constexpr int kStorageUnitPrice = 100;

// The space purchase dialog for a storage holding `used` of `capacity` that must take `needed`
// more: the space bought, a whole multiple of 500, with its Xarn taken from the player; 0 when the
// player declines. Counts of units and their cost are worked out in 64 bits, and a total of no
// units or fewer is never enough, so no count can buy space for nothing or pay the player.
float offerStorageSpace(Player& player, float used, float capacity, float needed);
