#pragma once

#include "core/BackButton.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class SaveLifeScript;
class Text;
class UIButton;

/// The revive popup. Activating its object stops the game and counts a death; left alone, it gives up.
class UISaveMe : public Behaviour, public IPopup {
public:
    /// The first shows online, the second offline.
    Handle<Object> saveButtonGameObject;
    Handle<Object> noInternetGameObject;
    Handle<Text> selfDestructLabel;

    int closeSeconds = -1;
    /// Over all levels, this one included.
    int deaths = 0;
    bool isPaused = false;

    /// Freezes the countdown, or lets it run on.
    void PauseCounter(bool paused) { isPaused = paused; }
    void RemovePopup() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InternetAvailable() const;
    void Open();
    Routine CountDown(int length);
};

/// The same offer without a countdown, for scenes that show it themselves. It is not on the back key's stack.
class UIRemoveAdsGameplay : public Behaviour, public IPopup {
public:
    Handle<UIButton> watchVideo;
    Handle<SaveLifeScript> saveLife;
    /// In a menu it neither stops time nor gives up a level.
    bool isMenuPanel = false;

    int deaths = 0;

    bool IsMenuPanel() const { return isMenuPanel; }

    void WatchVideo();
    void ClosePopup();
    void RemovePopup() override { ClosePopup(); }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace quarry
