#pragma once

#include "engine/scene/Behaviour.h"
#include "services/AdStatusCallback.h"

namespace quarry {

/// The buttons of the older level-complete panel.
class CompletedLevelScript : public Behaviour, public AdStatusCallback {
public:
    void TryAgain();
    /// Hides the panel or, after the last level, goes to the level select.
    void NextLevel();
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}
};

/// Counts the real seconds since it started, paused ones included.
class LevelTimer : public Behaviour {
public:
    int seconds = 0;

    /// The one that started last.
    static Handle<LevelTimer> Instance() { return instance_; }

private:
    void OnStart() override;
    Routine TimeCounter();

    static inline Handle<LevelTimer> instance_;
};

}  // namespace quarry
