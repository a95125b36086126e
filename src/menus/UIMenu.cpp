#include "menus/UIMenu.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIButton.h"
#include "core/UIGamePlay.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/PowerUp.h"

namespace quarry {

REFLECT(UIMenu, CONFIGURED(playButton, tutorialButton, weaponButton, screen, cubeLabel),
        OPERATIONS(PlayButton, LoadTutorial, LoadWeaponUpgrade, CreditButton, CreatePrefsForLevelSelect));

void UIMenu::OnCreate() {
    Locator::Add(this);
}

void UIMenu::OnEnable() {
    playButton->up.Listen(this, &UIMenu::PlayButton);
    tutorialButton->up.Listen(this, &UIMenu::LoadTutorial);
    weaponButton->up.Listen(this, &UIMenu::LoadWeaponUpgrade);
}

void UIMenu::OnDisable() {
    for (const auto& button : {playButton, tutorialButton, weaponButton}) {
        if (button) button->up.Forget(this);
    }
}

void UIMenu::PlayButton() {
    if (Preferences::GetInt(StoredKey::kFirstTimePlaying) != 0) {
        Log::Info("no first time playing");
        PowerUp::WaitedForPlay();
        Preferences::SetInt(StoredKey::kComesFromMenu, 0);
        SceneManagement::Load(SceneName::kLevelSelect);
    } else {
        Log::Info("first time playing");
        UIManager::LoadScene("Level1");
        UIManager::Instance()->m_MenuCanvas->SetActive(false);
        Preferences::SetInt(StoredKey::kFirstTimePlaying, 1);
    }
}

void UIMenu::LoadTutorial() {
    UIManager::LoadScene(SceneName::kTutorial);
    object().SetActive(false);
    UIManager::Instance()->GamePlay()->object().SetActive(true);
}

void UIMenu::LoadWeaponUpgrade() {
    UIManager::LoadScene(SceneName::kWeaponUpgrade, {this, [this] {
                                                         object().SetActive(false);
                                                         UIManager::Instance()->object().SetActive(false);
                                                     }});
}

void UIMenu::CreditButton() {
    SceneManagement::Load(SceneName::kCredits);
}

void UIMenu::CreatePrefsForLevelSelect() {
    if (!Preferences::Has(StoredKey::kComesFromMenu)) Preferences::SetInt(StoredKey::kComesFromMenu, 0);
    if (!Preferences::Has(StoredKey::kLevelToZoom)) Preferences::SetInt(StoredKey::kLevelToZoom, 1);
}

}  // namespace quarry
