/*
 * Looks up the target time and the enemy count of a level, and judges the player's time against
 * the target. The static lookups go through the instance that `OnCreate` registers, so they must
 * not be called before it exists.
 */
#include "level/TimeManager.h"

#include "core/IndexUtility.h"
#include "core/SceneManagement.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

int EntryOrZero(const std::vector<int>& table, int level) {
    return IndexUtility::OutOfBounds(table, level) ? 0 : table[level];
}

}  // namespace

REFLECT(TimeManager, CONFIGURED(m_MinutesToBeat, m_SecondsToBeat, m_EnemiesInLevel),
        STATE(unlockableWeapon, m_MinutesToTest, m_SecondsToTest, m_LevelIndex),
        OPERATIONS(SetMinutes, SetSeconds, SetEnemies, SetWeaponWonID, CompletedInTime, FormatTimeRequire, Enemies));

std::string FormatClock(int minutes, int seconds) {
    return fmt::format("{}:{:02}", minutes, seconds);
}

void TimeManager::OnCreate() {
    // A later instance does not replace the one already registered.
    if (!instance_) instance_ = this;
}

std::string TimeManager::FormatTimeRequire(int level) {
    return FormatClock(instance_->MinutesToBeat(level), instance_->SecondsToBeat(level));
}

int TimeManager::Enemies(int level) {
    return EntryOrZero(instance_->m_EnemiesInLevel, level);
}

int TimeManager::MinutesToBeat(int level) const {
    return EntryOrZero(m_MinutesToBeat, level);
}

int TimeManager::SecondsToBeat(int level) const {
    return EntryOrZero(m_SecondsToBeat, level);
}

bool TimeManager::CompletedInTime() const {
    // Pairs compare minutes first and seconds only on a tie: against 2:05, times of 1:59 and 2:04
    // pass and 2:05 fails. A level without an entry has the target 0:00, which no time can beat.
    const std::pair target{MinutesToBeat(m_LevelIndex), SecondsToBeat(m_LevelIndex)};
    return !SceneManagement::IsTutorial() && std::pair{m_MinutesToTest, m_SecondsToTest} < target;
}

}  // namespace quarry
