#pragma once

#include <string>
#include <string_view>

namespace quarry {

/// A folder that lies next to the one holding this program, as `content` does.
std::string FolderBesideProgram(std::string_view name);

/// `name` in the user's data folder; empty when the user has no home.
std::string UserDataFolder(std::string_view name);

}  // namespace quarry
