#pragma once

#include <mutex>
#include <unordered_map>

#include "engine/content/Node.h"
#include "engine/scene/Run.h"

namespace quarry {

class ContentFolders;

/// An object as content describes it, with its bases and overrides worked in. A scene's objects are its children.
struct Blueprint {
    struct Part {
        /// "Class" or "Class#label".
        Node key;
        Node fields;
    };

    std::string name;
    std::string templateName;
    /// The keys in lower case: tag, layer, position and so on.
    Node settings;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Turns templates and scenes into blueprints, each once. It touches no object, so workers may use it.
class BlueprintLibrary final : public System {
public:
    using Shared = std::shared_ptr<const Blueprint>;

    BlueprintLibrary();

    Shared Template(const Node& name);
    Shared Scene(const std::string& name);
    Shared SceneFrom(const Node& document);

private:
    class Expansion;

    ContentFolders& folders_;
    std::mutex lock_;
    /// By folder and name.
    std::unordered_map<std::string, Shared> expanded_;
};

}  // namespace quarry
