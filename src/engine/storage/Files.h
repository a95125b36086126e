#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarry {

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Creates the folders on the way. Whenever the program dies, the file is either the old one or the new one.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

/// Whether a new file of `bytes` can be written whole into the folder now.
bool HasRoomFor(const std::string& folder, std::size_t bytes);

/// Removes from the folder itself (not the folders in it) the drafts that `ReplaceFile` leaves when the program dies
/// during it, and nothing else.
void RemoveDrafts(const std::string& folder);

/// A relative path that cannot leave the folder it is joined to.
bool StaysInside(std::string_view relativePath);

}  // namespace quarry
