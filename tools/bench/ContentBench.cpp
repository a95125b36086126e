#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>

#include "bench/BenchRun.h"
#include "engine/content/Node.h"
#include "engine/host/Folders.h"
#include "engine/storage/Files.h"

namespace quarry {
namespace {

// Reading content should cost the same for each entry, however many there are: the counters are per entry, so
// the figures at either size should match.

void CountPerEntry(benchmark::State& state) {
    const double entries = static_cast<double>(state.iterations() * state.range());
    state.counters["nsPerEntry"] =
        benchmark::Counter(entries * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// Opens the scene of `objects` from its text to its first frame, again and again.
void OpenEachTime(benchmark::State& state, const std::string& objects) {
    Run run{BenchOptions()};
    for (auto _ : state) OpenObjects(run, objects);
    CountPerEntry(state);
}

/// A catalogue of levels, each under its own key, and the one that is wanted at the end.
void ReadMapping(benchmark::State& state) {
    std::string yaml;
    for (std::int64_t index = 0; index < state.range(); ++index) {
        yaml += fmt::format("Level-{0}: {{file: extra/Level{0}.yaml, size: {1}}}\n", index, 4000 + index % 997);
    }
    const std::string last = fmt::format("Level-{}", state.range() - 1);

    for (auto _ : state) {
        const Node catalogue = Node::Parse(yaml, "catalogue.yaml");
        benchmark::DoNotOptimize(catalogue.Require(last).Require("size").Int());
    }
    CountPerEntry(state);
}
BENCHMARK(ReadMapping)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Every YAML file that the game ships, each parsed as loading it would.
void ReadShippedContent(benchmark::State& state) {
    std::vector<std::pair<std::string, std::string>> files;
    std::int64_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FolderBesideProgram("content"))) {
        if (entry.path().extension() != ".yaml") continue;
        files.emplace_back(entry.path().string(), ReadWholeFile(entry.path().string()).value_or(""));
        bytes += static_cast<std::int64_t>(files.back().second.size());
    }

    for (auto _ : state) {
        for (const auto& [name, yaml] : files) benchmark::DoNotOptimize(Node::Parse(yaml, name));
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(ReadShippedContent)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A scene of so many empty objects, each with a name of its own.
void OpenEmptyObjects(benchmark::State& state) {
    std::string objects;
    for (std::int64_t index = 0; index < state.range(); ++index) objects += fmt::format("Empty {}: {{}}\n  ", index);

    OpenEachTime(state, objects);
}
BENCHMARK(OpenEmptyObjects)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// So many pins aimed at "Stop/Sign", past as many objects named Stop of which only the last holds a sign.
void FollowPathReferences(benchmark::State& state) {
    std::string objects;
    for (std::int64_t index = 0; index < state.range(); ++index) {
        objects += fmt::format("Stop#{}: {{name: Stop}}\n  ", index);
        objects += fmt::format("Pin {}: {{MapPin: {{target: Stop/Sign}}}}\n  ", index);
    }
    objects += "Stop#last: {name: Stop, children: {Sign: {}}}\n  Eye: {Camera: {}}\n";

    OpenEachTime(state, objects);
}
BENCHMARK(FollowPathReferences)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// So many buttons, each of its own, that call the one sound source at the end of the scene by its class alone.
void FindCalledClasses(benchmark::State& state) {
    std::string objects;
    for (std::int64_t index = 0; index < state.range(); ++index) {
        objects += fmt::format("Button {}: {{Button: {{onClick: AudioSource.Play}}}}\n  ", index);
    }
    objects += "Speaker: {AudioSource: {}}\n";

    OpenEachTime(state, objects);
}
BENCHMARK(FindCalledClasses)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
