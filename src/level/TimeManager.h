#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "weapons/WeaponID.h"

namespace quarry {

/// "2:05".
std::string FormatClock(int minutes, int seconds);

/// The missions of all levels. It is part of the shell, so every scene of the game can read it.
/// The tables go by level index, which is `SceneManagement::LevelNumber()` less 1; outside them everything is 0.
class TimeManager : public Behaviour {
public:
    static constexpr int kLevelCount = 18;

    std::vector<int> m_MinutesToBeat = std::vector<int>(kLevelCount);
    std::vector<int> m_SecondsToBeat = std::vector<int>(kLevelCount);
    /// As the mission text names them.
    std::vector<int> m_EnemiesInLevel = std::vector<int>(kLevelCount);
    /// The player's inventory fills it when a level starts.
    std::vector<WeaponID> unlockableWeapon = std::vector(kLevelCount, WeaponID::Unarmed);

    /// The player's time at the last level end.
    int m_MinutesToTest = 0;
    int m_SecondsToTest = 0;
    /// Of the level that is being played, or was played last.
    int m_LevelIndex = 0;

    static Handle<TimeManager> Instance() { return instance_; }

    /// The target time, as in "2:05".
    static std::string FormatTimeRequire(int level);
    static int Enemies(int level);

    int MinutesToBeat(int level) const;
    int SecondsToBeat(int level) const;

    void SetMinutes(int index, int value) { m_MinutesToBeat.at(index) = value; }
    void SetSeconds(int index, int value) { m_SecondsToBeat.at(index) = value; }
    void SetEnemies(int index, int value) { m_EnemiesInLevel.at(index) = value; }
    void SetWeaponWonID(int index, WeaponID id) { unlockableWeapon.at(index) = id; }

    /// Strictly below the target, and never in the tutorial.
    bool CompletedInTime() const;

private:
    void OnCreate() override;

    static inline Handle<TimeManager> instance_;
};

}  // namespace quarry
