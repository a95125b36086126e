#pragma once

#include <string>

/// Every key of the preference store. Players' saves hold them: never respell one. All are integers unless noted.
/// The keys that are built from a weapon's name are in Data.h.
namespace quarry::StoredKey {

// Currency
inline constexpr char kCubes[] = "CubesPickup";
inline constexpr char kGold[] = "Currency";  ///< the older screens' coins

// Progress. A level's number runs from 1 to 18 across the maps.
inline std::string LevelUnlocked(int level) {
    return "levelUnlocked" + std::to_string(level);
}
inline std::string LevelStars(int level) {
    return "levelStars" + std::to_string(level);
}
/// By the level's index, which counts from 0.
inline std::string WeaponWon(int levelIndex) {
    return "WeaponWon" + std::to_string(levelIndex);
}
inline constexpr char kLocksChanged[] = "locksChanged";
inline constexpr char kLastLevelPlayed[] = "LastLevelPlayed";
inline constexpr char kGameFinished[] = "GameFinished";
inline constexpr char kHighScore[] = "HighScore";
inline constexpr char kOverallScore[] = "OverallScore";
inline constexpr char kKilled[] = "Killed";
inline constexpr char kCurrentLevel[] = "CurrentLevel";
inline constexpr char kNextLevel[] = "NextLevel";
inline constexpr char kDeaths[] = "Deaths";
inline constexpr char kComesFromMenu[] = "ComesFromMenu";
inline constexpr char kLevelToZoom[] = "LevelToZoom";
inline constexpr char kFirstTimePlaying[] = "FirstTimePlaying";

// The player
inline constexpr char kEquippedWeapon[] = "EquipedWeapon";
inline constexpr char kPlayerSpawnPoint[] = "PlayerSpawnPoint";        ///< text, see `Data`
inline constexpr char kPlayerSpawnRotation[] = "PlayerSpawnRotation";  ///< text, see `Data`

// Settings
inline constexpr char kFirstTime[] = "FirstTime";
inline constexpr char kMovementSensitivity[] = "Movement";
inline constexpr char kCameraSensitivity[] = "Camera";
inline constexpr char kDifficultySelected[] = "DifficultySelected";

// Settings of the older screens
inline constexpr char kTouch[] = "touch";
inline constexpr char kPro[] = "Pro";
inline constexpr char kSensitivity[] = "Sensitivity";  ///< real

// Tutorial
inline constexpr char kFinishedTutorial[] = "FinishedTutorial";
inline constexpr char kReplayingTutorial[] = "ReplayingTutorial";

// Daily reward
inline constexpr char kRewardedDay[] = "rewardedDay";
inline constexpr char kRewardedDayNumber[] = "rewardedDayNumber";
inline constexpr char kDayCounter[] = "dayCounter";

// Power-ups
inline constexpr char kBulletBonus[] = "bulletBonus";
inline constexpr char kBulletRIPBonus[] = "bulletRIPBonus";
inline constexpr char kArmorBonus[] = "armorBonus";
inline constexpr char kSpeedBonus[] = "speedBonus";
inline constexpr char kLastPowerUpDay[] = "LastPowerUpDay";
inline constexpr char kLastChanceDay[] = "LastChanceDay";
inline constexpr char kNoStartPowerUp[] = "NoStartPowerUp";

// Online services. The ad networks' identifiers are stored under the names of `AdInitializations`' text fields.
inline constexpr char kGameServicesAgreed[] = "GPSNoFirstTime";  ///< only its presence counts
inline constexpr char kCountryCode[] = "CountryCode";            ///< text
inline constexpr char kModesFinished[] = "ModesFinished";
inline constexpr char kDeathVideosWatched[] = "DVWTotal";
inline constexpr char kAmmoVideosWatched[] = "AVWTotal";
inline constexpr char kPowerUpVideosWatched[] = "PVWTotal";
inline constexpr char kTransitionFinished[] = "TransitionFinished";
inline constexpr char kZephraPro[] = "ZephraPro";
inline constexpr char kMobileDevice[] = "MobileDevice";
inline constexpr char kDontAskForRating[] = "DontAsk";
inline constexpr char kNumberOfTimesPlayed[] = "NumberOfTimesPlayed";  ///< read by the ad settings, written by none
inline std::string RatingStar(int index) {
    return "Star" + std::to_string(index);
}

}  // namespace quarry::StoredKey
