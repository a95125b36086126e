#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/Files.h"
#include "engine/storage/SaveFile.h"

namespace quarry {
namespace {

namespace fs = std::filesystem;

/// The largest save that a salvage reads.
constexpr std::size_t kFileBytes = 8 << 20;

void PutShort(std::string& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value & 0xff);
}

/// Leaf pages, each filled by `fill`, after a first page that holds only the header.
template <class Fill>
std::string CraftedSave(std::size_t pageSize, Fill fill) {
    std::string file(kFileBytes, '\0');
    file.replace(0, 24, std::string_view("SQLite format 3\0\x00\x00\x01\x01\x00\x40\x20\x20", 24));
    PutShort(file, 16, pageSize == 65536 ? 1 : pageSize);
    for (std::size_t page = 1; page < kFileBytes / pageSize; ++page) {
        std::string_view whole(file);
        std::string bytes(whole.substr(page * pageSize, pageSize));
        bytes[0] = 0x0a;
        fill(bytes, page);
        file.replace(page * pageSize, pageSize, bytes);
    }
    return file;
}

/// Cells five bytes apart, each of a 50-byte key that holds the next ten cells.
std::string NestedCells() {
    return CraftedSave(65536, [](std::string& page, std::size_t number) {
        const std::size_t count = (page.size() - 8 - 64) / 7;
        PutShort(page, 3, count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t at = 8 + 2 * count + 5 * k;
            PutShort(page, 8 + 2 * k, at);
            page.replace(at, 5, std::string{'\x36', '\x03', '\x71', '\x01', static_cast<char>(k ^ number)});
        }
    });
}

/// Every pointer of a page points to its one cell.
std::string OneCellEverywhere() {
    return CraftedSave(65536, [](std::string& page, std::size_t number) {
        const std::size_t count = (page.size() - 8 - 16) / 6, cell = 8 + 2 * count;
        PutShort(page, 3, count);
        for (std::size_t k = 0; k < count; ++k) PutShort(page, 8 + 2 * k, cell);
        page.replace(cell, 7,
                     std::string{'\x06', '\x03', '\x13', '\x08', static_cast<char>(number >> 8),
                                 static_cast<char>(number), 'x'});
    });
}

/// As many distinct rows as fit: cells of four-byte keys, eight bytes each, packed edge to edge.
std::string TightRows() {
    return CraftedSave(4096, [](std::string& page, std::size_t number) {
        const std::size_t count = (page.size() - 8) / 10;
        PutShort(page, 3, count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t at = 8 + 2 * count + 8 * k;
            PutShort(page, 8 + 2 * k, at);
            page.replace(at, 8,
                         std::string{'\x07', '\x03', '\x15', '\x09', static_cast<char>(number >> 8),
                                     static_cast<char>(number), static_cast<char>(k >> 8), static_cast<char>(k)});
        }
    });
}

/// The time and the rows of a salvage of a crafted save of the largest size, followed by its replacement with a new
/// save of what it kept: all that a start does with it.
void SalvageCraftedSave(benchmark::State& state, std::string (*craft)()) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("quarry-salvage-{}", getpid());
    fs::create_directories(folder);
    const std::string path = (folder / "preferences.db").string(), bytes = craft();
    std::size_t kept = 0, newSave = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!ReplaceFile(path, bytes)) state.SkipWithError("cannot write the save");
        state.ResumeTiming();
        const SalvagedSave salvaged = SaveFile::Salvage(path);
        kept = salvaged.values.size();
        const std::string aside = SaveFile::Replace(path, salvaged.values);
        state.PauseTiming();
        newSave = fs::file_size(path);
        fs::remove(aside);
        state.ResumeTiming();
    }
    state.counters["rows kept"] = static_cast<double>(kept);
    state.counters["new save MiB"] = static_cast<double>(newSave) / (1 << 20);
    fs::remove_all(folder);
}
BENCHMARK_CAPTURE(SalvageCraftedSave, NestedCells, NestedCells)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(SalvageCraftedSave, OneCellEverywhere, OneCellEverywhere)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SalvageCraftedSave, TightRows, TightRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace quarry
