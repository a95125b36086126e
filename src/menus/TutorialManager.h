#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSPlayer;
class Image;
class Stats;
class TextOrImageFader;
class UIGamePlay;
class UIInformationManager;
class UIManager;

/// Leads the player through looking, walking, picking up a gun and shooting, and hands the HUD back piece by piece.
/// It is registered in the `Locator`.
class TutorialManager : public Behaviour {
public:
    enum class TutorialStage { Look, Movement, Pickup, Shoot, Finished };

    /// Switched on at the start, and again when the tutorial is left.
    std::vector<Handle<Object>> OriginalDeactivate;
    std::vector<Handle<Stats>> enemies;
    Handle<Object> TutorialCanvas;
    Handle<Object> TutorialGun;
    Handle<TextOrImageFader> LookTutorial;
    Handle<TextOrImageFader> MovementTutorial;
    std::vector<Handle<Object>> GrabWeaponTutorial;
    std::vector<Handle<Object>> ShootTutorial;
    /// Plays an animation that ends in `UIEndTutorialAnimation::Ended`.
    Handle<Image> EndTutorialObj;

    TutorialStage stage = TutorialStage::Look;
    /// Now or in an earlier visit.
    bool finished = false;
    bool skipped = false;

    /// All have been beaten, and their bodies are gone.
    bool EnemiesDied() const;

    void NextStage();
    void FinishedTutorial();
    void Skip();
    /// Loads no scene: the back key does.
    void SkipWithBackButton();
    /// Finished or skipped in this frame: a back key that comes later in it is too late.
    bool LeftInThisFrame() const { return leftInFrame_ == Time::FrameCount(); }
    /// Ends the steps, and gives the HUD back.
    void ForceEndTutorial();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void StateMachine();
    void State_Look();
    void State_Move();
    void State_Pickup();
    void State_Shoot();
    void State_Finished();

    bool LookedAround() const;
    void ShowStick(bool shown, Color tint) const;
    void ShowFirePanel(bool shown, Color tint) const;
    void ShowCounters(bool shown) const;
    void Leave();

    Handle<UIManager> UI_;
    Handle<UIGamePlay> gameplay_;
    Handle<UIInformationManager> infomngr_;
    Handle<FPSPlayer> player_;

    float secondsInStage_ = 0;
    /// The player's angles once the view has settled, and the place where the walk began.
    std::optional<Vec3> originalrot_;
    Vec3 originalpos_{0};
    std::vector<bool> beaten_;
    bool ended_ = false;
    /// Finished or skipped: the first of them is the one reported and followed.
    bool left_ = false;
    int leftInFrame_ = -1;
};

class UIEndTutorialAnimation : public Behaviour {
public:
    /// The event at the end of the animation.
    void Ended();
};

}  // namespace quarry
