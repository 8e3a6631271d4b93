#include "model/relation.h"

std::string Relation::getStatusLabel() const {
    const int r = Relation_Affinity;
    if (r > 77) {
        return "Allies";
    }
    if (r >= 52) {
        return "Friendly";
    }
    if (r >= 26) {
        return "Warm";
    }
    if (r >= 1) {
        return "Acquaintances";
    }
    if (r == 0) {
        return "Ambivalent";
    }
    if (r >= -22) {
        return "Cool";
    }
    if (r >= -48) {
        return "Suspicious";
    }
    // The hostile bands are wider than the friendly ones: "Enemies" only starts at -77.
    if (r >= -76) {
        return "Paranoid";
    }
    return "Enemies";
}
