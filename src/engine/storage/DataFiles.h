#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/FunctionRef.h"

/// Files in the run's data folder, or in memory when it has none. A name may include folders; one that would leave
/// the data folder names no file. Main thread only.
namespace quarry::DataFiles {

/// Empty when the run has none.
const std::string& Folder();

std::optional<std::string> Read(std::string_view name);

/// There is a file of this name, not a folder.
bool IsFile(std::string_view name);

/// Hands the file, if there is one, to `parse`. When that throws, a copy is kept as "<name>.unreadable".
void Load(std::string_view name, FunctionRef<void(const std::string&)> parse);

/// Replaces the file atomically. A failure is reported once in a run.
bool Write(std::string_view name, std::string_view bytes);

/// Puts the folder `staged` in the place of the folder `name` in one step: whenever the program dies, `name` holds
/// either all that it held or all that `staged` held. What it held is then removed, and so is `staged`.
bool ReplaceFolder(std::string_view name, std::string_view staged);

/// The file, or the folder with all that it holds. Nothing is done for one that does not exist.
void Remove(std::string_view name);

/// Adds to the end of a file. One that would outgrow `limit` bytes first becomes "<name>.old".
bool Append(std::string_view name, std::string_view bytes, std::size_t limit);

}  // namespace quarry::DataFiles
