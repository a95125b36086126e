#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rotation.h"

namespace quarry {

enum class WeaponID;
enum class WeaponUpgradeID;
enum class WeaponAttachType;

/// The stored values that several parts of the game share. With a value an operation writes; without, it reads.
/// A value that is missing or corrupt reads as zero, false, empty or no rotation.
namespace Data {

/// Stored as 1 or 0.
bool GetBool(std::string_view key);
/// A count or an amount, which a damaged save cannot make negative.
int GetCount(std::string_view key);
void SetBool(std::string_view key, bool value);
std::vector<bool> GetBoolArray(std::string_view key);
void SetBool(std::string_view key, const std::vector<bool>& values);

std::string WeaponUnlockByLevelKey(WeaponID id);
bool WeaponUnlocked(WeaponID id);
void WeaponUnlocked(WeaponID id, bool value);

std::string AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType);
/// `key` is an `AttachmentKey`, and `id` is "unlocked" or "on".
bool LoadAttachment(std::string_view key, std::string_view id);
void SaveAttachment(std::string_view key, std::string_view id, bool value);

bool FinishedTutorial();
void FinishedTutorial(bool value);
bool ReplayingTutorial();
void ReplayingTutorial(bool value);

int LastWeapon();
void LastWeapon(int value);

Vec3 PlayerSpawnPoint();
void PlayerSpawnPoint(Vec3 position);
Quat PlayerSpawnRotation();
void PlayerSpawnRotation(Quat rotation);

int DifficultySelected();
void DifficultySelected(int difficulty);

}  // namespace Data

}  // namespace quarry
