/*
 * Answers the main menu's buttons by loading scenes and by switching the menu and the shell's
 * canvases on or off. The button listeners are bound at creation, while the shell is looked up in
 * the `Locator` at start. The stored flags that it writes steer the level select scene that opens
 * next.
 */
#include "menus/UIMenu.h"

#include "core/ListenWhileEnabled.h"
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
#include "menus/maps/MapLevels.h"

namespace quarry {

REFLECT(UIMenu, CONFIGURED(playButton, tutorialButton, weaponButton, screen, cubeLabel), STATE(UI),
        OPERATIONS(PlayButton, LoadTutorial, LoadWeaponUpgrade, CreditButton, CreatePrefsForLevelSelect,
                   MoreGamesButton, TrailerButton, onVideoAdWatched, onVideoFailed));

void UIMenu::OnCreate() {
    Locator::Add(this);
    ListenWhileEnabled(playButton->up, this, &UIMenu::PlayButton);
    ListenWhileEnabled(tutorialButton->up, this, &UIMenu::LoadTutorial);
    ListenWhileEnabled(weaponButton->up, this, &UIMenu::LoadWeaponUpgrade);
}

void UIMenu::OnStart() {
    UI = Locator::Get<UIManager>();
}

void UIMenu::PlayButton() {
    // The flag is 0 before the first play and 1 afterwards, so a value other than 0 means that the
    // player has been here before.
    if (Preferences::GetInt(StoredKey::kFirstTimePlaying) != 0) {
        Log::Info("no first time playing");
        PowerUp::WaitedForPlay();
        // `LevelSelectionManager` opens a mission panel on arrival when this is 1, so 0 leads to
        // the plain map.
        Preferences::SetInt(StoredKey::kComesFromMenu, 0);
        SceneManagement::Load(SceneName::kLevelSelect);
    } else {
        Log::Info("first time playing");
        UIManager::LoadSceneBehind(UI, LevelScene(1));
        if (UI) UI->m_MenuCanvas->SetActive(false);
        Preferences::SetInt(StoredKey::kFirstTimePlaying, 1);
    }
}

void UIMenu::LoadTutorial() {
    UIManager::LoadScene(SceneName::kTutorial);
    object().SetActive(false);
    UI->GamePlay()->object().SetActive(true);
}

void UIMenu::LoadWeaponUpgrade() {
    // Hiding is handed to `LoadScene` as a callback instead of being done here, so the menu and
    // shell stay up until it is called.
    const auto hideShell = [this] {
        object().SetActive(false);
        UI->object().SetActive(false);
    };
    UIManager::LoadScene(SceneName::kWeaponUpgrade, {this, hideShell});
}

void UIMenu::CreditButton() {
    SceneManagement::Load(SceneName::kCredits);
}

void UIMenu::CreatePrefsForLevelSelect() {
    // Writes missing keys only, so stored values survive. The defaults are no panel on arrival,
    // and level 1.
    if (!Preferences::Has(StoredKey::kComesFromMenu)) Preferences::SetInt(StoredKey::kComesFromMenu, 0);
    if (!Preferences::Has(StoredKey::kLevelToZoom)) Preferences::SetInt(StoredKey::kLevelToZoom, 1);
}

}  // namespace quarry
