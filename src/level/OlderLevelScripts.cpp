/*
 * Both buttons put the time scale back to 1 before anything else, and the timer's coroutine adds
 * one to its count after each real second until it is stopped.
 */
#include "level/OlderLevelScripts.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "services/LaunchController.h"

namespace quarry {

REFLECT(CompletedLevelScript, OPERATIONS(TryAgain, NextLevel, onVideoAdWatched, onVideoFailed));
REFLECT(LevelTimer, STATE(seconds));

void CompletedLevelScript::TryAgain() {
    Time::SetScale(1);
    SceneManagement::Load(SceneManagement::Index());
}

void CompletedLevelScript::NextLevel() {
    Time::SetScale(1);
    if (!Locator::Contains<UIManager>()) return;

    // With a levelCount of 10, level index 9 just hides the panel, while 10 loads the level
    // select.
    if (SceneManagement::LevelIndex() < Locator::Get<LaunchController>()->levelCount) {
        object().SetActive(false);
    } else {
        SceneManagement::Load(SceneName::kLevelSelect);
    }
}

void LevelTimer::OnStart() {
    instance_ = this;
    Start("TimeCounter", TimeCounter());
}

Routine LevelTimer::TimeCounter() {
    for (seconds = 0;; ++seconds) co_await WaitForRealSeconds(1);
}

}  // namespace quarry
