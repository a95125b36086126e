#pragma once

#include "level/SelfHiding.h"

namespace quarry {

class Text;

/// Gives the weapon in hand one clip when it has run dry, and says so on the HUD. Its object is hidden otherwise.
class EarnAmmoScript : public SelfHiding {
public:
    Handle<Text> freeAmmoText;
    /// A second caption, which the notice hides.
    Handle<Text> earnAmmoText;
    float secondsToDisappearIndicator = 2;

    void RewardAmmo();
    void GiveReward();
    void ShowTemporalIndicator();
    /// Leaves a notice to run its time.
    void HideOffer();

private:
    void OnDisable() override;

    RoutineHandle notice_;
};

}  // namespace quarry
