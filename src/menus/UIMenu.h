#pragma once

#include "engine/scene/Behaviour.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class Text;
class UIButton;
class UIManager;

/// The main menu, on the shell's menu canvas.
class UIMenu : public Behaviour, public AdStatusCallback {
public:
    Handle<UIButton> playButton;
    Handle<UIButton> tutorialButton;
    Handle<UIButton> weaponButton;
    /// For the daily reward, which lives in the menu's scene and so cannot refer into the shell.
    Handle<Object> screen;
    Handle<Text> cubeLabel;
    /// The shell, from the registry at start.
    Handle<UIManager> UI;

    /// The very first time straight into the first level, and from then on to the map.
    void PlayButton();
    void LoadTutorial();
    void LoadWeaponUpgrade();
    void CreditButton();
    void CreatePrefsForLevelSelect();
    /// Neither does anything in this game.
    void MoreGamesButton() {}
    void TrailerButton() {}
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace quarry
