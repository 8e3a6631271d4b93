// Figures the status screens print as a share of their maximum.
#pragma once

// current / maximum x 100; 0 when there is no maximum to measure against, so a screen never
// shows "nan" or "inf".
inline double percentOf(double current, double maximum) {
    return maximum > 0.0 ? current / maximum * 100.0 : 0.0;
}
