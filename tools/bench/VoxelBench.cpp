/*
 * Times two meshers on the same hills in the same three modes, and then the frames of a whole
 * demo. The mesher benchmarks make their grid before the timed loop and report the time for one
 * voxel, so that their figures can be compared. The demo's benchmark also takes its own times for
 * each frame, because a percentile needs the single values.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "bench/BenchRun.h"
#include "engine/input/InputFeed.h"
#include "voxel/PlainMesher.h"
#include "voxel/SampleVolumes.h"

namespace Kubrix {
namespace {

MeshSettings Shaded(MeshingMode mode) {
    return {.mode = mode, .selfShadeIntensity = 0.2f};
}

void ReportTimePerVoxel(benchmark::State& state, const VoxelGrid& grid) {
    using benchmark::Counter;
    // The rate multiplies the voxels by the iterations and divides by the time, and the inversion
    // turns that into seconds for one voxel. With 1000 voxels, 10 iterations and 2 s, that is
    // 10'000 / 2 = 5000 a second, or 0.0002 s each.
    state.counters["per_voxel"] = {static_cast<double>(grid.All().size()),
                                   Counter::kIsIterationInvariantRate | Counter::kInvert};
}

/// Includes taking the chunk's copy of the voxels.
void MeshHills(benchmark::State& state, MeshingMode mode) {
    const VoxelGrid hills = Hills();
    MeshBuffers mesh;
    for (auto _ : state) MeshGenerator::Generate(mesh, ChunkVoxels(hills, {}, hills.Size()), Shaded(mode));
    ReportTimePerVoxel(state, hills);
}
BENCHMARK_CAPTURE(MeshHills, Greedy, MeshingMode::Greedy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshHills, Culled, MeshingMode::Culled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshHills, Marching, MeshingMode::Marching)->Unit(benchmark::kMillisecond);

void MeshHillsPlainly(benchmark::State& state, MeshingMode mode) {
    const VoxelGrid hills = Hills();
    // Made once outside the loop, so only Generate is timed.
    PlainMesher mesher(hills, {}, hills.Size(), Shaded(mode));
    for (auto _ : state) benchmark::DoNotOptimize(mesher.Generate());
    ReportTimePerVoxel(state, hills);
}
BENCHMARK_CAPTURE(MeshHillsPlainly, Greedy, MeshingMode::Greedy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshHillsPlainly, Culled, MeshingMode::Culled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshHillsPlainly, Marching, MeshingMode::Marching)->Unit(benchmark::kMillisecond);

// Takes a copy, since sorting would otherwise reorder the caller's values. There must be at least
// one value. Of 3600 values it returns the one at index 3564, which leaves 35 above it.
double Percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100];
}

/// A minute of the shoot-em-up with the trigger held. Each frame also waits for the meshing that the last one began.
/// "p99_cpu_ms" adds up the work of all threads, and so leaves out the waiting on a busy machine.
void ScrollShmupTiles(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RunOptions options = BenchOptions();
    options.demo = "shmup";
    Run run(options);
    if (!run.Open()) return state.SkipWithError("the demo did not open");
    InputFeed::KeyDown(Key::Space);

    std::vector<double> elapsed, computed;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::clock_t computedBefore = std::clock();
        run.Frame();
        elapsed.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        computed.push_back(1000.0 * static_cast<double>(std::clock() - computedBefore) / CLOCKS_PER_SEC);
    }
    state.counters["p99_ms"] = Percentile99(elapsed);
    state.counters["p99_cpu_ms"] = Percentile99(computed);
}
// The fixed count makes each measurement cover the same number of frames.
BENCHMARK(ScrollShmupTiles)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kubrix
