/*
 * Keeps named files on disk below `Folder()` or, when that is empty, in a map belonging to the
 * run. Functions that take a file name from outside first refuse what `StaysInside` rejects, then
 * choose between the two stores. To replace a folder, the caller writes the new content under a
 * staged name and `ReplaceFolder` swaps it in.
 */
#include "engine/storage/DataFiles.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/Run.h"
#include "engine/storage/Files.h"

namespace quarry::DataFiles {
namespace {

RunStatic<std::map<std::string, std::string, std::less<>>> filesInMemory;
RunStatic<bool> failureReported;

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", Folder(), name);
}

bool Reported(bool written, std::string_view name) {
    // Later failures still return false, but without another message in the log.
    if (!written && !std::exchange(*failureReported, true)) Log::Warning("Cannot write {}", PathOf(name));
    return written;
}

bool AppendOnDisk(const std::string& path, std::string_view bytes, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        // Success clears `error`, so a file that does not exist yet is still written below.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    } else if (size + bytes.size() > limit) {
        // With a limit of 100, a file of 95 bytes takes 5 more, but 6 first send it to ".old",
        // replacing the one before. A single piece longer than the limit is written whole.
        std::filesystem::rename(path, path + ".old", error);
    }
    return !error && std::ofstream(path, std::ios::binary | std::ios::app) << bytes << std::flush;
}

/// Afterwards `staged` holds what `live` held, if anything; so may "<staged>.old".
bool SwapOnDisk(const std::string& live, const std::string& staged) {
    // The exchange is atomic but needs both names to exist, so the first write of a folder ends in
    // ENOENT and becomes a plain rename.
    if (renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, live.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (errno == ENOENT) {
        std::error_code ignored;  // the rename fails too
        std::filesystem::create_directories(std::filesystem::path(live).parent_path(), ignored);
        return std::rename(staged.c_str(), live.c_str()) == 0;
    }
    // A file system that cannot exchange: for a moment there is no `live`, and a reader then fetches again.
    const std::string old = staged + ".old";
    if (std::rename(live.c_str(), old.c_str()) != 0) return false;
    if (std::rename(staged.c_str(), live.c_str()) == 0) return true;
    // Puts the previous folder back, so that a failed swap does not leave `live` missing.
    std::rename(old.c_str(), live.c_str());
    return false;
}

/// The names in memory that lie in the folder `name`.
auto InMemoryFolder(std::string_view name) {
    // The slash keeps "save10/a" out of the folder "save1". The map is sorted, so the names with
    // this prefix form one unbroken range.
    const std::string prefix = fmt::format("{}/", name);
    auto first = filesInMemory->lower_bound(prefix);
    auto last = first;
    while (last != filesInMemory->end() && last->first.starts_with(prefix)) ++last;
    return std::pair{first, last};
}

}  // namespace

const std::string& Folder() {
    return Run::Current().Options().dataFolder;
}

std::optional<std::string> Read(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    if (!Folder().empty()) return ReadWholeFile(PathOf(name));

    const auto file = filesInMemory->find(name);
    return file == filesInMemory->end() ? std::nullopt : std::optional(file->second);
}

bool IsFile(std::string_view name) {
    if (!StaysInside(name)) return false;
    if (Folder().empty()) return filesInMemory->contains(name);
    std::error_code missing;
    const auto kind = std::filesystem::status(PathOf(name), missing).type();
    // Whatever exists and is not a directory counts as a file.
    return !missing && kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::directory;
}

void Load(std::string_view name, FunctionRef<void(const std::string&)> parse) {
    const std::optional<std::string> bytes = Read(name);
    try {
        if (bytes) parse(*bytes);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {0}, which is kept as {0}.unreadable: {1}", name, error.what());
        // `bytes` is set here, since a missing file never reaches `parse`. The copy keeps the
        // content even if a later save overwrites the original.
        Write(fmt::format("{}.unreadable", name), *bytes);
    }
}

bool Write(std::string_view name, std::string_view bytes) {
    if (!StaysInside(name)) return false;
    if (!Folder().empty()) return Reported(ReplaceFile(PathOf(name), bytes), name);

    (*filesInMemory)[std::string(name)] = bytes;
    return true;
}

bool ReplaceFolder(std::string_view name, std::string_view staged) {
    if (!StaysInside(name) || !StaysInside(staged)) return false;
    if (!Folder().empty()) {
        const bool swapped = SwapOnDisk(PathOf(name), PathOf(staged));
        // The previous content is under `staged` after an exchange and under ".old" after the
        // fallback, so both are cleared.
        Remove(staged);
        Remove(fmt::format("{}.old", staged));
        return Reported(swapped, name);
    }

    Remove(name);
    const auto [first, last] = InMemoryFolder(staged);
    std::map<std::string, std::string, std::less<>> moved;
    for (auto file = first; file != last; ++file) {
        // With `staged` as "new" and `name` as "save", "new/a" becomes "save/a".
        moved[fmt::format("{}{}", name, std::string_view(file->first).substr(staged.size()))] = std::move(file->second);
    }
    filesInMemory->erase(first, last);
    // `merge` does not replace keys that exist, so it relies on `Remove(name)` having cleared the
    // old files.
    filesInMemory->merge(moved);
    return true;
}

void Remove(std::string_view name) {
    if (!StaysInside(name)) return;
    if (!Folder().empty()) {
        std::error_code ignored;  // what cannot be removed now is removed by the next attempt
        std::filesystem::remove_all(PathOf(name), ignored);
        return;
    }
    // The map has no entries for folders, so the name is treated both as a file and as a prefix.
    filesInMemory->erase(std::string(name));
    const auto [first, last] = InMemoryFolder(name);
    filesInMemory->erase(first, last);
}

bool Append(std::string_view name, std::string_view bytes, std::size_t limit) {
    if (!StaysInside(name)) return false;
    if (!Folder().empty()) return Reported(AppendOnDisk(PathOf(name), bytes, limit), name);

    std::string& file = (*filesInMemory)[std::string(name)];
    // Adding the ".old" entry leaves `file` valid, because a `std::map` does not move its
    // elements.
    if (file.size() + bytes.size() > limit) Write(fmt::format("{}.old", name), std::exchange(file, {}));
    file += bytes;
    return true;
}

}  // namespace quarry::DataFiles
