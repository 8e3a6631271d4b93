// What a new game costs from the commander's picks to the last asteroid: the new-game dialogue,
// the planet names, and every planet with its defenses, shields and belts, on the built data
// file, with the number of static queries it makes (the opens of the data database).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "data_directory.h"
#include "data_file_opens.h"
#include "game/game_loop.h"
#include "game/new_game.h"
#include "model/globals.h"
#include "model/planet.h"
#include "platform/console.h"
#include "platform/dice.h"

namespace {

void BM_NewGameUniverse(benchmark::State& state) {
    countDataFileOpens();
    DataDirectory directory;
    std::size_t planets = 0;
    std::size_t belts = 0;
    long opens = 0;
    long dialogueOpens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetGameState();
        std::istringstream input("Tester\n1\n1\n31\n102\n");
        std::ostringstream screen;
        platform::useStreams(input, screen);
        platform::srand(20140513);
        const long opensBefore = dataFileOpens();
        state.ResumeTiming();

        startNewGame();
        state.PauseTiming();
        dialogueOpens += dataFileOpens() - opensBefore;
        state.ResumeTiming();
        g_world.loadPlanetNames();
        g_world.generatePlanets();

        state.PauseTiming();
        opens += dataFileOpens() - opensBefore;
        planets = g_world.planets.size();
        belts = 0;
        for (const Planet& planet : g_world.planets) {
            belts += planet.belts.size();
        }
        platform::useStandardStreams();
        state.ResumeTiming();
    }
    if (directory.logWritten()) {
        state.SkipWithError("the data file did not answer every query (HB_Log.txt was written)");
    }
    state.counters["queries"] =
        benchmark::Counter(static_cast<double>(opens), benchmark::Counter::kAvgIterations);
    state.counters["dialogueQueries"] =
        benchmark::Counter(static_cast<double>(dialogueOpens), benchmark::Counter::kAvgIterations);
    state.counters["planets"] = static_cast<double>(planets);
    state.counters["belts"] = static_cast<double>(belts);
    resetGameState();
}

BENCHMARK(BM_NewGameUniverse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
