#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"

namespace quarry {

enum class LoadMode { Single, Additive };

/// How far a background load has come.
struct LoadProgress {
    /// 0 to 1; it is 1 only once the scene is open.
    float progress = 0;
    /// The scene is open, or never will be.
    bool done = false;
    /// The scene is unknown or broken, or a later request took its place.
    bool failed = false;
};

using SceneLoad = std::shared_ptr<const LoadProgress>;

/// A scene that cannot be loaded is an error that leaves the open one running.
/// Of the requests that replace the open scenes, the last one wins.
namespace Scenes {

/// Opens `scenes/<name>` at the end of this frame.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Parses and bakes on a worker, and opens the scene at the end of a later frame.
SceneLoad LoadInBackground(std::string_view name, LoadMode mode = LoadMode::Single);
/// The same for a scene that is not part of the content folder, given as YAML. Once opened, it joins the build list.
SceneLoad LoadTextInBackground(std::string_view name, std::string yaml, LoadMode mode = LoadMode::Single);

/// A scene has been asked to replace the open ones, at once or in the background, and is on its way.
bool Leaving();

/// The scene that was last opened in single mode.
const std::string& ActiveName();
bool IsOpen(std::string_view name);

/// The scene list of the game, or of the running demo. A scene's place in it is its build index.
const std::vector<std::string>& BuildList();
/// -1 for a scene that is not in the list.
int BuildIndex(std::string_view name);

/// Raised with the scene's name after its components' `OnCreate` and `OnEnable`, and before their `OnStart`.
Event<const std::string&, LoadMode>& Loaded();

/// The root objects of every open scene and those kept across loads, active or not, oldest first.
std::vector<Handle<Object>> Roots();
/// Those of the scene that `object` lives in, which need not be open yet.
std::vector<Handle<Object>> RootsBeside(const Object& object);

}  // namespace Scenes

}  // namespace quarry
