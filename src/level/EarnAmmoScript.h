#pragma once

#include "level/SelfHiding.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class Text;
class UIManager;
class Weapon;

/// Gives the weapon in hand one clip when it has run dry, and says so on the HUD. Its object is hidden otherwise.
class EarnAmmoScript : public SelfHiding, public AdStatusCallback {
public:
    Handle<Text> freeAmmoText;
    /// A second caption, which the notice hides.
    Handle<Text> earnAmmoText;
    float secondsToDisappearIndicator = 2;

    /// The object of the player's weapon inventory, whose active child is the weapon in hand.
    Handle<Object> m_WeaponList;
    Handle<Weapon> m_WeaponToReward;
    Handle<UIManager> UI;

    void RewardAmmo();
    /// Sets the reserve of the weapon in hand to one clip, as the level's balance scales it, and never to nothing.
    void GiveReward();
    void ShowTemporalIndicator();
    /// Leaves a notice to run its time.
    void HideOffer();
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnStart() override;
    void OnDisable() override;

    void FindUI();

    RoutineHandle notice_;
};

}  // namespace quarry
