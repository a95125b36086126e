#pragma once

#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/content/Node.h"
#include "engine/scene/Run.h"

namespace quarry {

/// The files behind `Content`. Unlike those functions, it may be used from workers.
class ContentFolders final : public System {
public:
    ContentFolders();

    std::optional<std::string> ReadFile(std::string_view path) const;
    Node Find(std::string_view folder, std::string_view name);
    /// The same for a name that was written in content: every problem with it is reported there.
    Node Require(std::string_view folder, const Node& name);
    std::vector<std::string> List(std::string_view folder) const;

    /// Has the workers parse every file now, so that no load has to later.
    void ReadAhead();

    const Node& Project() const { return project_; }

private:
    Node Document(const std::string& path);

    std::vector<std::string> folders_;
    std::mutex lock_;
    std::unordered_map<std::string, Node> documents_;
    Node project_;
};

}  // namespace quarry
