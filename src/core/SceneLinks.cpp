/*
 * Opens a scene by name after a click, a collider press or a delay.
 */
#include "core/SceneLinks.h"

#include "core/SceneManagement.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(LoadScene, CONFIGURED(LevelToLoad), OPERATIONS(OnClick));
REFLECT(ButtonClick, CONFIGURED(ButtonLocation));
REFLECT(SplashScreenTimer, CONFIGURED(secondsToWait, sceneToChangeTo));

void LoadScene::OnStart() {
    // Filled in once, so renaming the object later does not change the target.
    if (LevelToLoad.empty()) LevelToLoad = object().Name();
}

void LoadScene::OnClick() {
    SceneManagement::Load(LevelToLoad);
}

void ButtonClick::OnColliderPressed() {
    SceneManagement::Load(ButtonLocation);
}

void SplashScreenTimer::OnCreate() {
    Time::SetTargetFrameRate(60);
}

void SplashScreenTimer::OnStart() {
    // The name is read when the delay ends, so a change made meanwhile counts.
    CallLater(secondsToWait, [this] { SceneManagement::Load(sceneToChangeTo); });
}

}  // namespace quarry
