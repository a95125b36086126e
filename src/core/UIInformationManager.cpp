/*
 * Keeps one shared set of labels, hides the skip button at each scene load, and hands a request to
 * skip over to the tutorial.
 */
#include "core/UIInformationManager.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "level/EnemyCounter.h"
#include "menus/TutorialManager.h"

namespace quarry {

REFLECT(UIInformationManager,
        CONFIGURED(m_LevelText, m_TimerText, m_EnemyText, m_KilledEnemyText, m_HealthText, m_AmmoText, m_ArmorText,
                   m_LevelCompleteEnemyText, m_LevelCompleteTimerText, m_LevelCompletedInTimeText,
                   m_LevelCompleteWeaponText, m_CongratsWeaponImage, SkipTutorialButton),
        OPERATIONS(SkipTutorial));

void UIInformationManager::OnCreate() {
    // The first one created stays the instance. A later one does not replace it, but still listens
    // for scene loads to hide its own button.
    if (!instance_) instance_ = this;
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) {
        if (SkipTutorialButton) SkipTutorialButton->SetActive(false);
    });
}

void UIInformationManager::SkipTutorial() {
    if (const auto tutorial = Locator::Get<TutorialManager>()) tutorial->Skip();
}

}  // namespace quarry
