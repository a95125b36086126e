#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "services/AdStatusCallback.h"
#include "weapons/WeaponID.h"
#include "weapons/WeaponValues.h"

namespace quarry {

class Animator;
class Slider;
class Text;
class UIButton;
class UIUpgradeSlot;
class UIUpgradeSlotManager;
class UIWeapon;
class WeaponWorldSpacePage;
struct WeaponUpgrade;

/// "Grenade Launcher" for `GrenadeLauncher`.
std::string DisplayName(WeaponID id);

/// The shop: it shows the carousel's weapon, sells it and its upgrades for cubes, and hands out free ones.
/// It is registered in the `Locator`, and meets its popup through the scene's `Finder`.
class UIWeaponUpgradeScreen : public Behaviour, public AdStatusCallback {
public:
    /// For one video.
    int rewardedCubes = 0;
    /// What fills each stat bar.
    WeaponValues maxValues;

    Handle<WeaponWorldSpacePage> page;
    Handle<Text> weaponName;
    Handle<Text> UICurrency;
    Handle<Text> UIWeaponCost;
    /// Damage, fire speed and range.
    std::array<Handle<Slider>, 3> statsSlider;
    std::vector<Handle<UIUpgradeSlot>> toggleUpgrade;
    Handle<UIUpgradeSlotManager> upgradeSlotManager;

    Handle<UIButton> closeButton;
    Handle<UIButton> freeCubesButton;
    Handle<UIButton> buyWeaponButton;
    /// A cheat for designers.
    Handle<UIButton> magicButton;

    /// Each has the trigger "Play".
    Handle<Animator> buyWeaponAnimator;
    Handle<Animator> currencyAnimator;

    /// Shows the balance, and all about the carousel's selection.
    void UpdateSelectedWeapon();

    void BuyWeapon();
    /// Buys and equips that level of the selected weapon or, once it is bought, equips it as `on` says.
    void ToggleUpgrade(WeaponUpgradeID id, bool on);

    void OpenPopup();
    void NoInternetPanel();

    void FreeCubesAd();
    void PlusButtonAd();
    void ShowAd();
    void GiveReward();
    void AddCubes();
    /// Despite its name it adds them too, which scenes may rely on.
    void RemoveCubes() { AddCubes(); }
    static void AnalyticsPlusButton();
    static void AnalyticsPressedPlusButton();

    /// Back to the menu.
    void Close();
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnWeaponSelected(UIWeapon&) { UpdateSelectedWeapon(); }
    void UpdateBlockCurrencyText();
    void UpdateSlot(const UIWeapon& selected, const WeaponUpgrade& upgrade);
    void SetSliders(const UIWeapon& selected);
    Handle<UIUpgradeSlot> GetToggleButton(WeaponUpgradeID id) const;

    /// With too few cubes it takes none, opens the popup and returns false.
    bool Pay(int price);
    void BuyUpgrade(UIWeapon& selected, const WeaponUpgrade& upgrade);
};

/// The shop's popup: too few cubes, or no connection.
class UIWeaponUpgradePopup : public Behaviour, public AdStatusCallback {
public:
    Handle<UIButton> closeButton;
    Handle<UIButton> wacthVideosButton;
    Handle<Animator> currencyAnimator;
    Handle<Object> cantBuyPanel;
    Handle<Object> noInternetPanel;

    void Open(Object& panel);
    void Close();
    /// The cubes come at once, without a video.
    void ShowAd();
    void GiveReward();
    static void AnalyticsFreeCubesPopUp();
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    void OnCreate() override;
};

}  // namespace quarry
