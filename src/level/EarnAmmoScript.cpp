/*
 * Refills the reserve of the weapon in hand and shows a short notice about it. RewardAmmo is the
 * whole sequence: it finds the inventory, lets GiveReward pick the active weapon and set its ammo,
 * starts the notice and resumes the game. The notice borrows the captions of the offer, and
 * OnDisable puts them back.
 */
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

/// The weapon asks again whenever it is dry, so a grant of nothing would be asked for every frame: however far the
/// balance lowers it, a grant is at least one bullet.
constexpr int kLeastReserve = 1;

int FreeReserve(int bulletsPerClip) {
    if (bulletsPerClip == 1) return kSingleShotReserve;
    const auto balance = BalanceCentral::Instance();
    const auto clip = static_cast<float>(bulletsPerClip);
    // The balance figure works as a percentage added to one clip. For a clip of 30, a figure of 50
    // gives 45 and -50 gives 15, while -100 gives 0, which is then raised to 1.
    const int reserve = balance ? TruncateToInt(balance->GetNumberOfClips() * clip / 100 + clip) : bulletsPerClip;
    return std::max(reserve, kLeastReserve);
}

}  // namespace

REFLECT(EarnAmmoScript, CONFIGURED(freeAmmoText, earnAmmoText, secondsToDisappearIndicator),
        STATE(m_WeaponList, m_WeaponToReward, UI),
        OPERATIONS(RewardAmmo, GiveReward, ShowTemporalIndicator, onVideoAdWatched, onVideoFailed));

void EarnAmmoScript::OnStart() {
    FindUI();
}

void EarnAmmoScript::FindUI() {
    if (!UI) UI = Locator::Get<UIManager>();
}

void EarnAmmoScript::RewardAmmo() {
    // The object is normally hidden, so a reward can come before OnStart has run.
    FindUI();
    ++UI->adsCount;
    Handle<PlayerWeapons> inventory = Locator::Get<PlayerWeapons>();
    if (!inventory) inventory = FindFirst<PlayerWeapons>();
    m_WeaponList = inventory ? Handle<Object>(inventory->object()) : nullptr;
    GiveReward();
    ShowTemporalIndicator();
    GamePauseTool::ResumeTheGame();
}

void EarnAmmoScript::GiveReward() {
    m_WeaponToReward = nullptr;
    if (!m_WeaponList) return;
    for (const auto& child : m_WeaponList->transform().Children()) {
        // If several weapons are active, the last child wins.
        if (const auto weapon = child->Get<Weapon>(); weapon && child->object().Active()) m_WeaponToReward = weapon;
    }
    // The reserve is replaced, not added to.
    if (m_WeaponToReward) m_WeaponToReward->ammo = FreeReserve(m_WeaponToReward->bulletsPerClip);
}

void EarnAmmoScript::ShowTemporalIndicator() {
    freeAmmoText->text = "You got free ammo";
    earnAmmoText->object().SetActive(false);
    object().SetActive(true);
    // A second reward during the notice would otherwise be hidden by the first one's timer, ahead
    // of its own time.
    notice_.Stop();
    notice_ = Start("TurnIndicatorOff", HideAfter(secondsToDisappearIndicator));
}

void EarnAmmoScript::HideOffer() {
    if (!notice_) object().SetActive(false);
}

void EarnAmmoScript::OnDisable() {
    // However the object comes to be hidden, its next showing begins with the offer's captions.
    if (freeAmmoText) freeAmmoText->text = "Free ammo";
    if (earnAmmoText) earnAmmoText->object().SetActive(true);
}

}  // namespace quarry
