#pragma once

#include "core/ClosablePopup.h"
#include "engine/content/Asset.h"
#include "level/PowerUp.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class Picture;
class Image;
class Text;

/// The day's power-up offer, which the `UIManager` opens over the first map. A declined offer comes back once.
/// However it closes, it hides the power-up canvas too, since the map's markers take no taps while that shows.
class PowerUpManager : public ClosablePopup, public AdStatusCallback {
public:
    struct PanelEarn {
        Handle<Object> main;
        Handle<Object> buttonGameObject;
        Handle<Object> noThanksGameObject;
        Handle<Object> noInternetGameObject;

        void SetActive(bool value) const { main->SetActive(value); }
        void SetActive(bool value, bool internet, const Handle<Object>& closeButton) const;
    };

    Handle<Text> title;
    Handle<Image> image;
    AssetPtr<Picture> spriteSpecialBullet, spriteDoubleDamage, spriteBodyArmor, spriteSprint;
    /// What each kind does, in the order of `PowerUp::Type`, and the label that says so.
    std::vector<std::string> descriptions;
    Handle<Text> description;
    PanelEarn panelEarn;
    Handle<Object> panelCongratulations;
    Handle<Object> closeButton;
    Handle<Object> watchVideoTextObject;

    PowerUp::Type powerupType = PowerUp::Type::none;

    void EarnPowerUp() { GiveReward(); }
    void GiveReward();
    void NoThanks();
    void RemovePopup() override { NoThanks(); }
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowOffer();
    Routine CloseAfterCongratulations();

    std::string firstTitle_;
};

/// An icon that is in colour while its power-up is owned.
class PowerUpSwapScript : public Behaviour {
public:
    PowerUp::Type m_Type = PowerUp::Type::none;
    AssetPtr<Picture> m_Colour, m_Grey;

private:
    void OnEnable() override;
};

}  // namespace quarry
