#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "bench/BenchRun.h"
#include "engine/online/ContentDelivery.h"
#include "engine/scene/Object.h"

namespace quarry {
namespace {

/// The longest frame while a catalogue is listed that holds one bundle and, besides it, a number of keys of no use
/// to the game. The frames must go on while it is read.
void ListLargeCatalogue(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quarry-catalogue-{}", getpid());
    std::filesystem::create_directories(folder / "online/large");
    std::string catalogue = "bundle:\n  - {key: LevelExt-7, file: Level7.yaml, size: 1, sha256: x}\n";
    for (int key = 0; key < state.range(0); ++key) catalogue += fmt::format("unused{}: 0\n", key);
    std::ofstream(folder / "online/large/catalogue.yaml") << catalogue;

    RunOptions options = BenchOptions();
    options.contentFolders.insert(options.contentFolders.begin(), folder);
    options.lockstep = false;
    Run run(options);
    OpenObjects(run);

    for (auto _ : state) {
        const Handle<Object> holder = Object::Create("Delivery");
        const auto delivery = holder->Add<ContentDelivery>();
        delivery->server = "bundled:large";
        const Delivery listing = delivery->List("bundle");
        std::chrono::duration<double> longest{};
        while (!listing->done) {
            const auto start = std::chrono::steady_clock::now();
            run.Frame();
            longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        }
        if (!listing->Succeeded()) state.SkipWithError("the catalogue was refused");
        state.SetIterationTime(longest.count());
        DestroyNow(holder);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(ListLargeCatalogue)->Arg(5000)->Arg(20000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
