/*
 * Times the frames of a scene full of walking figures, and the synthesis of two sounds, with all
 * loading and spawning done before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace quarry {
namespace {

/// "times_real" counts the seconds of game that are played in one second.
void AnimateFigures(benchmark::State& state) {
    Run run(BenchOptions());
    OpenObjects(run);
    for (std::int64_t figure = 0; figure < state.range(); ++figure) Spawn(LoadTemplate("walking_figure"));

    for (auto _ : state) run.Frame();
    // Sixty frames count as one second of game, so 1,200 iterations are 20 seconds, and if they
    // take 4 seconds the rate is 5.
    state.counters["times_real"] = {static_cast<double>(state.iterations()) / 60, benchmark::Counter::kIsRate};
}
BENCHMARK(AnimateFigures)->Arg(200);

void SynthesizeSound(benchmark::State& state, std::string_view name) {
    const Run run(BenchOptions());
    const AssetPtr<AudioClip> sound = Assets::Load<AudioClip>(name);
    for (auto _ : state) benchmark::DoNotOptimize(sound->Synthesize());
}
BENCHMARK_CAPTURE(SynthesizeSound, Explosion, "explosion")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SynthesizeSound, Music, "music/menu")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
