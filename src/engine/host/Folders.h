#pragma once

#include <string>
#include <string_view>

namespace quarry {

/// A folder that lies next to the one holding this program, as `content` does.
std::string FolderBesideProgram(std::string_view name);

/// `name` in the user's data folder. Without an absolute HOME it lies in the home folder that the user database
/// gives the account; it is empty when that is not absolute either.
std::string UserDataFolder(std::string_view name);

}  // namespace quarry
