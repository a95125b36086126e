/*
 * Runs the shop's screen: it follows the page's selection, takes payment from the `BlockCurrency`
 * balance, and writes purchases through the selected `UIWeapon`. `UpdateSelectedWeapon` rebuilds
 * the display from the balance and that weapon, so a change has to be made before the call in
 * order to be seen. Weapons and upgrades are both paid for through `Pay`, which opens the popup
 * when cubes are short. The popup adds to the same balance and has the screen refresh when it
 * closes.
 */
#include "menus/shop/UIWeaponUpgradeScreen.h"

#include <algorithm>
#include <cctype>

#include "core/BlockCurrency.h"
#include "core/Data.h"
#include "core/Finder.h"
#include "core/ListenWhileEnabled.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIButton.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/UIMenu.h"
#include "menus/shop/UIUpgradeSlot.h"
#include "menus/shop/UIWeapon.h"
#include "menus/shop/WeaponWorldSpacePage.h"
#include "services/ChocolateAds.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponStats.h"

namespace quarry {
namespace {

constexpr int kMagicCubes = 100;

// The values index `statsSlider`, so the two must keep the same order.
enum Bar { kDamage, kFireSpeed, kRange };

void InternalClose() {
    // `Close` passes this to the scene load. It does nothing if no menu is registered.
    if (const auto menu = Locator::Get<UIMenu>()) menu->object().SetActive(true);
}

}  // namespace

REFLECT(UIWeaponUpgradeScreen,
        CONFIGURED(rewardedCubes, maxValues, page, weaponName, UICurrency, UIWeaponCost, statsSlider, toggleUpgrade,
                   upgradeSlotManager, closeButton, freeCubesButton, buyWeaponButton, magicButton, buyWeaponAnimator,
                   currencyAnimator),
        OPERATIONS(UpdateSelectedWeapon, BuyWeapon, ToggleUpgrade, OpenPopup, NoInternetPanel, FreeCubesAd,
                   PlusButtonAd, ShowAd, GiveReward, AddCubes, RemoveCubes, AnalyticsPlusButton,
                   AnalyticsPressedPlusButton, Close, onVideoAdWatched, onVideoFailed));
REFLECT(UIWeaponUpgradePopup,
        CONFIGURED(closeButton, wacthVideosButton, currencyAnimator, cantBuyPanel, noInternetPanel),
        OPERATIONS(Close, ShowAd, GiveReward, AnalyticsFreeCubesPopUp, onVideoAdWatched, onVideoFailed));

std::string DisplayName(WeaponID id) {
    std::string name;
    for (const char letter : NameOf(id)) {
        // A space goes only between a small letter and a capital, so runs of capitals and digits
        // stay whole: "MiniSMG" becomes "Mini SMG", and "AK47" stays as it is.
        if (!name.empty() && std::islower(name.back()) && std::isupper(letter)) name += ' ';
        name += letter;
    }
    return name;
}

void UIWeaponUpgradeScreen::OnCreate() {
    Locator::Add(this);
    // `OnEnable` sets only the balance and the limits of the bars. The weapon itself is shown when
    // the page raises this event, at its start and after its moves.
    ListenWhileEnabled(page->onWeaponSelected, this, &UIWeaponUpgradeScreen::OnWeaponSelected);
    for (const auto& slot : toggleUpgrade)
        ListenWhileEnabled(slot->onToggle, this, &UIWeaponUpgradeScreen::ToggleUpgrade);
    ListenWhileEnabled(buyWeaponButton->up, this, &UIWeaponUpgradeScreen::BuyWeapon);
    ListenWhileEnabled(closeButton->up, this, &UIWeaponUpgradeScreen::Close);
    ListenWhileEnabled(freeCubesButton->up, this, &UIWeaponUpgradeScreen::FreeCubesAd);
    ListenWhileEnabled(magicButton->up, this, &UIWeaponUpgradeScreen::AddCubes);
}

void UIWeaponUpgradeScreen::OnEnable() {
    Analytics::Send("EnterWeaponUpgradeSystem");
    UpdateBlockCurrencyText();
    statsSlider[kDamage]->maxValue = maxValues.damage;
    statsSlider[kFireSpeed]->maxValue = maxValues.fireRate;
    statsSlider[kRange]->maxValue = maxValues.range;
}

void UIWeaponUpgradeScreen::UpdateBlockCurrencyText() {
    UICurrency->text = std::to_string(BlockCurrency::Balance());
}

void UIWeaponUpgradeScreen::UpdateSelectedWeapon() {
    UpdateBlockCurrencyText();

    const UIWeapon& selected = *page->Selected();
    buyWeaponButton->object().SetActive(!selected.Unlocked());
    weaponName->text = DisplayName(selected.id);
    // Without stats there are no prices or values to show, so only the balance, the name and the
    // buy button are updated.
    if (!selected.stats()) return;

    for (const WeaponUpgrade& upgrade : selected.stats()->upgrade) UpdateSlot(selected, upgrade);
    // The slots must be filled by now, since this reads their bought state, title and cost.
    upgradeSlotManager->CheckUnlockedSlots(selected);
    UIWeaponCost->text = std::to_string(selected.stats()->WeaponCost());
    SetSliders(selected);
}

void UIWeaponUpgradeScreen::UpdateSlot(const UIWeapon& selected, const WeaponUpgrade& upgrade) {
    const auto slot = GetToggleButton(upgrade.id);
    if (!slot) return;

    const WeaponAttachment* part = selected.AttachmentManager().GetFirst(upgrade.id);
    const bool forSale = part && !part->unlocked;
    const bool affordable = BlockCurrency::Balance() >= upgrade.cost;
    slot->SetCost(upgrade.cost);
    slot->SetActiveCostAndIcon(forSale);
    // The balance matters only until the part is bought: at a cost of 50 and a balance of 40, a
    // new part cannot be clicked, but a bought one can. A slot without a part, or of a weapon that
    // is not owned, cannot be clicked at all.
    slot->SetInteractable(selected.Unlocked() && part && (part->unlocked || affordable));
    if (part) slot->Set(*part);
    // The effect plays again on each refresh for as long as the part can be bought.
    if (forSale && slot->interactable()) slot->FXPlayBuyable();
}

void UIWeaponUpgradeScreen::SetSliders(const UIWeapon& selected) {
    // Needs a weapon with stats, which `UpdateSelectedWeapon` checks before it calls this.
    const WeaponStats& stats = *selected.stats();
    const WeaponValues values = stats.GetValues(stats.weapon()->values(), selected.AttachmentManager());
    statsSlider[kDamage]->SetValue(values.damage);
    // A delay of 0.2 gives 0.8 and a shorter one of 0.1 gives 0.9, so a faster weapon has the
    // longer bar.
    statsSlider[kFireSpeed]->SetValue(1 - values.fireRate);  // the rate is the delay between shots
    statsSlider[kRange]->SetValue(values.range);
}

Handle<UIUpgradeSlot> UIWeaponUpgradeScreen::GetToggleButton(WeaponUpgradeID id) const {
    const auto found = std::ranges::find_if(toggleUpgrade, [id](const auto& slot) { return slot->id() == id; });
    return found == toggleUpgrade.end() ? nullptr : *found;
}

bool UIWeaponUpgradeScreen::Pay(int price) {
    // A balance equal to the price is enough: 100 cubes pay a price of 100 and leave 0.
    if (BlockCurrency::Balance() < price) {
        OpenPopup();
        return false;
    }
    BlockCurrency::Remove(price);
    return true;
}

void UIWeaponUpgradeScreen::BuyWeapon() {
    UIWeapon& selected = *page->Selected();
    // `Pay` has to be the last test because it takes the cubes. Placed earlier, it would charge
    // for a weapon that is already owned or has no stats.
    if (!selected.stats() || selected.Unlocked() || !Pay(selected.stats()->WeaponCost())) return;

    // Ownership is stored before the refresh, which then hides the buy button and lets the slots
    // be clicked.
    selected.Set(true);
    Data::LastWeapon(static_cast<int>(selected.id));
    UpdateSelectedWeapon();
    buyWeaponAnimator->SetTrigger("Play");
    Analytics::Send("BuyWeaponWeaponUpgradeSystem");
}

// Both a slot's click and the button that offers the next upgrade end up here, so the state is
// checked again rather than taken from the slot.
void UIWeaponUpgradeScreen::ToggleUpgrade(WeaponUpgradeID id, bool on) {
    UIWeapon& selected = *page->Selected();
    const WeaponAttachment* part = selected.AttachmentManager().GetFirst(id);
    if (!selected.stats() || !selected.Unlocked() || !part) return;

    // Switching a bought part costs nothing. For a part that is not bought yet `on` is not used,
    // since a purchase equips it.
    if (part->unlocked) {
        selected.SetAttachment(id, true, on);
        UpdateSelectedWeapon();
    } else if (const WeaponUpgrade* upgrade = selected.stats()->GetUpgrade(id)) {
        BuyUpgrade(selected, *upgrade);
    }
}

void UIWeaponUpgradeScreen::BuyUpgrade(UIWeapon& selected, const WeaponUpgrade& upgrade) {
    if (!Pay(upgrade.cost)) return;

    // The part becomes bought and equipped in one step, after the payment and before the refresh
    // that rewrites the slot from it.
    selected.SetAttachment(upgrade.id, true, true);
    if (const auto slot = GetToggleButton(upgrade.id)) slot->FXPlayEquippable();
    UpdateSelectedWeapon();
    Analytics::Send("BuyUpgradeWeaponUpgradeSystem");
}

void UIWeaponUpgradeScreen::OpenPopup() {
    const auto popup = Finder::Get<UIWeaponUpgradePopup>();
    popup->Open(*popup->cantBuyPanel);
}

void UIWeaponUpgradeScreen::NoInternetPanel() {
    const auto popup = Finder::Get<UIWeaponUpgradePopup>();
    popup->Open(*popup->noInternetPanel);
}

void UIWeaponUpgradeScreen::FreeCubesAd() {
    Analytics::Send("WeaponUpgradesFreeCubes");
    ShowAd();
}

void UIWeaponUpgradeScreen::PlusButtonAd() {
    Analytics::Send("WeaponUpgradesFreeCubesNewPopUp");
    ShowAd();
}

void UIWeaponUpgradeScreen::ShowAd() {
    // `GiveReward` is handed over as the callback, so this method adds no cubes itself.
    ChocolateAds::Instance()->LoadRewardAd({this, &UIWeaponUpgradeScreen::GiveReward}, RewardPlace::FreeCubes);
}

void UIWeaponUpgradeScreen::GiveReward() {
    // The cubes go in before the refresh, because the balance text and the slots that can be
    // afforded are both worked out there.
    BlockCurrency::Add(rewardedCubes);
    UpdateSelectedWeapon();
    currencyAnimator->SetTrigger("Play");
}

void UIWeaponUpgradeScreen::AddCubes() {
    BlockCurrency::Add(kMagicCubes);
    UpdateSelectedWeapon();
}

void UIWeaponUpgradeScreen::AnalyticsPlusButton() {
    Analytics::Send("WeaponUpgradesPlusButton");
}

void UIWeaponUpgradeScreen::AnalyticsPressedPlusButton() {
    Analytics::Send("WeaponUpgradesPressedPlusButton");
}

void UIWeaponUpgradeScreen::Close() {
    const auto shell = Locator::Get<UIManager>();
    shell->object().SetActive(true);
    // The shell owns the callback, since this screen is gone by then.
    UIManager::LoadScene(SceneName::kMenu, {shell.Find(), InternalClose});
}

void UIWeaponUpgradePopup::OnCreate() {
    ListenWhileEnabled(closeButton->up, this, &UIWeaponUpgradePopup::Close);
    ListenWhileEnabled(wacthVideosButton->up, this, &UIWeaponUpgradePopup::ShowAd);
}

void UIWeaponUpgradePopup::Open(Object& panel) {
    object().SetActive(true);
    panel.SetActive(true);
}

void UIWeaponUpgradePopup::Close() {
    object().SetActive(false);
    // `GiveReward` closes the popup through here too, and its new cubes may have made more slots
    // affordable.
    Finder::Get<UIWeaponUpgradeScreen>()->UpdateSelectedWeapon();
}

void UIWeaponUpgradePopup::ShowAd() {
    AnalyticsFreeCubesPopUp();
    GiveReward();
}

void UIWeaponUpgradePopup::GiveReward() {
    // The amount is the screen's own, so a reward is the same size from either place. It is added
    // before `Close`, whose refresh shows the new balance.
    BlockCurrency::Add(Finder::Get<UIWeaponUpgradeScreen>()->rewardedCubes);
    Close();
    currencyAnimator->SetTrigger("Play");
}

void UIWeaponUpgradePopup::AnalyticsFreeCubesPopUp() {
    Analytics::Send("WeaponUpgradesFreeCubesPopUp");
}

}  // namespace quarry
