/*
 * Fills the pause popup each time it is enabled and carries out its buttons. Opening copies the
 * HUD's texts, picks a game to promote and collects the usable weapons into `weapons_`. The side
 * buttons only move `indexCenter` through that list; the weapon in hand changes in
 * ClosePauseCanvas and not before.
 */
#include "menus/PauseManager.h"

#include "core/IndexUtility.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/content/RequiredAsset.h"
#include "engine/online/Analytics.h"
#include "engine/online/Links.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/TimeManager.h"
#include "menus/UIWeaponReward.h"
#include "player/FPSPlayer.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

/// The HUD outlives the level.
void ResetVitalsDisplay() {
    UIManager::Instance()->ArmorUIBar->SetActive(false);
    Locator::Get<FPSPlayer>()->ResetHealth();
}

}  // namespace

REFLECT(OtherGamesButtonObj, CONFIGURED(GameName, GameLink, GameImage));
REFLECT(WeaponSelectionObj, CONFIGURED(WeaponImg, WeaponAmmo));
REFLECT(PauseManager, BASE(ClosablePopup),
        CONFIGURED(m_TimeText, m_EnemyText, m_MissionText, m_MissionRewardImage, weaponReward, m_WeaponName, LeftWeapon,
                   MidWeapon, RightWeapon, m_OtherGames, m_OtherGameNameField, m_OtherGameSpriteField),
        STATE(opened, m_OtherGameIndex, indexCenter),
        OPERATIONS(ClosePauseCanvas, LeftWeaponButton, RightWeaponButton, RestartLevel, ReturnToMenu,
                   OpenOtherGameLink));

void WeaponSelectionObj::Show(const Handle<Weapon>& weapon) const {
    WeaponImg->Show(weapon ? weapon->mySprite : nullptr);
    WeaponAmmo->text = weapon ? fmt::format("{}/{}", weapon->bulletsLeft, weapon->ammo) : "";
}

void PauseManager::OnEnable() {
    ClosablePopup::OnEnable();
    opened = true;
    m_TimeText->text = UIInformationManager::Instance()->m_TimerText->text;
    m_EnemyText->text = UIInformationManager::Instance()->m_EnemyText->text;
    SetRewardedWeaponImage();
    PromoteOtherGame();
    // Has to run before SetAllWeapons, which draws from the list and the centre set here.
    FindWeapons();
    SetAllWeapons();
}

void PauseManager::OnDisable() {
    ClosablePopup::OnDisable();
    opened = false;
}

void PauseManager::SetRewardedWeaponImage() const {
    // Rewards and required times are looked up from 0, so level 1 asks for entry 0. A level number
    // of 0 gives -1, which blanks the mission text.
    const int level = SceneManagement::LevelNumber() - 1;
    m_MissionRewardImage->Show(Required(weaponReward).GetSprite(level));
    m_MissionText->text =
        level < 0 ? "" : fmt::format("Finish mission within {} to win", TimeManager::FormatTimeRequire(level));
}

void PauseManager::PromoteOtherGame() {
    m_OtherGameIndex = Random().Int(0, static_cast<int>(m_OtherGames.size()));
    // At least one game has to be configured, since `at` throws on an empty list. The index is
    // kept so that the link opened later belongs to the game on show.
    const OtherGamesButtonObj& game = m_OtherGames.at(m_OtherGameIndex);
    m_OtherGameNameField->text = game.GameName;
    m_OtherGameSpriteField->Show(game.GameImage);
}

void PauseManager::OpenOtherGameLink() const {
    Analytics::Send("ClickOtherGame");
    Links::Open(m_OtherGames.at(m_OtherGameIndex).GameLink);
}

/// The weapon in hand takes the centre; with bare hands, the last one does.
void PauseManager::FindWeapons() {
    weapons_.clear();
    indexCenter = -1;
    const auto inventory = Locator::Get<PlayerWeapons>();
    if (!inventory) return;

    for (const Handle<Weapon>& weapon : inventory->weapons) {
        // Empty slots, bare hands and locked weapons get no place in the carousel.
        if (!weapon || weapon->id == WeaponID::Unarmed || !weapon->unlocked) continue;
        weapons_.push_back(weapon);
        // The weapon was just added, so its index is the last one: if the second of three is in
        // hand, the centre is 1.
        if (weapon == inventory->activeWeapon) indexCenter = IndexUtility::Last(weapons_);
    }
    // On an empty list this has to stay below 0, which SetAllWeapons and ClosePauseCanvas take as
    // nothing carried.
    if (indexCenter < 0) indexCenter = IndexUtility::Last(weapons_);
}

void PauseManager::SetAllWeapons() const {
    const Handle<Weapon> centre = indexCenter < 0 ? nullptr : weapons_[indexCenter];
    const bool hasSides = weapons_.size() > 1;
    MidWeapon.Show(centre);
    // A lone weapon leaves both sides empty. Otherwise the neighbours' indices are used unchecked,
    // so Remove and Add must stay inside the list at both its ends.
    LeftWeapon.Show(hasSides ? weapons_[IndexUtility::Remove(indexCenter, weapons_)] : nullptr);
    RightWeapon.Show(hasSides ? weapons_[IndexUtility::Add(indexCenter, weapons_)] : nullptr);
    m_WeaponName->text = centre ? centre->object().Name() : "";
}

void PauseManager::LeftWeaponButton() {
    TurnCarouselTo(IndexUtility::Remove(indexCenter, weapons_));
}

void PauseManager::RightWeaponButton() {
    TurnCarouselTo(IndexUtility::Add(indexCenter, weapons_));
}

void PauseManager::TurnCarouselTo(int index) {
    // The callers work out the index even for an empty list; it is dropped here, and the centre
    // keeps its value.
    if (weapons_.size() <= 1) return;
    indexCenter = index;
    SetAllWeapons();
    if (m_WeaponName->text == "Knife") m_WeaponName->text = "Machete";
}

void PauseManager::ClosePauseCanvas() {
    object().SetActive(false);
    // Only a full stop is lifted; a scale of 0.5, say, stays as it is.
    if (Time::Scale() == 0) Time::SetScale(1);
    // The list dates from the opening, so the handle is tested again before use.
    if (indexCenter < 0 || !weapons_[indexCenter]) return;

    PlayerWeapons& inventory = *Locator::Get<PlayerWeapons>();
    // The weapon already in hand is not selected a second time.
    if (const WeaponID id = weapons_[indexCenter]->id; id != inventory.currentWeaponID) inventory.SelectWeapon(id);
}

// Unlike ClosePauseCanvas, it neither changes the time scale nor selects a weapon.
void PauseManager::RestartLevel() {
    object().SetActive(false);
    ResetVitalsDisplay();
    UIManager::LoadScene(SceneManagement::Name());
}

void PauseManager::ReturnToMenu() {
    // The calls below still use the player and the inventory, so the level must not be gone when
    // Load returns. ClosePauseCanvas also restarts stopped time.
    SceneManagement::Load(SceneName::kMenu);
    ResetVitalsDisplay();
    ClosePauseCanvas();
}

}  // namespace quarry
