#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class EnemyManager;
class FPSPlayer;
class TimeManager;
class UIInformationManager;
class UIManager;
class UIWeaponReward;

/// Counts a level's enemies on the HUD. Once none is left it stores the progress, shows the level-complete panel,
/// and some seconds later opens the result screen.
class EnemyCounter : public Behaviour {
public:
    int enemyCount = 0;
    int enemiesInLevel = 0;
    /// True until the last enemy has died.
    bool m_SendOffLevelComplete = true;
    /// The level's weapon had been won before the level began.
    bool m_ClockAlreadyBeaten = false;

    Handle<FPSPlayer> GetPlayer() const { return player_; }

    /// Opens it once, however often it is called.
    void StartResultScreen();

    /// Told by a dying enemy, whose object may stay a while longer: the level is won at the last kill, not when the
    /// last body has gone.
    static void Killed(const Object& enemy);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Counts the living enemies and, once none is left, ends the level.
    void Tally();
    void Count();
    void EndLevel();
    void ReportCompletion() const;
    void StoreProgress() const;
    void ShowCompletion(const UIInformationManager& labels, const TimeManager& missions) const;
    Routine OpenResultScreenSoon();

    Handle<UIManager> ui_;
    Handle<FPSPlayer> player_;
    Handle<EnemyManager> manager_;
    /// Children of the enemy manager that have died and are still there.
    std::vector<Handle<Transform>> fallen_;
    /// The HUD's look area, which holds the mouse captive while it is active.
    Handle<Object> m_CFMovement;
};

/// The level's weapon in the level-complete panel, in colour or grey.
class WeaponImageSwap : public Behaviour {
public:
    AssetPtr<UIWeaponReward> weaponReward;
    /// The level index.
    int m_Index = 0;
    bool m_WeaponUnlocked = false;

    void SetWeapon();
};

}  // namespace quarry
