/*
 * Wraps encoded items in a JSON object and picks the folder that files live in.
 */
#include "core/FileData.h"

#include "engine/scene/Run.h"

namespace quarry {

std::string JsonArray::Wrap(const std::string& items, bool prettyPrint) {
    if (!prettyPrint) return "{\"Items\":" + items + "}";

    std::string json = "{\n    \"Items\": ";
    // Each line break gains four spaces, which nests the items one level deeper.
    for (char c : items) json += c == '\n' ? std::string("\n    ") : std::string(1, c);
    return json + "\n}";
}

FileData::FileData(Folder folder) {
    const RunOptions& options = Run::Current().Options();
    // Takes the last content folder, so that list must not be empty.
    filePath_ = folder == Folder::PersistentData ? options.dataFolder : options.contentFolders.back();
}

}  // namespace quarry
