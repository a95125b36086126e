#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/BenchRun.h"
#include "engine/render/Offscreen.h"

namespace quarry {
namespace {

/// Up to the first drawn frame. Run one alone to see a cold start and its own peak of memory.
void Launch(benchmark::State& state, std::string_view scene) {
    std::unique_ptr<Run> run;
    std::unique_ptr<Offscreen> screen;
    for (auto _ : state) {
        run = std::make_unique<Run>(BenchOptions());
        screen = std::make_unique<Offscreen>();
        run->Open(scene);
        run->Frame();
        screen->Draw();
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK_CAPTURE(Launch, Splash, "Splash")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, Level6, "Level6")->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
