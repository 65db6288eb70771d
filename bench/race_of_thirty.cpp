/*
 * Plays a full race on a virtual clock and compares the game time that passes with the real time
 * it takes. Each iteration builds its own engine, loads the tables and registers skins and scenes
 * before it creates the TrialRun; only the call to Play is timed. Rivals fills the other 29 places
 * from the recorded runs shipped for the course.
 */
#include "bench/race_of_thirty.h"

#include <chrono>

#include <benchmark/benchmark.h>

#include "config/resources/data_provider.h"
#include "config/resources/resource_manager.h"
#include "content/figures/skins.h"
#include "content/race/race_scene.h"
#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "foundation/game_register.h"
#include "runner/autopilot/trial_run.h"

namespace zarn::bench {
namespace {

constexpr int kRunners = 30;
constexpr int kPlayerStart = 8;
constexpr float kLongestRace = 300;  // Seconds of game time.
constexpr const char* kCourse = "E1L33";

std::vector<runner::RunRecordPtr> Rivals() {
    const std::vector<runner::RunRecordPtr> shipped = runner::TrialRun::ShippedRivals(kCourse);
    std::vector<runner::RunRecordPtr> rivals;
    // Goes round the shipped records as often as needed to reach 29, so there must be at least
    // one.
    for (int i = 0; static_cast<int>(rivals.size()) < kRunners - 1; ++i) {
        // A copy for each place, because the same record may be used again and its start index is
        // changed below.
        auto copy = std::make_shared<runner::RunRecord>(*shipped[i % shipped.size()]);
        // Leaves the player's place free: rivals 0 to 7 keep their number, and rivals 8 to 28
        // start at 9 to 29.
        copy->Meta.startIndex = static_cast<uint8_t>(i >= kPlayerStart ? i + 1 : i);
        rivals.push_back(std::move(copy));
    }
    return rivals;
}

void RaceOfThirty(benchmark::State& state) {
    double raceSeconds = 0;
    double processorSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Declared outside the inner block because the engine holds a pointer to it and must be
        // gone first.
        VirtualClock clock;
        {
            const Engine engine({.clock = &clock, .seed = 1});
            Console::SetEcho(Console::Echo::Problems);
            GameRegister::Get<config::ResourceManager>().Initialize(config::DataProvider::Shipped());
            content::RegisterSkins();
            content::RegisterRaceScenes();
            runner::TrialRun trial({.scene = kCourse,
                                    .skill = runner::AutopilotSkill{},
                                    .startIndex = kPlayerStart,
                                    .rivals = Rivals(),
                                    .qualificationCount = kRunners - 1});
            const double raceStart = clock.MonotonicSeconds();
            const auto start = std::chrono::steady_clock::now();
            state.ResumeTiming();
            const bool ended = trial.Play(kLongestRace);
            state.PauseTiming();
            // Real time spent in Play, by the steady clock; the next line adds the virtual seconds
            // of the same race.
            processorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            raceSeconds += clock.MonotonicSeconds() - raceStart;
            // Play returns false when the race is still running after kLongestRace, and the
            // benchmark then reports an error instead of a figure.
            if (!ended) state.SkipWithError("the race did not end");
        }
        state.ResumeTiming();
    }
    state.counters["race_seconds"] = raceSeconds / static_cast<double>(state.iterations());
    // Totals over all iterations: 180 seconds of race in 9 real seconds give 20.
    state.counters["times_real_time"] = raceSeconds / processorSeconds;
}

}  // namespace

void RegisterRaceOfThirty() {
    benchmark::RegisterBenchmark("RaceOfThirty/E1L33", RaceOfThirty)
        ->Unit(benchmark::kSecond)
        ->Iterations(3)
        ->UseRealTime();
}

}  // namespace zarn::bench
