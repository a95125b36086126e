#pragma once

#include <string>
#include <string_view>

namespace quarry {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    /// Creates the folders on the way.
    void Write(const std::string& relativePath, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace quarry
