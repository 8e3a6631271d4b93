/*
 * Prints one status screen per call: showPlanetStatus picks the subject from its flags, looks up
 * the shield or defense by index, and passes it to the matching helper. The helpers only read the
 * model and write to the console, leaving the pause to their caller, so each screen that is shown
 * ends the same way.
 */
#include "shell/planet_status.h"

#include <cstddef>
#include <ostream>
#include <vector>

#include "model/list_entries.h"
#include "platform/console.h"
#include "shell/menu.h"
#include "shell/screen_figures.h"

namespace {

void showShieldStatus(const PlanetShield& shield) {
    const std::string& s = shield.name;
    platform::out() << s << "'s Status\n\n";
    printShare(s + "'s Strength Points: ", shield.strengthPoints, shield.maxStrength);
    platform::out() << s << "'s Technology Level: " << shield.techLevel << '\n'
                    << s << "'s Shield Regeneration Rate: " << shield.regenerationRate << '\n'
                    << s << "'s State: " << (shield.collapsed ? "Disabled" : "Active") << '\n';
    // The turn count is printed only for a collapsed shield, so an active one ends at its State
    // line.
    if (shield.collapsed) {
        platform::out() << s << " is disabled for " << shield.downTurns << " turns.\n";
    }
}

void showDefenseStatus(const PlanetDefense& defense) {
    const std::string& d = defense.name;
    platform::out() << d << "'s Status\n\n";
    printShare(d + "'s Structural Integrity: ", defense.integrity, defense.maxIntegrity);
    platform::out() << d << "'s Technology Level: " << defense.techLevel << '\n'
                    << d << "'s State: " << defense.state << '\n';
}

void showOwnStatus(const Planet& planet) {
    const std::string& p = planet.Name;
    // printShare accepts only floating-point figures, both of one type, so the population counts
    // are converted first. With 3 of 4 the line ends in "75% (3 / 4)".
    const double current = static_cast<double>(planet.Current_Pop);
    const double maximum = static_cast<double>(planet.Max_Pop);
    platform::out() << p << "'s Status\n\n"
                    << p << "'s EKS Rating: " << planet.EKS << '\n'
                    << p << "'s Size: " << planet.Planet_Size << '\n'
                    << p << " has " << planet.defenses.size() << " defensive structures\n"
                    << p << " has " << planet.shields.size() << " planetary shields\n";
    printShare(p + "'s Population: ", current, maximum);
}

}  // namespace

void showPlanetStatus(const Planet& planet, bool shieldFlag, int shieldIndex, bool defenseFlag,
                      int defenseIndex, bool planetFlag) {
    // The order of the tests is the priority: with shieldFlag and planetFlag both set, only the
    // shield's screen appears.
    if (shieldFlag) {
        const PlanetShield* shield = entryAt(planet.shields, shieldIndex);
        // Returning here also skips the pause below, so the player isn't asked to dismiss a screen
        // that was never printed.
        if (!shield) {
            return;
        }
        showShieldStatus(*shield);
    } else if (defenseFlag) {
        const PlanetDefense* defense = entryAt(planet.defenses, defenseIndex);
        if (!defense) {
            return;
        }
        showDefenseStatus(*defense);
    } else if (planetFlag) {
        showOwnStatus(planet);
    } else {
        return;
    }
    pauseAndClearScreen(true);
}
