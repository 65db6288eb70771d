// zarnfolk-bench: the game's own work, timed without drawing. Figures and aims are in docs/performance.md.
//
// It takes Google Benchmark's flags, such as --benchmark_filter=Race or --benchmark_repetitions=5.

#include <benchmark/benchmark.h>

#include "bench/battle_frame.h"
#include "bench/drawn_frames.h"
#include "bench/profile_round_trip.h"
#include "bench/race_of_thirty.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    zarn::bench::RegisterBattleFrame();
    zarn::bench::RegisterDrawnFrames();
    zarn::bench::RegisterProfileRoundTrip();
    zarn::bench::RegisterRaceOfThirty();
    zarn::bench::RegisterStartAndMemory();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
