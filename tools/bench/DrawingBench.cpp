/*
 * Times a frame and its offscreen drawing in a town built at random, with and without a second
 * light at the camera.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "bench/BenchRun.h"
#include "engine/render/Light.h"
#include "engine/render/Offscreen.h"
#include "engine/scene/Behaviour.h"

namespace quarry {
namespace {

constexpr int kBoxes = 2000;
constexpr int kFigures = 40;

/// A town of boxes around an open square, in which the camera stands among the figures.
void BuildTown() {
    constexpr std::array kKinds{"grass", "stone",  "cobble", "brick", "planks",
                                "log",   "leaves", "metal",  "crate", "sand"};
    Spawn(LoadTemplate("daylight"));
    // Centred at -1 and 2 high, the ground has its top at 0, where the other boxes stand once
    // raised by half their height.
    Spawn(LoadTemplate("blocks/grass"), {0, -1, 0})->transform().SetLocalScale({200, 2, 200});

    // The fixed seed builds the same town for both benchmarks, so that their times can be
    // compared.
    RandomStream random(1);
    // Counting starts at 1 because the ground is the first of the boxes.
    for (int count = 1; count < kBoxes; ++count) {
        const Vec3 size{random.Int(1, 4), random.Int(1, 6), random.Int(1, 4)};
        const Vec3 place = Euler(0, random.Real(0, 360), 0) * Vec3(0, size.y / 2, random.Real(16, 90));
        Spawn(LoadTemplate(fmt::format("blocks/{}", random.Pick(kKinds))), place)->transform().SetLocalScale(size);
    }
    for (int count = 0; count < kFigures; ++count) {
        Spawn(LoadTemplate("box_figure"), Euler(0, random.Real(0, 360), 0) * Vec3(0, 0, random.Real(4, 14)));
    }
}

/// At 1280 x 720, while the camera turns on the spot.
void DrawTown(benchmark::State& state, bool muzzleFlash) {
    Run run{BenchOptions()};
    OpenObjects(run, "[{name: Eye, position: [0, 1.7, 0], Camera: {fieldOfView: 75}, Light: {intensity: 8}}]");
    BuildTown();
    const Handle<Object> eye = FindByName("Eye");
    eye->Get<Light>()->SetEnabled(muzzleFlash);

    Offscreen offscreen;
    // This draw comes before the loop so that work done only once, at the first draw, stays out of
    // the times.
    offscreen.Draw();
    int mostCalls = 0;
    for (auto _ : state) {
        eye->transform().Rotate({0, 7, 0});
        run.Frame();
        // The view changes by 7 degrees an iteration, a full turn in about 52, so the counter
        // keeps the costliest view met.
        mostCalls = std::max(mostCalls, offscreen.Draw().drawCalls);
    }
    state.counters["drawCalls"] = mostCalls;
    state.counters["frames"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(DrawTown, InDaylight, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTown, WithMuzzleFlash, true)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
