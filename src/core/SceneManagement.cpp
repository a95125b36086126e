/*
 * Wraps the engine's scene calls and reads the kind of scene from the active scene's name. Loads
 * by index are turned into loads by name, after a range check that both index overloads share.
 */
#include "core/SceneManagement.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace quarry::SceneManagement {
namespace {

/// Where the number begins in "Level3".
constexpr std::size_t kNumberAt = 5;

const std::string* NameAt(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < Count()) return &Scenes::BuildList()[buildIndex];
    Log::Error("No scene has the build index {}", buildIndex);
    return nullptr;
}

}  // namespace

const std::string& Name() {
    return Scenes::ActiveName();
}

int Index() {
    return Scenes::BuildIndex(Name());
}

int Count() {
    return static_cast<int>(Scenes::BuildList().size());
}

int MenuIndex() {
    return Scenes::IsOpen(SceneName::kMenu) ? Scenes::BuildIndex(SceneName::kMenu) : -1;
}

bool IsLevel() {
    // The size test comes first, so the sixth character is read only if it exists. The cast
    // matters because `isdigit` is undefined for a negative `char`. The first five characters are
    // not compared with "Level".
    return Name().size() > kNumberAt && std::isdigit(static_cast<unsigned char>(Name()[kNumberAt]));
}

int LevelIndex() {
    return IsLevel() ? Name()[kNumberAt] - '0' : -1;
}

int LevelNumber() {
    if (!IsLevel()) return -1;
    const std::string_view rest = std::string_view(Name()).substr(kNumberAt);
    // Stops at the first character that is not a digit, so "Level12b" gives 12; when there is
    // none, the whole rest is taken.
    return ParseInt(rest.substr(0, rest.find_first_not_of("0123456789"))).value_or(-1);
}

bool IsTutorial() {
    return Name() == SceneName::kTutorial;
}

void Load(std::string_view sceneName, LoadMode mode) {
    Scenes::Load(sceneName, mode);
}

void Load(int sceneBuildIndex, LoadMode mode) {
    if (const std::string* name = NameAt(sceneBuildIndex)) Load(*name, mode);
}

SceneLoad LoadAsync(std::string_view sceneName, LoadMode mode) {
    return Scenes::LoadInBackground(sceneName, mode);
}

SceneLoad LoadAsync(int sceneBuildIndex, LoadMode mode) {
    if (const std::string* name = NameAt(sceneBuildIndex)) return LoadAsync(*name, mode);
    // A bad index still yields a progress object, already done and failed, so the caller need not
    // test for null.
    return std::make_shared<LoadProgress>(LoadProgress{.done = true, .failed = true});
}

}  // namespace quarry::SceneManagement
