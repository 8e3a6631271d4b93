// The planet battle's screens: the menus of its three phases (the shields, the defenses, the
// bombardment), the chooser of the defense to attack and the notice of a shield that comes back.
// The status screens of a shield, a defense and the planet are the shell's (planet_status.h).
#pragma once

#include <string>

#include "model/planet.h"

// "1) Attack Shield" ... "4) Retreat"; 1 to 4, and 1 for a choice not offered.
int showShieldAttackMenu();
// "1) Attack Targeted Defense" ... "5) Retreat"; "2) Change Target" is offered with two defenses or
// more left and refused (an attack) with exactly one. A choice not offered attacks.
int showDefenseAttackMenu(int escortCount);
// "1) Planetary Information", "2) Launch bombs", "3) Retreat"; 1 for a choice not offered.
int showBombardmentMenu();

// The defense to attack, asked defense by defense in list order and from the first again after
// the last; destroyed ones are passed over. 0 for a planet without defenses, -1 when every one is
// destroyed.
int chooseDefenseTarget(const Planet& planet);
// Message 26, then the chooser into the battle's `defenseTarget`.
void changeDefenseTarget(const Planet& planet);

// "<planet>'s planetary shield system, <shield>, has reactivated." and an empty line.
void showShieldReactivated(const Planet& planet, const std::string& shieldName);

// The menus' record back to its start-up state.
void resetPlanetBattleScreens();
