#pragma once

#include "core/ClosablePopup.h"
#include "menus/OtherGamesButtonObj.h"

namespace quarry {

class Image;
class Text;
class UIWeaponReward;
class Weapon;

/// One place of the pause popup's carousel.
struct WeaponSelectionObj {
    Handle<Image> WeaponImg;
    Handle<Text> WeaponAmmo;

    /// None empties the place.
    void Show(const Handle<Weapon>& weapon) const;
};

/// The pause popup: the mission, a carousel of the carried weapons, and the ways out of the level.
/// `UIManager::TogglePause` stops time and opens it; resuming draws the weapon in the carousel's centre.
class PauseManager : public ClosablePopup {
public:
    Handle<Text> m_TimeText, m_EnemyText, m_MissionText;
    Handle<Image> m_MissionRewardImage;
    AssetPtr<UIWeaponReward> weaponReward;

    Handle<Text> m_WeaponName;
    WeaponSelectionObj LeftWeapon, MidWeapon, RightWeapon;

    /// Each opening promotes one of them.
    std::vector<OtherGamesButtonObj> m_OtherGames;
    Handle<Text> m_OtherGameNameField;
    Handle<Image> m_OtherGameSpriteField;

    bool opened = false;
    int m_OtherGameIndex = 0;
    /// -1 when the player carries nothing.
    int indexCenter = -1;

    void ClosePauseCanvas();
    void RemovePopup() override { ClosePauseCanvas(); }
    void LeftWeaponButton();
    void RightWeaponButton();
    void RestartLevel();
    void ReturnToMenu();
    void OpenOtherGameLink() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetRewardedWeaponImage() const;
    void PromoteOtherGame();
    void FindWeapons();
    void SetAllWeapons() const;
    void TurnCarouselTo(int index);

    /// The carried ones, in the inventory's order.
    std::vector<Handle<Weapon>> weapons_;
};

}  // namespace quarry
