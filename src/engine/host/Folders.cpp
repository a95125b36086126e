#include "engine/host/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace quarry {
namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string FolderBesideProgram(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

std::string UserDataFolder(std::string_view name) {
    if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const auto home = PathIn("HOME"); home.is_absolute()) return home / ".local/share" / name;
    return {};
}

}  // namespace quarry
