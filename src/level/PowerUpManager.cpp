/*
 * Runs the daily offer as a popup: enabling it picks a power-up and fills in the panel, and the
 * player then takes or refuses it. Either way the day is stored, which is what ChoosePowerUp
 * checks the next time. Closing goes through deactivating the object, so OnDisable can hide the
 * canvas as well.
 */
#include "level/PowerUpManager.h"

#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quarry {
namespace {

constexpr float kCongratulationSeconds = 10;

}  // namespace

REFLECT(PowerUpManager::PanelEarn, CONFIGURED(main, buttonGameObject, noThanksGameObject, noInternetGameObject));
REFLECT(PowerUpManager,
        CONFIGURED(title, image, spriteSpecialBullet, spriteDoubleDamage, spriteBodyArmor, spriteSprint, descriptions,
                   description, panelEarn, panelCongratulations, closeButton, watchVideoTextObject),
        STATE(powerupType),
        OPERATIONS(EarnPowerUp, GiveReward, NoThanks, RemovePopup, onVideoAdWatched, onVideoFailed));
REFLECT(PowerUpSwapScript, CONFIGURED(m_Type, m_Colour, m_Grey));

// Without internet the notice replaces both buttons, so the close button is shown as a way out.
// With internet the close button is left as it was, which is why ShowOffer hides it beforehand.
void PowerUpManager::PanelEarn::SetActive(bool value, bool internet, const Handle<Object>& closeButton) const {
    SetActive(value);
    if (!value) return;
    buttonGameObject->SetActive(internet);
    noThanksGameObject->SetActive(internet);
    noInternetGameObject->SetActive(!internet);
    if (!internet && closeButton) closeButton->SetActive(true);
}

void PowerUpManager::OnCreate() {
    watchVideoTextObject->SetActive(true);
    // ShowOffer may overwrite the title with "last chance", so the first text is kept to be put
    // back.
    firstTitle_ = title->text;
}

void PowerUpManager::OnEnable() {
    ClosablePopup::OnEnable();
    PowerUp::Load();
    powerupType = PowerUp::ChoosePowerUp(false);
    if (powerupType == PowerUp::Type::none) {
        object().SetActive(false);
    } else {
        ShowOffer();
    }
}

void PowerUpManager::OnDisable() {
    ClosablePopup::OnDisable();
    if (const auto ui = UIManager::Instance(); ui && ui->m_PowerUpCanvas) ui->m_PowerUpCanvas->SetActive(false);
}

void PowerUpManager::ShowOffer() {
    const int kind = static_cast<int>(powerupType);
    title->text = IsStoredDayToday(StoredKey::kLastPowerUpDay) ? "last chance" : firstTitle_;
    // The pictures must follow the order of PowerUp::Type. OnEnable has ruled out none, so the
    // index is 0 to 3.
    image->sprite = std::array{spriteSpecialBullet, spriteDoubleDamage, spriteBodyArmor, spriteSprint}[kind];
    description->text = descriptions.at(kind);
    closeButton->SetActive(false);
    panelEarn.SetActive(true, true, closeButton);
    panelCongratulations->SetActive(false);
}

void PowerUpManager::NoThanks() {
    // The first refusal of a day stores the power-up day and the second the last-chance day; with
    // both stored, nothing more is offered that day.
    StoreToday(IsStoredDayToday(StoredKey::kLastPowerUpDay) ? StoredKey::kLastChanceDay : StoredKey::kLastPowerUpDay);
    object().SetActive(false);
}

void PowerUpManager::GiveReward() {
    PowerUp::Grant(powerupType);
    // Both days are stored, so a reward also uses up the second offer.
    StoreToday(StoredKey::kLastPowerUpDay);
    StoreToday(StoredKey::kLastChanceDay);

    panelEarn.SetActive(false);
    panelCongratulations->SetActive(true);
    closeButton->SetActive(true);
    Start(CloseAfterCongratulations());
}

Routine PowerUpManager::CloseAfterCongratulations() {
    co_await WaitForSeconds(kCongratulationSeconds);
    if (SceneManagement::LevelNumber() == 0) UIManager::LoadScene("Level1");
    object().SetActive(false);
}

void PowerUpSwapScript::OnEnable() {
    if (m_Type != PowerUp::Type::none) Get<Image>()->sprite = PowerUp::Owns(m_Type) ? m_Colour : m_Grey;
}

}  // namespace quarry
