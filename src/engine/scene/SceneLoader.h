#pragma once

#include <map>
#include <optional>

#include "engine/scene/Run.h"
#include "engine/scene/Scenes.h"

namespace quarry {

/// Takes scenes from a request to being open. A scene is read, built and prepared in full before the open ones are
/// touched, so a broken one costs nothing but its error.
class SceneLoader final : public System {
public:
    enum class Pace { AtOnce, Background };

    SceneLoader();

    /// Without `yaml` the scene is found in the content folders, or among those that were given as YAML before.
    SceneLoad Request(std::string_view name, LoadMode mode, Pace pace, std::optional<std::string> yaml = {});
    /// At the end of a frame: opens what is ready.
    void OpenRequested();
    /// A scene has been asked to replace the open ones, and has neither opened nor failed yet.
    bool Replacing() const;

    const std::vector<std::string>& BuildList() const { return buildList_; }

    Event<const std::string&, LoadMode> loaded;

private:
    struct Load;
    using LoadPtr = std::shared_ptr<Load>;
    using Phase = void (SceneLoader::*)(const LoadPtr&);

    void Read(const LoadPtr& load);
    void Build(const LoadPtr& load);
    void MarkReady(const LoadPtr& load);
    void Open(Load& load);
    void Remember(const Load& load);

    /// Does `work` where the load's pace says, then goes on to `next` unless it failed or was abandoned.
    void After(const LoadPtr& load, std::function<void()> work, Phase next);
    void Abandon(Load& load);

    std::vector<std::string> buildList_;
    std::vector<LoadPtr> pending_;
    /// The YAML of the scenes from outside the content folders, so that they can be opened again by name.
    std::map<std::string, std::string, std::less<>> given_;
};

}  // namespace quarry
