// What a volley of a planet battle costs: a heavily armed ship's weapon pick, the shield scan over
// the planet's shields, the rolls and the damage to a planetary shield, a planetary defense or the
// population, with every combat message and pause printed into a stream that drops them. The
// planet holds 40 defenses and 20 shields. One benchmark iteration is 1,000 volleys; the rate
// counts volleys.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "combat/battle_state.h"
#include "combat/computer_turns.h"
#include "combat/damage_resolution.h"
#include "combat/planet_battle.h"
#include "model/character.h"
#include "model/planet.h"
#include "volley_support.h"

namespace {

constexpr int kVolleysPerIteration = 1000;
constexpr int kDefenses = 40;
constexpr int kShields = 20;

// A battleship-sized ship with eight lasers, six missiles and four bombs.
Enemy bomber() {
    Enemy ship;
    ship.Name = "Vask";
    ship.shipName = "Colossus";
    ship.SPoints = ship.MSPoints = 1900;
    ship.APoints = ship.MAPoints = 1600;
    ship.HPoints = ship.MHPoints = 2600;
    for (int i = 0; i < 8; ++i) {
        install(ship.laserHardpoints, ship.ULB, ship.LB, 40, 70, "laser");
    }
    for (int i = 0; i < 6; ++i) {
        install(ship.missileHardpoints, ship.UMT, ship.MT, 50, 90, "missile");
    }
    for (int i = 0; i < 4; ++i) {
        install(ship.bombHardpoints, ship.UBH, ship.BH, 100, 300, "bomb").weight = 6000;
    }
    return ship;
}

Planet fortress() {
    Planet planet;
    planet.Name = "Kessra";
    planet.Current_Pop = planet.Max_Pop = 40'000'000'000;
    for (int i = 0; i < kDefenses; ++i) {
        PlanetDefense& defense = planet.defenses.emplace_back();
        defense.name = "Battery " + std::to_string(i + 1);
        defense.integrity = defense.maxIntegrity = 5000;
        defense.minDamage = 20;
        defense.maxDamage = 60;
        defense.typeText = "null";
        defense.state = "In Battle";
    }
    for (int i = 0; i < kShields; ++i) {
        PlanetShield& shield = planet.shields.emplace_back();
        shield.name = "Aegis " + std::to_string(i + 1);
        shield.strengthPoints = shield.maxStrength = 8000;
        shield.regenerationRate = 50;
    }
    return planet;
}

// Shields that collapsed are raised again and destroyed defenses rebuilt, so every volley meets a
// planet that still fights.
void restore(Planet& planet) {
    for (PlanetShield& shield : planet.shields) {
        if (shield.collapsed) {
            shield.collapsed = shield.collapsedNotice = false;
            shield.strengthPoints = shield.maxStrength = 8000;
        }
    }
    for (PlanetDefense& defense : planet.defenses) {
        if (defense.integrity <= 0) {
            defense.integrity = defense.maxIntegrity = 5000;
        }
    }
    if (planet.Current_Pop <= 0) {
        planet.Current_Pop = planet.Max_Pop;
    }
}

// Volley by volley: at a shield while one is up (a third of the volleys), at a defense (another
// third, each in turn), and at the surface with the bombs.
void PlanetVolleys(benchmark::State& state) {
    const DroppedConsole console;
    Enemy attacker = bomber();
    Planet planet = fortress();
    int shieldTarget = -1;
    for (auto _ : state) {
        for (int volley = 0; volley < kVolleysPerIteration; ++volley) {
            scanPlanetShields(planet, shieldTarget);
            switch (volley % 3) {
                case 0:
                    pickComputerFire(attacker, false);
                    shipAttacksPlanetShield(attacker, planet.shields[static_cast<std::size_t>(shieldTarget)],
                                            planet);
                    break;
                case 1:
                    pickComputerFire(attacker, false);
                    shipAttacksDefense(attacker,
                                       planet.defenses[static_cast<std::size_t>(volley % kDefenses)], planet);
                    break;
                default:
                    pickComputerFire(attacker, true);
                    shipBombsPlanet(attacker, planet);
                    break;
            }
            restore(planet);
        }
    }
    state.SetItemsProcessed(state.iterations() * kVolleysPerIteration);
}
BENCHMARK(PlanetVolleys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
