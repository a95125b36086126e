#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/base/Text.h"

namespace quarry {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // creating the draft fails too
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;

    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool StaysInside(std::string_view relativePath) {
    const auto isName = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    return relativePath.find('\0') == std::string_view::npos && !relativePath.empty() &&
           std::ranges::all_of(Split(relativePath, '/'), isName);
}

}  // namespace quarry
