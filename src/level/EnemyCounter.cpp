/*
 * Counts the enemies left in a level and turns the fall of the last one into a win. Tally runs
 * every frame and again from Killed; at zero, EndLevel stops the clock, passes the time to
 * TimeManager, stores and reports the result and fills the completion panel. A routine then waits
 * and keeps calling StartResultScreen until the score's levelcomplete flag is cleared.
 * WeaponImageSwap draws the reward picture from fields that ShowCompletion sets on it.
 */
#include "level/EnemyCounter.h"

#include "core/Data.h"
#include "core/IndexUtility.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "enemies/roamer/EnemyManager.h"
#include "engine/content/RequiredAsset.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DynamicDifficultyManager.h"
#include "level/PointSystemManager.h"
#include "level/PowerUp.h"
#include "level/ResultScreenController.h"
#include "level/TimeManager.h"
#include "menus/UIWeaponReward.h"
#include "player/FPSPlayer.h"
#include "services/AnalyticsManager.h"
#include "weapons/PlayerWeapons.h"

namespace quarry {
namespace {

/// Time to gather the last cubes.
constexpr float kSecondsToResultScreen = 8;
constexpr float kNearDeath = 11;

// Turns the level number into an index from zero: level 3 gives 2, and numbers below 1 are held at
// 0.
int LevelIndex() {
    return std::max(SceneManagement::LevelNumber() - 1, 0);
}

// Empty when there is no inventory or when the level lies beyond its list of unlockable weapons,
// so callers must test it before use.
std::optional<WeaponID> PermanentWeapon() {
    const auto inventory = Locator::Get<PlayerWeapons>();
    if (!inventory || IndexUtility::OutOfBounds(inventory->UnlockableIDs(), LevelIndex())) return {};
    return inventory->UnlockableIDs()[LevelIndex()];
}

bool PermanentWeaponIsOwned() {
    const auto weapon = PermanentWeapon();
    // Either record is enough: the level's own win mark or the unlock state of the weapon itself.
    return Preferences::GetInt(StoredKey::WeaponWon(LevelIndex())) == 1 || (weapon && Data::WeaponUnlocked(*weapon));
}

}  // namespace

REFLECT(EnemyCounter, STATE(enemyCount, enemiesInLevel, m_SendOffLevelComplete, m_ClockAlreadyBeaten),
        OPERATIONS(StartResultScreen));
REFLECT(WeaponImageSwap, CONFIGURED(weaponReward), STATE(m_Index, m_WeaponUnlocked), OPERATIONS(SetWeapon));

void EnemyCounter::OnStart() {
    ui_ = Locator::Get<UIManager>();
    player_ = Locator::Get<FPSPlayer>();
    manager_ = Locator::Get<EnemyManager>();
    m_CFMovement = FindByName("CF-Looking");
    enemyCount = enemiesInLevel = manager_ ? manager_->Children() : 0;
    // Read at the start, because winning may unlock the weapon. The completion texts need to know
    // whether it was owned before this run.
    m_ClockAlreadyBeaten = PermanentWeaponIsOwned();

    if (const auto labels = UIInformationManager::Instance(); labels && SceneManagement::IsLevel()) {
        labels->m_LevelText->text = std::to_string(SceneManagement::LevelNumber());
    }
    Preferences::SetInt(StoredKey::kKilled, enemiesInLevel);
    Preferences::SetInt(StoredKey::kCurrentLevel, SceneManagement::Index());
    Preferences::SetInt(StoredKey::kNextLevel, SceneManagement::Index() + 1);
}

void EnemyCounter::OnDestroy() {
    // Both belong to the shell, which outlives the level.
    if (m_CFMovement) m_CFMovement->SetActive(true);
    if (ui_) ui_->m_LevelCompleteCanvas->SetActive(false);
}

void EnemyCounter::OnFrame() {
    // Repeated in every frame that the player spends below the threshold.
    if (player_->hitPoints < kNearDeath) PowerUp::NoPowerUp();
    Tally();
}

void EnemyCounter::Killed(const Object& enemy) {
    const auto counter = FindFirst<EnemyCounter>();
    if (!counter || !counter->manager_) return;
    const Transform& enemies = counter->manager_->transform();
    // What was killed may sit deeper in the hierarchy, while the count is of the manager's direct
    // children. The climb ends at the child that holds it, or at nothing if the enemy is not under
    // this manager.
    Handle<Transform> child = enemy.transform();
    while (child && child->Parent().Find() != &enemies) child = child->Parent();
    // A second report for the same enemy is dropped here, or it would be subtracted twice.
    if (!child || std::ranges::find(counter->fallen_, child) != counter->fallen_.end()) return;
    counter->fallen_.push_back(child);
    counter->Tally();
}

void EnemyCounter::Tally() {
    if (SceneManagement::IsTutorial() || !TimeManager::Instance() || !DynamicDifficultyManager::Instance()) return;
    // Counted before it is tested, so that the frame of the last kill is the frame of the win.
    if (manager_) Count();
    // The flag is exchanged last, so it is used up only by a real win, and later tallies at zero
    // do not end the level again.
    if (enemyCount == 0 && SceneManagement::IsLevel() && std::exchange(m_SendOffLevelComplete, false)) EndLevel();
}

void EnemyCounter::Count() {
    const Transform& enemies = manager_->transform();
    // A body that is destroyed or moved away has left Children() as well, so it must leave this
    // list too. With 10 children and 2 fallen the count is 8; once one body is gone, 9 children
    // less 1 fallen is still 8.
    std::erase_if(fallen_, [&](const Handle<Transform>& body) { return !body || body->Parent().Find() != &enemies; });
    enemyCount = manager_->Children() - static_cast<int>(fallen_.size());
    const UIInformationManager& labels = *UIInformationManager::Instance();
    labels.m_EnemyText->text = std::to_string(enemyCount);
    labels.m_KilledEnemyText->text = std::to_string(enemiesInLevel - enemyCount);
}

void EnemyCounter::EndLevel() {
    if (const auto score = Locator::Get<PointSystemManager>()) score->levelWon = true;
    player_->StopClock();
    // The wait runs alongside the rest of this method, which completes without it.
    Start(OpenResultScreenSoon());
    DynamicDifficultyManager::Instance()->IncrementDifficulty();

    TimeManager& missions = *TimeManager::Instance();
    // StoreProgress and ShowCompletion both ask whether the level was completed in time, so the
    // time and the level index are handed over before either is called.
    missions.m_MinutesToTest = player_->GetMinutes();
    missions.m_SecondsToTest = player_->GetSeconds();
    missions.m_LevelIndex = LevelIndex();

    StoreProgress();
    ReportCompletion();
    ShowCompletion(*UIInformationManager::Instance(), missions);
}

void EnemyCounter::StoreProgress() const {
    const int level = SceneManagement::LevelNumber();
    // Easy earns 1 star, medium 2 and hard 3. The win's step up, taken just before, leaves this
    // setting as it was.
    const int stars = static_cast<int>(DynamicDifficultyManager::Instance()->m_DifficultySetting) + 1;
    const std::string starsKey = StoredKey::LevelStars(level);
    // A replay cannot lose stars: 3 from hard remain 3 after a win on easy.
    Preferences::SetInt(starsKey, std::max(Preferences::GetInt(starsKey), stars));
    Preferences::SetInt(StoredKey::kLastLevelPlayed, level);
    Preferences::SetInt(StoredKey::kLocksChanged, 1);
    Preferences::SetInt(StoredKey::LevelUnlocked(level + 1), 1);

    const auto weapon = PermanentWeapon();
    // The weapon needs a win within the time limit, whereas the next level above is unlocked by
    // any win.
    if (weapon && !m_ClockAlreadyBeaten && TimeManager::Instance()->CompletedInTime()) {
        Data::WeaponUnlocked(*weapon, true);
    }
}

void EnemyCounter::ReportCompletion() const {
    const auto counts = AnalyticsManager::Instance();
    // Without the manager that holds the counts, no completion event is sent at all.
    if (!counts) return;
    Analytics::Send(fmt::format("Level{}Completed", SceneManagement::LevelNumber()),
                    {{"NumberOfDeaths", counts->m_NumberOfDeaths},
                     {"NumberOfDeathWatches", counts->m_NumberOfDeathWatches},
                     {"NumberOfAmmoWatches", counts->m_NumberOfAmmoWatches}});
}

void EnemyCounter::ShowCompletion(const UIInformationManager& labels, const TimeManager& missions) const {
    const bool inTime = missions.CompletedInTime();
    labels.m_LevelCompleteEnemyText->text = fmt::format("You Killed {} Enemies", enemiesInLevel);
    labels.m_LevelCompleteTimerText->text = "Mission time was: " + TimeManager::FormatTimeRequire(LevelIndex());
    labels.m_LevelCompletedInTimeText->text =
        "You took: " + FormatClock(missions.m_MinutesToTest, missions.m_SecondsToTest);
    // Earlier ownership is tested first, so an owner who was too slow is not told to try again.
    labels.m_LevelCompleteWeaponText->text = m_ClockAlreadyBeaten ? "You already have the permanent weapon"
                                             : inTime             ? "You now have the permanent weapon"
                                                                  : "TRY AGAIN to unlock the permanent weapon";

    WeaponImageSwap& picture = *labels.m_CongratsWeaponImage;
    picture.m_Index = LevelIndex();
    picture.m_WeaponUnlocked = inTime || m_ClockAlreadyBeaten;
    // SetWeapon reads the index and the unlocked state at once, so both have to be in place before
    // the call.
    picture.SetWeapon();
    ui_->m_LevelCompleteCanvas->SetActive(true);
}

Routine EnemyCounter::OpenResultScreenSoon() {
    co_await WaitForSeconds(kSecondsToResultScreen);
    // The screen has a scene of its own, which may not be open yet.
    for (const auto score = Locator::Get<PointSystemManager>(); score && score->levelcomplete;) {
        // Each pass is one attempt. The loop ends when an attempt opens the screen and clears
        // levelcomplete, or when the score manager is gone.
        StartResultScreen();
        co_await NextFrame();
    }
}

void EnemyCounter::StartResultScreen() {
    const auto score = Locator::Get<PointSystemManager>();
    if (!score) return;
    // Set on the first attempt, even if the screen cannot open yet.
    score->levelEndTriggered = true;
    // Another popup keeps the level; the scheduled call tries again in the next frame.
    if (!score->levelcomplete || !UIManager::Uncovered()) return;

    if (m_CFMovement) m_CFMovement->SetActive(false);
    ui_->m_LevelCompleteCanvas->SetActive(false);
    score->SetTimeBonusPoints();
    if (const auto screen = Locator::Get<ResultScreenController>()) {
        screen->Open();
        // Cleared only once the screen has really been opened; until then the flag keeps the
        // routine trying.
        score->levelcomplete = false;
    }
}

void WeaponImageSwap::SetWeapon() {
    const UIWeaponReward::Element pictures = Required(weaponReward).GetElement(m_Index);
    Get<Image>()->Show(m_WeaponUnlocked ? pictures.sprUnlock : pictures.sprLock);
}

}  // namespace quarry
