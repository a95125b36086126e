/*
 * Finds folders from the program's own path, the environment and the user database.
 */
#include "engine/host/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace quarry {
namespace {

std::filesystem::path PathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset gives an empty path, which is not absolute, so `UserDataFolder` goes on to its next
    // choice.
    return value ? value : "";
}

/// The home folder that the system's user database gives this account; empty when it has none.
std::filesystem::path AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? suggested : 4096);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit: 4096 bytes become 8192 and so on, until 1 MiB has
    // been tried.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace

std::string FolderBesideProgram(std::string_view name) {
    // With `content`, `/opt/game/bin/play` gives `/opt/game/content`: the first `parent_path`
    // drops the program, the second its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / name;
}

std::string UserDataFolder(std::string_view name) {
    if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const auto home = PathIn("HOME"); home.is_absolute()) return home / ".local/share" / name;
    if (const auto home = AccountHome(); home.is_absolute()) return home / ".local/share" / name;
    return {};
}

}  // namespace quarry
