/*
 * Times a frame among idle objects, and three kinds of search for the one object that differs from
 * them. Each benchmark builds its Crowd before its timed loop, with 100 or 10'000 idle objects, so
 * that comparing the two sizes shows what the idle ones cost.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchRun.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

class Bystander : public Behaviour {};
REFLECT(Bystander);

class Sought : public Behaviour {
    void OnFrame() override { transform().Rotate(kUp); }
};
REFLECT(Sought);

/// Any number of idle objects, and one busy one that was made after them all.
class Crowd {
public:
    explicit Crowd(std::int64_t size) {
        OpenObjects(run);
        for (std::int64_t index = 0; index < size; ++index) {
            const Handle<Object> bystander = Object::Create(fmt::format("Bystander {}", index));
            bystander->SetTag("Scenery");
            bystander->Add<Bystander>();
        }
        const Handle<Object> sought = Object::Create("Sought");
        sought->SetTag("Wanted");
        sought->Add<Sought>();
        // Plays the first frame after the objects were made here, where it is not timed.
        run.Frame();
    }

    // Member initializers run before the constructor's body, which fills the scene that this run
    // holds.
    Run run{BenchOptions()};
};

void FrameAmongIdleObjects(benchmark::State& state) {
    Crowd crowd(state.range());
    for (auto _ : state) crowd.run.Frame();
}
BENCHMARK(FrameAmongIdleObjects)->Arg(100)->Arg(10'000);

void Search(benchmark::State& state, bool (*finds)()) {
    const Crowd crowd(state.range());
    for (auto _ : state) {
        // A search that finds nothing ends the benchmark with an error, so a failed search never
        // passes for a fast one.
        if (!finds()) return state.SkipWithError("the search found nothing");
    }
}
BENCHMARK_CAPTURE(Search, ByName, [] { return bool(FindByName("Sought")); })->Arg(100)->Arg(10'000);
BENCHMARK_CAPTURE(Search, ByTag, [] { return bool(FindByTag("Wanted")); })->Arg(100)->Arg(10'000);
BENCHMARK_CAPTURE(Search, ByClass, [] { return bool(FindFirst<Sought>()); })->Arg(100)->Arg(10'000);

}  // namespace
}  // namespace quarry
