// Figures the status screens print as a share of their maximum, and the line that shows one.
#pragma once

#include <concepts>
#include <ostream>
#include <string_view>

#include "platform/console.h"

// current / maximum x 100, worked out in the precision of the figures themselves (the points
// of ships, shields and defenses are single precision, and a screen shows what single precision
// gives); 0 when there is no maximum to measure against, so a screen never shows "nan" or "inf".
template <std::floating_point Figure>
Figure percentOf(Figure current, Figure maximum) {
    return maximum > 0 ? current / maximum * 100 : 0;
}

// The line every status screen shows for points and population: `label`, the share in percent,
// then " (current / maximum)".
template <std::floating_point Figure>
void printShare(std::string_view label, Figure current, Figure maximum) {
    platform::out() << label << percentOf(current, maximum) << "% (" << current << " / " << maximum << ")\n";
}
