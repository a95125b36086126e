#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class Image;
class Picture;
class Text;

/// The two answers to the revive popup, whose object it shares: continue, or give up.
class SaveLifeScript : public Behaviour, public AdStatusCallback {
public:
    /// Seconds of protection after continuing.
    int invulnerabilityShieldDuration = 3;
    /// Heals to `HealthReward` instead of to 100.
    bool OverrideHealthReward = false;
    float HealthReward = 200;
    Handle<Text> saveText;
    Handle<Image> adImage;
    AssetPtr<Picture> freeIcon;

    /// False for the first real second, so that a click meant as a shot answers nothing.
    bool m_SafeGuard = false;
    bool m_FellDown = false;

    /// The next revive returns the player to where the level began.
    void FallingDown() { m_FellDown = true; }

    void SaveLife();
    /// Does not wait for the guard.
    void FreeSaveLife();
    void GiveReward();

    void DontSave();
    /// Power-ups buy another try at the level, and are lost; a player without any goes back to the map.
    void KillPlayer();
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnEnable() override;

    Routine RaiseGuard();
};

}  // namespace quarry
