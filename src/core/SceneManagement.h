#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scenes.h"

namespace quarry {

/// The scenes that code asks for by name.
namespace SceneName {

inline constexpr char kMenu[] = "Menu";
inline constexpr char kLevelSelect[] = "LevelSelect";
inline constexpr char kLevelSelect1[] = "LevelSelect1";
inline constexpr char kLevelSelect2[] = "LevelSelect2";
inline constexpr char kTutorial[] = "Tutorial";
inline constexpr char kWeaponUpgrade[] = "WeaponUpgrade";
inline constexpr char kCredits[] = "Credits";
inline constexpr char kCinematic[] = "Cinematic";
inline constexpr char kResultScreen[] = "UIPointSystem";
inline constexpr char kAdTest[] = "AdTestScene";

}  // namespace SceneName

/// Loads scenes, and tells what kind of scene is active.
namespace SceneManagement {

const std::string& Name();
/// The active scene's build index; -1 for one that is not in the build list.
int Index();
int Count();
/// -1 unless the menu is open.
int MenuIndex();

/// The sixth character of the scene's name is a digit.
bool IsLevel();
/// That one digit, so 1 for "Level12"; -1 outside a level.
int LevelIndex();
/// All the digits, so 12 for "Level12"; -1 outside a level. Progress is stored under this number.
int LevelNumber();
bool IsTutorial();

/// At the end of this frame.
void Load(std::string_view sceneName, LoadMode mode = LoadMode::Single);
void Load(int sceneBuildIndex, LoadMode mode = LoadMode::Single);
SceneLoad LoadAsync(std::string_view sceneName, LoadMode mode = LoadMode::Single);
SceneLoad LoadAsync(int sceneBuildIndex, LoadMode mode = LoadMode::Single);

}  // namespace SceneManagement

}  // namespace quarry
