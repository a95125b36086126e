#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Text;
class WeaponImageSwap;

/// Holds the labels of the HUD and of the level-complete panel for those who write them.
class UIInformationManager : public Behaviour {
public:
    Handle<Text> m_LevelText;
    Handle<Text> m_TimerText;
    Handle<Text> m_EnemyText;
    Handle<Text> m_KilledEnemyText;
    Handle<Text> m_HealthText;
    Handle<Text> m_AmmoText;
    Handle<Text> m_ArmorText;

    Handle<Text> m_LevelCompleteEnemyText;
    Handle<Text> m_LevelCompleteTimerText;
    Handle<Text> m_LevelCompletedInTimeText;
    Handle<Text> m_LevelCompleteWeaponText;
    Handle<WeaponImageSwap> m_CongratsWeaponImage;

    /// Hidden by every scene load; the tutorial shows it again.
    Handle<Object> SkipTutorialButton;

    static Handle<UIInformationManager> Instance() { return instance_; }

    void SkipTutorial();

private:
    void OnCreate() override;

    static inline Handle<UIInformationManager> instance_;
};

}  // namespace quarry
