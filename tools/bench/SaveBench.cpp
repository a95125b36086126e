#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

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

/// Rows of 1,003-byte keys, as many as fit: each keeps all of its key on a page of the file, but runs on to a page
/// of its own in a new save of SQLite's smaller pages.
std::string LongKeys() {
    constexpr std::size_t kKey = 1003, kCell = 2 + 4 + kKey;  // the record's size, its head and its key
    return CraftedSave(65536, [](std::string& page, std::size_t number) {
        const std::size_t count = (page.size() - 8) / (kCell + 2);
        PutShort(page, 3, count);
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t at = 8 + 2 * count + kCell * k;
            PutShort(page, 8 + 2 * k, at);
            std::string key = fmt::format("{:04x}{:04x}", number, k);
            key.resize(kKey, 'k');
            page.replace(at, kCell, std::string("\x87\x6f\x04\x8f\x63\x08") + key);
        }
    });
}

/// Rows packed edge to edge, one of a 993-byte key to three of nine bytes: the mix that SQLite packs the loosest of
/// those tried.
std::string LongAndShortKeys() {
    constexpr std::size_t kLong = 993, kShort = 9;
    return CraftedSave(4096, [](std::string& page, std::size_t number) {
        std::vector<std::string> cells;
        for (std::size_t bytes = 8;; ++bytes) {
            std::string key = fmt::format("{:04x}{:05}", number, cells.size());
            std::string cell = cells.size() % 4 == 0
                                   ? std::string("\x87\x65\x04\x8f\x4f\x08", 6) + key.append(kLong - kShort, 'k')
                                   : std::string("\x0c\x03\x1f\x08", 4) + key;
            bytes += cell.size() + 2;
            if (bytes > page.size()) break;
            cells.push_back(std::move(cell));
        }
        PutShort(page, 3, cells.size());
        std::size_t at = 8 + 2 * cells.size();
        for (std::size_t k = 0; k < cells.size(); ++k) {
            PutShort(page, 8 + 2 * k, at);
            page.replace(at, cells[k].size(), cells[k]);
            at += cells[k].size();
        }
    });
}

/// Pages of a type that no page has, so that each is read both as a leaf and as an interior page, of 8,182 cells four
/// bytes apart. Each claims a record of 81,953 bytes whose first 16,422 lie on the page (as many as fit beside the
/// pointers) before a page number that no page has; one reserved byte at the end of each page lowers the room for
/// them.
std::string CellsBeforeNoOverflow() {
    constexpr std::size_t kCells = 8182;
    std::string file = CraftedSave(65536, [](std::string& page, std::size_t) {
        page[0] = 0x01;
        PutShort(page, 3, kCells);
        for (std::size_t k = 0; k < kCells; ++k) {
            const std::size_t at = 8 + 2 * kCells + 4 * k;
            PutShort(page, 8 + 2 * k, at);
            page.replace(at, 3, "\x85\x80\x21");
        }
    });
    file[20] = 1;
    return file;
}

void AddToSums(std::string_view bytes, std::uint32_t sums[2]) {
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
        sums[0] += word(at) + sums[1];
        sums[1] += word(at + 4) + sums[0];
    }
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t value) {
    PutShort(bytes, at, value >> 16);
    PutShort(bytes, at + 2, value & 0xffff);
}

/// A log that a crash might have left beside the file, whose header names a version that SQLite refuses, of the
/// largest size, each frame a commit of one more page like those of the file, past its end.
std::string RefusedLogOfMorePages(const std::string& file) {
    constexpr std::size_t kPage = 65536, kLogHeader = 32, kFrameHeader = 24;
    constexpr std::uint32_t kLittleEndianSums = 0x377f0682, kOtherVersion = 3007001;
    std::string log(kLogHeader, '\0');
    PutWord(log, 0, kLittleEndianSums);
    PutWord(log, 4, kOtherVersion);
    PutWord(log, 8, kPage);
    PutWord(log, 16, 0x5a17);
    PutWord(log, 20, 0x5a18);
    std::uint32_t sums[2] = {0, 0};
    AddToSums(std::string_view(log).substr(0, kLogHeader - 8), sums);
    PutWord(log, 24, sums[0]);
    PutWord(log, 28, sums[1]);
    const std::string_view page = std::string_view(file).substr(kPage, kPage);
    const std::size_t filePages = file.size() / kPage;
    for (std::size_t frame = 0; log.size() + kFrameHeader + kPage <= kFileBytes; ++frame) {
        std::string header(kFrameHeader, '\0');
        PutWord(header, 0, filePages + 1 + frame);
        PutWord(header, 4, filePages + 1 + frame);
        header.replace(8, 8, log, 16, 8);
        AddToSums(std::string_view(header).substr(0, 8), sums);
        AddToSums(page, sums);
        PutWord(header, 16, sums[0]);
        PutWord(header, 20, sums[1]);
        log += header;
        log += page;
    }
    return log;
}

/// The time and the rows of a salvage of a crafted save of the largest size, followed by its replacement with a new
/// save of what it kept, and the first commit to that, of nothing changed since: all that a start does with it.
void SalvageCraftedSave(benchmark::State& state, std::string (*craft)(), bool withLog = false) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("quarry-salvage-{}", getpid());
    fs::create_directories(folder);
    const std::string path = (folder / "preferences.db").string(), bytes = craft();
    const std::string log = withLog ? RefusedLogOfMorePages(bytes) : std::string();
    std::size_t kept = 0, newSave = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!ReplaceFile(path, bytes) || (withLog && !ReplaceFile(path + "-wal", log))) {
            state.SkipWithError("cannot write the save");
        }
        state.ResumeTiming();
        const SalvagedSave salvaged = SaveFile::Salvage(path);
        kept = salvaged.values.size();
        const std::string aside = SaveFile::Replace(path, salvaged.values);
        SaveFile::Open(path).Write({}, salvaged.values);
        state.PauseTiming();
        newSave = fs::file_size(path);  // with the log folded in as the file closed
        fs::remove(aside);
        fs::remove(aside + "-wal");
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
BENCHMARK_CAPTURE(SalvageCraftedSave, LongKeys, LongKeys)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(SalvageCraftedSave, LongAndShortKeys, LongAndShortKeys)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(SalvageCraftedSave, CellsBeforeNoOverflow, CellsBeforeNoOverflow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SalvageCraftedSave, CellsBeforeNoOverflowWithARefusedLog, CellsBeforeNoOverflow, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace quarry
