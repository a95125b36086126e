/*
 * Offers scene loading and scene queries as free functions over the current run's SceneLoader and
 * World. It keeps no state of its own: each call looks its system up through Run::Get, and so
 * throws when there is no run.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace quarry::Scenes {

void Load(std::string_view name, LoadMode mode) {
    // The progress is dropped, so a caller of this function learns of a failure only from the log.
    Run::Get<SceneLoader>().Request(name, mode, SceneLoader::Pace::AtOnce);
}

SceneLoad LoadInBackground(std::string_view name, LoadMode mode) {
    return Run::Get<SceneLoader>().Request(name, mode, SceneLoader::Pace::Background);
}

SceneLoad LoadTextInBackground(std::string_view name, std::string yaml, LoadMode mode) {
    return Run::Get<SceneLoader>().Request(name, mode, SceneLoader::Pace::Background, std::move(yaml));
}

bool Leaving() {
    return Run::Get<SceneLoader>().Replacing();
}

const std::string& ActiveName() {
    return Run::Get<World>().ActiveScene().name;
}

bool IsOpen(std::string_view name) {
    // A scene that is built but still waiting to open does not count.
    return std::ranges::any_of(Run::Get<World>().Scenes(), [&](const Scene& s) { return s.open && s.name == name; });
}

const std::vector<std::string>& BuildList() {
    return Run::Get<SceneLoader>().BuildList();
}

int BuildIndex(std::string_view name) {
    // With a list of Menu and Town, "Town" gives 1 and "Cave" gives -1. A name listed twice gives
    // its first place.
    const auto found = std::ranges::find(BuildList(), name);
    return found == BuildList().end() ? -1 : static_cast<int>(found - BuildList().begin());
}

Event<const std::string&, LoadMode>& Loaded() {
    return Run::Get<SceneLoader>().loaded;
}

std::vector<Handle<Object>> Roots() {
    const std::vector<Object*> roots = Run::Get<World>().Roots([](const Scene& scene) { return scene.open; });
    return {roots.begin(), roots.end()};
}

std::vector<Handle<Object>> RootsBeside(const Object& object) {
    // By address, because a scene that is being reloaded exists twice under one name.
    const auto isHome = [&](const Scene& scene) { return &scene.name == &object.SceneName(); };
    const std::vector<Object*> roots = Run::Get<World>().Roots(isHome);
    return {roots.begin(), roots.end()};
}

}  // namespace quarry::Scenes
