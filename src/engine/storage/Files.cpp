/*
 * Reads files whole, and replaces one by filling a draft beside it, syncing the draft and renaming
 * it over the target. `ReplaceFile` and `HasRoomFor` build their temporary names from the same
 * mark and letter count that `IsDraftName` checks, which is how `RemoveDrafts` recognises
 * leftovers. Failures come back as false or no value.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/base/Text.h"

namespace quarry {
namespace {

namespace fs = std::filesystem;

/// A draft is named after its file, with this and six letters or digits of `mkostemp` after it.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftLetters = 6;

bool IsDraftName(std::string_view name) {
    const std::size_t mark = name.rfind(kDraftMark);
    // In "a.db.draft-Ab3xYz" the mark is at 4, and 4 + 7 + 6 is the whole length, 17. A mark at 0
    // leaves no file name before it.
    if (mark == std::string_view::npos || mark == 0 || name.size() != mark + kDraftMark.size() + kDraftLetters)
        return false;
    return std::ranges::all_of(name.substr(mark + kDraftMark.size()),
                               [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; });
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // It may take only part of the bytes; the loop then offers the rest.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    // Fails when the file has shrunk since it was measured; an empty file gives an empty string,
    // not none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // creating the draft fails too
    fs::create_directories(fs::path(path).parent_path(), ignored);

    std::string draft = fmt::format("{}{}{}", path, kDraftMark, std::string(kDraftLetters, 'X'));
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;

    // Synced before the rename, or a power cut could leave the file's name on bytes that never
    // reached the disk.
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool HasRoomFor(const std::string& folder, std::size_t bytes) {
    // Named as a draft, so `RemoveDrafts` clears it if the program dies before `unlink`.
    std::string probe = fmt::format("{}/room{}{}", folder, kDraftMark, std::string(kDraftLetters, 'X'));
    const int file = mkostemp(probe.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool written = WriteAll(file, std::string(bytes, '\0')) && fsync(file) == 0;
    close(file);
    unlink(probe.c_str());
    return written;
}

void RemoveDrafts(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;  // what cannot be removed now is removed by a later start
        if (entry->is_regular_file(ignored) && IsDraftName(entry->path().filename().string()))
            fs::remove(entry->path(), ignored);
    }
}

bool StaysInside(std::string_view relativePath) {
    const auto isName = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    // System calls end a path at a null byte, so the path used would differ from the one checked.
    return relativePath.find('\0') == std::string_view::npos && !relativePath.empty() &&
           std::ranges::all_of(Split(relativePath, '/'), isName);
}

}  // namespace quarry
