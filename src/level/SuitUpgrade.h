#pragma once

#include "core/ClosablePopup.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class FPSPlayer;

/// The popup of the armour suit's six boosts. Time stands while it is open. A boost's button gives way to its
/// "earned" marker, which is all that the last three do.
class SuitUpgrade : public ClosablePopup, public AdStatusCallback {
public:
    Handle<Object> suitUpgradeCanvas;
    int newJumpSpeed = 0;
    int newWalkSpeed = 0;
    /// Of the sprint.
    int newSpeed = 0;
    /// The health boost sets the first and then heals by the second, up to the player's maximum.
    float newHealth = 0;
    float healthToAdd = 0;
    Handle<Object> button1Ad, button2Ad, button3Ad, button4Ad, button5Ad, button6Ad;
    Handle<Object> button1Earned, button2Earned, button3Earned, button4Earned, button5Earned, button6Earned;

    /// The time scale to return to.
    float pausedTime = 0;

    void JumpBoost();
    void SpeedBoost();
    void HealthBoost();
    void OtherBoost() { MarkEarned(*button4Ad, *button4Earned); }
    void AnotherBoost() { MarkEarned(*button5Ad, *button5Earned); }
    void DamageBoost() { MarkEarned(*button6Ad, *button6Earned); }

    void Close();
    void RemovePopup() override { Close(); }
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnEnable() override;

    static void MarkEarned(Object& button, Object& marker);

    Handle<FPSPlayer> player_;
};

}  // namespace quarry
