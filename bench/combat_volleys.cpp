// What a computer-controlled volley costs: the weapon pick, the rolls and the damage through
// shield, armor and hull, with every combat message and pause printed into a stream that drops
// them. One benchmark iteration is 1,000 volleys; the rate counts volleys.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/computer_turns.h"
#include "model/character.h"
#include "volley_support.h"

namespace {

constexpr int kVolleysPerIteration = 1000;

// A destroyer-sized ship with three lasers and two missiles, 40 km from the origin.
Enemy armedShip(const std::string& commander, int x) {
    Enemy ship;
    ship.Name = commander;
    ship.shipName = commander + "'s ship";
    ship.SPoints = ship.MSPoints = 200;
    ship.APoints = ship.MAPoints = 150;
    ship.HPoints = ship.MHPoints = 240;
    ship.XPos = x;
    for (int i = 0; i < 3; ++i) {
        install(ship.laserHardpoints, ship.ULB, ship.LB, 12, 20, "laser");
    }
    for (int i = 0; i < 2; ++i) {
        install(ship.missileHardpoints, ship.UMT, ship.MT, 14, 24, "missile");
    }
    return ship;
}

void restore(Ship& ship) {
    ship.SPoints = ship.MSPoints;
    ship.APoints = ship.MAPoints;
    ship.HPoints = ship.MHPoints;
}

void ComputerVolleys(benchmark::State& state) {
    const DroppedConsole console;
    Enemy first = armedShip("Vask", 0);
    Enemy second = armedShip("Orm", 40);
    for (auto _ : state) {
        for (int volley = 0; volley < kVolleysPerIteration; ++volley) {
            Enemy& attacker = volley % 2 == 0 ? first : second;
            Enemy& target = volley % 2 == 0 ? second : first;
            computerAttack(attacker, target);
            if (target.HPoints <= 0) {
                restore(target);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kVolleysPerIteration);
}
BENCHMARK(ComputerVolleys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
