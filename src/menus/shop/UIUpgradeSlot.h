#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "weapons/WeaponID.h"

namespace quarry {

class Animator;
class Image;
class Picture;
class Text;
class UIButton;
class UIWeapon;
struct WeaponAttachment;

/// The shop's card for one upgrade level, beside a `Button`. It only shows and reports: the screen decides and stores.
class UIUpgradeSlot : public Behaviour, public PointerHandler {
public:
    struct Icon {
        WeaponAttachType type = WeaponAttachType::None;
        Handle<Object> gameObject;
    };
    /// Each has the trigger "Play".
    struct FX {
        Handle<Animator> animatorBuyable;
        Handle<Animator> animatorEquipped;
    };

    WeaponUpgradeID _type = WeaponUpgradeID::None;
    std::vector<Icon> icon;
    Handle<Text> titleLabel;
    Handle<Text> costLabel;
    Handle<Text> infoLabel;
    Handle<Image> cubeIcon;
    /// The background, which is `spriteOn` while the upgrade is equipped.
    Handle<Image> image;
    AssetPtr<Picture> spriteOn;
    AssetPtr<Picture> spriteOff;
    FX fx;

    /// A click, with the slot's level and whether it now shows as equipped.
    Event<WeaponUpgradeID, bool> onToggle;

    WeaponUpgradeID id() const { return _type; }
    /// Bought, and equipped.
    bool Unlocked() const { return unlocked_; }
    bool On() const { return on_; }
    const std::string& TitleLabel() const;
    const std::string& CostLabel() const;

    bool interactable() const;
    void SetInteractable(bool value);

    void Set(const WeaponAttachment& attach);
    void SetCost(int cost) { SetCost(std::to_string(cost)); }
    void SetCost(std::string text);
    void SetActiveCostAndIcon(bool value);
    void FXPlayBuyable();
    void FXPlayEquippable();

    /// Both change only what the slot shows.
    void Toggle();
    void BuyAndEquip();

    void OnPointerUp(const PointerEvent& event) override;

private:
    void SetIcon(WeaponAttachType type);
    void SetInfo();
    void SetSprite();

    bool unlocked_ = false;
    bool on_ = false;
};

/// The button that offers the first upgrade that is not bought yet.
class UIUpgradeSlotManager : public Behaviour {
public:
    /// In the order in which they are offered.
    std::vector<Handle<UIUpgradeSlot>> slots;
    Handle<UIButton> buyUpgradeButton;
    Handle<Text> buyUpgradeButtonText;
    Handle<Text> buyUpgradeButtonCostText;
    Handle<Image> blockIcon;

    /// Call it once the slots show `weapon`.
    void CheckUnlockedSlots(const UIWeapon& weapon);

private:
    void SetBuyUpgradeButton(const UIUpgradeSlot& slot);
};

}  // namespace quarry
