#pragma once

#include <array>

#include "core/ClosablePopup.h"
#include "core/UIButton.h"
#include "engine/content/Asset.h"

namespace quarry {

class Image;
class Picture;
class Text;
class Toggle;
class UIWeaponReward;

/// One of the difficulty popup's three choices. The group of their toggles switches the other two off.
class UIDifficultyButton : public UIButton {
public:
    Handle<Image> image;
    Handle<Toggle> toggle;
    AssetPtr<Picture> unselected;
    AssetPtr<Picture> selected;

    void Select();
    void Unselect();
    void SetSpriteSelected();
    void SetSpriteUnselected();
    /// For the toggle's event.
    void ToggleValueChange();
};

/// A star that, when it appears, is gold if the chosen difficulty earns it.
class StarHandleScript : public Behaviour {
public:
    /// The easiest difficulty that earns it.
    int m_StarIndex = 0;
    AssetPtr<Picture> m_GreyStar;
    AssetPtr<Picture> m_GoldStar;

private:
    void OnEnable() override;
};

/// Presents the next level's mission from inside a level, with a choice of difficulty.
class UIDifficultySelection : public ClosablePopup {
public:
    Handle<Text> title;
    Handle<Text> content1;
    Handle<Text> content2;
    Handle<Image> imageWeapon;
    Handle<UIButton> playButton;
    Handle<UIButton> closeButton;
    /// Easy, medium and hard.
    std::array<Handle<UIDifficultyButton>, 3> difficultyButton;
    AssetPtr<UIWeaponReward> weaponReward;

    /// The number of the level that is being played, which is also the index of the one presented.
    int level = 0;

    const AssetPtr<UIWeaponReward>& WeaponReward() const { return weaponReward; }

    void Open();
    void SetMode(int mode);
    void Play();
    /// Leaves for the map.
    void Close();
    void RemovePopup() override { Close(); }

    void SetTitle();
    void SetContent1();
    void SetContent2();
    void SetWeaponSprite();
    void SetDifficultyButtons();

private:
    void OnCreate() override;
    void OnStart() override { SetDifficultyButtons(); }
    void OnEnable() override;
};

/// Lets a level's screen open the shell's difficulty popup. It hides after the last level of a map, whose next
/// mission is on another map or does not exist.
class NextMissionButton : public Behaviour {
public:
    void Open();

private:
    void OnStart() override;
};

}  // namespace quarry
