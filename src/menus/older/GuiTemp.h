#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Gui.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class AudioClip;

/// The older immediate-mode screens, behind the start-of-level power-up offer. It needs an `AudioSource`, and
/// switches a sibling named "Levels".
class GuiTemp : public Behaviour, public AdStatusCallback {
public:
    enum class Level { Menu, Score, Credits, Settings, LevelSelect, GameOver, Store };

    Level level = Level::Menu;
    /// By index: 0 the top button, 5 and 6 the sound buttons, 10 and 12 the score and game-over titles,
    /// 13 the next-level button, 15 the retry button.
    std::vector<AssetPtr<Picture>> imgs;
    AssetPtr<AudioClip> ButtonClicked;
    std::string ProjectLeader, Designer, Programmer;
    GuiStyle GameStyle;
    /// Unless the save says otherwise.
    bool ZephraPro = false;

    bool startingOffer = true;

    void OnBackButtonPressed(bool canExit);
    /// Loads a scene once most of a sound has played.
    Routine MyDelay(std::string levelName, AssetPtr<AudioClip> audioVar);
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnImmediateDraw() override;

    void DrawSoundButtons();
    void DrawScore();
    void DrawTimerResult();
    void DrawCredits();
    void DrawSettings();
    void DrawGameOver();

    /// Its left edge and size are in tenths of the screen's width, its top in eighths of the height.
    Rect Cell(float left, float top, float width, float height) const;
    /// A button above the bottom margin, with its top `rise` tenths of the width up.
    Rect BottomLeft(float rise) const;
    void ShowLevels(bool shown) const;
    void Click() const;

    Vec2 screen_{0, 0}, margin_{0, 0}, unit_{0, 0};
    Handle<Object> levelLoader_;
    bool clockAlreadyBeaten_ = false;
};

}  // namespace quarry
