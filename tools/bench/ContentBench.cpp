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

void CountPerEntry(benchmark::State& state, std::int64_t entries) {
    const double all = static_cast<double>(state.iterations() * entries);
    state.counters["nsPerEntry"] =
        benchmark::Counter(all * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void CountPerEntry(benchmark::State& state) {
    CountPerEntry(state, state.range());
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

/// Opens the scene of `objects`, which holds `entries` objects and references, and tells whether it was refused.
void OpenOrRefuseEachTime(benchmark::State& state, const std::string& objects, std::int64_t entries) {
    Run run{BenchOptions()};
    bool opened = true;
    for (auto _ : state) opened = OpenOrRefuseObjects(run, objects);
    state.SetLabel(opened ? "opened" : "refused");
    CountPerEntry(state, entries);
}

/// So many pins aimed at "Shelf/Box", where the shelf's own box comes after as many deeper objects named Box.
void FollowPathPastNamesakes(benchmark::State& state) {
    std::string objects = "Shelf: {children: {Crate: {children: {";
    for (std::int64_t index = 0; index < state.range(); ++index)
        objects += fmt::format("Box#{}: {{name: Box}}, ", index);
    objects += "}}, Box: {}}}\n  ";
    for (std::int64_t index = 0; index < state.range(); ++index) {
        objects += fmt::format("Pin {}: {{MapPin: {{target: Shelf/Box}}}}\n  ", index);
    }
    objects += "Eye: {Camera: {}}\n";

    OpenOrRefuseEachTime(state, objects, 2 * state.range());
}
BENCHMARK(FollowPathPastNamesakes)->Arg(2'000)->Arg(8'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// So many objects named A, each with a child B, and as many pins aimed at B by paths that differ but lead alike:
/// "A/./B/../B", "A/B/.././B" and so on, twelve turns each.
void FollowEqualPaths(benchmark::State& state) {
    constexpr int kTurns = 12;
    std::string objects;
    for (std::int64_t index = 0; index < state.range(); ++index) {
        objects += fmt::format("A#{}: {{name: A, children: {{B: {{}}}}}}\n  ", index);
    }
    for (std::int64_t index = 0; index < state.range(); ++index) {
        std::string path = "A/";
        for (int turn = 0; turn < kTurns; ++turn) path += (index >> turn & 1) ? "B/../" : "./";
        objects += fmt::format("Pin {}: {{MapPin: {{target: {}B}}}}\n  ", index, path);
    }
    objects += "Eye: {Camera: {}}\n";

    OpenOrRefuseEachTime(state, objects, 3 * state.range());
}
BENCHMARK(FollowEqualPaths)->Arg(1'000)->Arg(4'000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A full binary tree of objects named A and B, as deep as the argument, and a pin for each path of A and B that
/// leads into it from a root.
void FollowPathsThroughATree(benchmark::State& state) {
    const auto below = [](const auto& self, std::int64_t depth) -> std::string {
        if (depth == 0) return "{}";
        const std::string child = self(self, depth - 1);
        return fmt::format("{{children: {{A: {0}, B: {0}}}}}", child);
    };
    const std::string root = below(below, state.range() - 1);
    std::string objects = fmt::format("A: {0}\n  B: {0}\n  ", root);
    std::int64_t pins = 0;
    for (std::int64_t length = 1; length <= state.range(); ++length) {
        for (std::int64_t turns = 0; turns < std::int64_t{1} << length; ++turns, ++pins) {
            std::string path;
            for (std::int64_t step = 0; step < length; ++step) path += (turns >> step & 1) ? "B/" : "A/";
            path.pop_back();
            objects += fmt::format("Pin {}: {{MapPin: {{target: {}}}}}\n  ", pins, path);
        }
    }
    objects += "Eye: {Camera: {}}\n";

    OpenOrRefuseEachTime(state, objects, 2 * pins);
}
BENCHMARK(FollowPathsThroughATree)->Arg(8)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarry
