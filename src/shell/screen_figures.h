// Figures the status screens print as a share of their maximum.
#pragma once

#include <concepts>

// current / maximum x 100, worked out in the precision of the figures themselves (the points
// of ships, shields and defenses are single precision, and a screen shows what single precision
// gives); 0 when there is no maximum to measure against, so a screen never shows "nan" or "inf".
template <std::floating_point Figure>
Figure percentOf(Figure current, Figure maximum) {
    return maximum > 0 ? current / maximum * 100 : 0;
}
