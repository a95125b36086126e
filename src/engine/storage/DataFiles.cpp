#include "engine/storage/DataFiles.h"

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
    if (!written && !std::exchange(*failureReported, true)) Log::Warning("Cannot write {}", PathOf(name));
    return written;
}

bool AppendOnDisk(const std::string& path, std::string_view bytes, std::size_t limit) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    } else if (size + bytes.size() > limit) {
        std::filesystem::rename(path, path + ".old", error);
    }
    return !error && std::ofstream(path, std::ios::binary | std::ios::app) << bytes << std::flush;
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

void Load(std::string_view name, FunctionRef<void(const std::string&)> parse) {
    const std::optional<std::string> bytes = Read(name);
    try {
        if (bytes) parse(*bytes);
    } catch (const std::exception& error) {
        Log::Warning("Cannot read {0}, which is kept as {0}.unreadable: {1}", name, error.what());
        Write(fmt::format("{}.unreadable", name), *bytes);
    }
}

bool Write(std::string_view name, std::string_view bytes) {
    if (!StaysInside(name)) return false;
    if (!Folder().empty()) return Reported(ReplaceFile(PathOf(name), bytes), name);

    (*filesInMemory)[std::string(name)] = bytes;
    return true;
}

bool Append(std::string_view name, std::string_view bytes, std::size_t limit) {
    if (!StaysInside(name)) return false;
    if (!Folder().empty()) return Reported(AppendOnDisk(PathOf(name), bytes, limit), name);

    std::string& file = (*filesInMemory)[std::string(name)];
    if (file.size() + bytes.size() > limit) Write(fmt::format("{}.old", name), std::exchange(file, {}));
    file += bytes;
    return true;
}

}  // namespace quarry::DataFiles
