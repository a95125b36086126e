/*
 * Shows the upgrades of a weapon in slots, and offers the next unbought one on a separate button.
 * A click changes the slot's look at once and then raises `onToggle`, on which the screen pays and
 * stores. The screen then writes the slots anew from the weapon's parts, so a slot's `unlocked_`
 * and `on_` are only copies for display. The manager has to run after that, since it reads those
 * copies and the slots' labels.
 */
#include "menus/shop/UIUpgradeSlot.h"

#include <algorithm>

#include "core/Finder.h"
#include "core/UIButton.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/shop/UIWeapon.h"
#include "menus/shop/UIWeaponUpgradeScreen.h"

namespace quarry {

REFLECT(UIUpgradeSlot::Icon, CONFIGURED(type, gameObject));
REFLECT(UIUpgradeSlot::FX, CONFIGURED(animatorBuyable, animatorEquipped));
REFLECT(UIUpgradeSlot,
        CONFIGURED(_type, icon, titleLabel, costLabel, infoLabel, cubeIcon, image, spriteOn, spriteOff, fx),
        STATE(Unlocked, On, interactable), OPERATIONS(Toggle, BuyAndEquip));
REFLECT(UIUpgradeSlotManager,
        CONFIGURED(slots, buyUpgradeButton, buyUpgradeButtonText, buyUpgradeButtonCostText, blockIcon));

const std::string& UIUpgradeSlot::TitleLabel() const {
    return titleLabel->text;
}

const std::string& UIUpgradeSlot::CostLabel() const {
    return costLabel->text;
}

bool UIUpgradeSlot::interactable() const {
    return Get<Button>()->interactable;
}

void UIUpgradeSlot::SetInteractable(bool value) {
    Get<Button>()->interactable = value;
}

void UIUpgradeSlot::Set(const WeaponAttachment& attach) {
    SetIcon(attach.type());
    titleLabel->text = NameOf(attach.type());
    unlocked_ = attach.unlocked;
    on_ = attach.on;
    SetInfo();
    SetSprite();
}

void UIUpgradeSlot::SetIcon(WeaponAttachType type) {
    // A type that is missing from `icon` leaves all the pictures hidden.
    for (const Icon& picture : icon) picture.gameObject->SetActive(picture.type == type);
}

void UIUpgradeSlot::SetInfo() {
    if (unlocked_) {
        infoLabel->text = on_ ? "Equipped" : "Unequipped";
    } else {
        infoLabel->text = NameOf(_type);
    }
}

void UIUpgradeSlot::SetSprite() {
    image->sprite = on_ ? spriteOn : spriteOff;
}

void UIUpgradeSlot::SetCost(std::string text) {
    costLabel->text = std::move(text);
}

void UIUpgradeSlot::SetActiveCostAndIcon(bool value) {
    costLabel->object().SetActive(value);
    cubeIcon->object().SetActive(value);
}

void UIUpgradeSlot::FXPlayBuyable() {
    fx.animatorBuyable->SetTrigger("Play");
}

void UIUpgradeSlot::FXPlayEquippable() {
    fx.animatorEquipped->SetTrigger("Play");
}

void UIUpgradeSlot::Toggle() {
    on_ = !on_;
    SetInfo();
    SetSprite();
}

void UIUpgradeSlot::BuyAndEquip() {
    // The flag is set first because `Toggle` writes the info text from it. On a slot that is
    // already bought this is a plain toggle, so `OnPointerUp` can use it for both cases.
    unlocked_ = true;
    Toggle();
}

void UIUpgradeSlot::OnPointerUp(const PointerEvent&) {
    if (!interactable()) return;
    BuyAndEquip();
    onToggle.Raise(_type, on_);
}

void UIUpgradeSlotManager::CheckUnlockedSlots(const UIWeapon& weapon) {
    const auto next = std::ranges::find_if(slots, [](const auto& slot) { return !slot->Unlocked(); });
    // A weapon that is not owned offers no upgrade, and neither does one whose slots are all
    // bought. The button is hidden then.
    const bool offered = weapon.Unlocked() && next != slots.end();
    buyUpgradeButton->object().SetActive(offered);
    if (offered) SetBuyUpgradeButton(**next);
}

void UIUpgradeSlotManager::SetBuyUpgradeButton(const UIUpgradeSlot& slot) {
    buyUpgradeButtonText->text = "Buy " + slot.TitleLabel();
    buyUpgradeButtonCostText->text = slot.CostLabel();
    blockIcon->SetEnabled(true);

    // This runs again on later refreshes, so the earlier handler must go, or one press would also
    // ask for levels offered before.
    buyUpgradeButton->ClearOnUp();
    // The press asks for the level on offer now, and goes to the screen without touching the slot.
    // The button does not look at the balance: with too few cubes, the screen opens its popup.
    buyUpgradeButton->AddOnUp(
        {this, [level = slot.id()] { Finder::Get<UIWeaponUpgradeScreen>()->ToggleUpgrade(level, true); }});
}

}  // namespace quarry
