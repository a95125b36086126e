/*
 * Turns records and arrays of records into JSON text and back, and keeps each in a file of its
 * own. Saving pretty-prints the value and hands the text to ReplaceFile; loading reads the whole
 * file and parses it only if it was there. Arrays go through JsonArray on both paths, because
 * their file holds an object with the list inside.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/RecordJson.h"

namespace quarry {

/// An array as the JSON object `{"Items": [...]}`.
namespace JsonArray {

std::string Wrap(const std::string& items, bool prettyPrint);

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return Wrap(RecordJson::ToJson(array, prettyPrint), prettyPrint);
}

template <class T>
std::vector<T> FromJson(std::string_view json) {
    // The member name must stay the same as the one that `Wrap` writes.
    return RecordJson::FromJson<std::vector<T>>(json, "Items");
}

}  // namespace JsonArray

/// Plain records as JSON files in one folder. Loading a file that does not suit the type throws a `ContentError`.
class FileData {
public:
    enum class Folder { PersistentData, Content };

    explicit FileData(Folder folder);
    explicit FileData(std::string filePath) : filePath_(std::move(filePath)) {}
    FileData(const std::string& filePath, const std::string& relativePath) : filePath_(filePath + "/" + relativePath) {}

    const std::string& FilePath() const { return filePath_; }
    // The name comes without its extension: "save" in the folder "data" gives "data/save.json".
    std::string PathFromName(const std::string& fileName) const { return filePath_ + "/" + fileName + ".json"; }

    template <class T>
    bool Save(const std::string& fileName, const T& value) const {
        return ReplaceFile(PathFromName(fileName), RecordJson::ToJson(value, true));
    }
    // Overload resolution prefers this one for a vector, as it is the more specialised.
    // `LoadArray` is its counterpart, since it unwraps the list again.
    template <class T>
    bool Save(const std::string& fileName, const std::vector<T>& values) const {
        return ReplaceFile(PathFromName(fileName), JsonArray::ToJson(values, true));
    }

    /// None when there is no such file.
    template <class T>
    std::optional<T> Load(const std::string& fileName) const {
        const auto json = ReadWholeFile(PathFromName(fileName));
        return json ? std::optional(RecordJson::FromJson<T>(*json)) : std::nullopt;
    }
    template <class T>
    std::optional<std::vector<T>> LoadArray(const std::string& fileName) const {
        const auto json = ReadWholeFile(PathFromName(fileName));
        return json ? std::optional(JsonArray::FromJson<T>(*json)) : std::nullopt;
    }

private:
    std::string filePath_;
};

}  // namespace quarry
