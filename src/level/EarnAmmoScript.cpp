#include "level/EarnAmmoScript.h"

#include "core/Locator.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "level/GamePauseTool.h"
#include "services/BalanceCentral.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

constexpr int kSingleShotReserve = 4;

int FreeReserve(int bulletsPerClip) {
    if (bulletsPerClip == 1) return kSingleShotReserve;
    const auto balance = BalanceCentral::Instance();
    const auto clip = static_cast<float>(bulletsPerClip);
    return TruncateToInt((balance ? balance->GetNumberOfClips() : 0) * clip / 100 + clip);
}

}  // namespace

REFLECT(EarnAmmoScript, CONFIGURED(freeAmmoText, earnAmmoText, secondsToDisappearIndicator),
        OPERATIONS(RewardAmmo, GiveReward, ShowTemporalIndicator));

void EarnAmmoScript::RewardAmmo() {
    ++UIManager::Instance()->adsCount;
    GiveReward();
    ShowTemporalIndicator();
    GamePauseTool::ResumeTheGame();
}

void EarnAmmoScript::GiveReward() {
    const auto inventory = Locator::Get<PlayerWeapons>();
    if (!inventory || !inventory->activeWeapon) return;
    inventory->activeWeapon->ammo = FreeReserve(inventory->activeWeapon->bulletsPerClip);
}

void EarnAmmoScript::ShowTemporalIndicator() {
    freeAmmoText->text = "You got free ammo";
    earnAmmoText->object().SetActive(false);
    object().SetActive(true);
    notice_.Stop();
    notice_ = Start("TurnIndicatorOff", HideAfter(secondsToDisappearIndicator));
}

void EarnAmmoScript::HideOffer() {
    if (!notice_) object().SetActive(false);
}

void EarnAmmoScript::OnDisable() {
    if (freeAmmoText) freeAmmoText->text = "Free ammo";
    if (earnAmmoText) earnAmmoText->object().SetActive(true);
}

}  // namespace quarry
