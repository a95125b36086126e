/*
 * Reads and writes shared values through Preferences, either as plain integers or, for arrays, as
 * Base64 text. The array writers build a byte string that starts with its kind; the readers check
 * length and kind before they decode, so a bad entry is logged and reads as empty. The named
 * accessors mostly just supply a key, while the spawn point and rotation readers also fall back to
 * a default when too few reals come back.
 */
#include "core/Data.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "core/StoredKeys.h"
#include "engine/base/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Preferences.h"
#include "weapons/WeaponID.h"

namespace quarry::Data {
namespace {

// An array is stored as the Base64 text of a kind byte and then, for reals, one little-endian word each;
// for flags, their number in one word and the flags eight to a byte, lowest bit first.
constexpr char kReals = 0;
constexpr char kFlags = 2;
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kFlagsAt = 1 + kWordSize;

/// Flags beyond the stored bytes read as false, but only a corrupt count asks for this many of them.
constexpr std::size_t kMostMissingFlags = 1 << 16;

// Puts the lowest byte first whatever the machine's own order, so 0x01020304 is appended as 04 03
// 02 01.
void AppendWord(std::string& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
}

// The caller must have checked that four bytes exist from `offset`. The cast to an unsigned byte
// keeps a byte of 0x80 or more from spreading its sign over the higher bits.
std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i) word |= std::uint32_t{std::uint8_t(bytes[offset + i])} << 8 * i;
    return word;
}

// Text that does not decode becomes an empty string, which both array readers then reject by its
// length.
std::string StoredBytes(std::string_view key) {
    return Base64::Decode(Preferences::GetText(key)).value_or("");
}

void ReportCorrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
}

void SetReals(std::string_view key, std::initializer_list<float> values) {
    std::string bytes(1, kReals);
    for (float value : values) AppendWord(bytes, std::bit_cast<std::uint32_t>(value));
    Preferences::SetText(key, Base64::Encode(bytes));
}

std::vector<float> GetReals(std::string_view key) {
    // A key that was never written is normal, so it returns before anything can be logged as
    // corrupt.
    if (!Preferences::Has(key)) return {};

    const std::string bytes = StoredBytes(key);
    std::vector<float> values;
    // A kind byte and whole words leave a remainder of 1: three reals take 13 bytes. An empty
    // string leaves 0, so `bytes[0]` is read only when it exists.
    if (bytes.size() % kWordSize != 1) {
        ReportCorrupt(key);
    } else if (bytes[0] != kReals) {
        Log::Error("{} is not a Float array", key);
    } else {
        for (std::size_t at = 1; at < bytes.size(); at += kWordSize) {
            values.push_back(std::bit_cast<float>(WordAt(bytes, at)));
        }
    }
    return values;
}

}  // namespace

// Any stored number other than 1 reads as false, not just 0.
bool GetBool(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

int GetCount(std::string_view key) {
    return std::max(Preferences::GetInt(key), 0);
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value);
}

std::vector<bool> GetBoolArray(std::string_view key) {
    if (!Preferences::Has(key)) return {};

    const std::string bytes = StoredBytes(key);
    if (bytes.size() < kFlagsAt) {
        ReportCorrupt(key);
        return {};
    }
    if (bytes[0] != kFlags) {
        Log::Error("{} is not a boolean array", key);
        return {};
    }
    const std::size_t count = WordAt(bytes, 1);
    const std::size_t stored = (bytes.size() - kFlagsAt) * 8;
    // This bounds the allocation below. With one byte of flags stored, a count of up to 8 + 65536
    // is accepted, and the absent flags stay false.
    if (count > stored + kMostMissingFlags) {
        ReportCorrupt(key);
        return {};
    }

    std::vector<bool> values(count);
    // Flag 10 is bit 2 of the second flag byte. Stopping at the smaller number ignores the padding
    // in the last byte and never reads past the data.
    for (std::size_t i = 0; i < std::min(count, stored); ++i) values[i] = bytes[kFlagsAt + i / 8] >> i % 8 & 1;
    return values;
}

void SetBool(std::string_view key, const std::vector<bool>& values) {
    std::string bytes(1, kFlags);
    AppendWord(bytes, static_cast<std::uint32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A new byte starts at every eighth flag, so `bytes.back()` is the one being filled. An
        // empty list stores just the five header bytes.
        if (i % 8 == 0) bytes += '\0';
        bytes.back() |= static_cast<char>(values[i] << i % 8);
    }
    Preferences::SetText(key, Base64::Encode(bytes));
}

std::string WeaponUnlockByLevelKey(WeaponID id) {
    return fmt::format("WeaponUnlockedByLevel_{}", NameOf(id));
}

bool WeaponUnlocked(WeaponID id) {
    return GetBool(WeaponUnlockByLevelKey(id));
}

void WeaponUnlocked(WeaponID id, bool value) {
    SetBool(WeaponUnlockByLevelKey(id), value);
}

std::string AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType) {
    return fmt::format("{}_{}_{}", NameOf(type), NameOf(upgradeID), NameOf(attachType));
}

bool LoadAttachment(std::string_view key, std::string_view id) {
    return GetBool(fmt::format("{}_{}", key, id));
}

void SaveAttachment(std::string_view key, std::string_view id, bool value) {
    SetBool(fmt::format("{}_{}", key, id), value);
}

bool FinishedTutorial() {
    return GetBool(StoredKey::kFinishedTutorial);
}

void FinishedTutorial(bool value) {
    SetBool(StoredKey::kFinishedTutorial, value);
}

bool ReplayingTutorial() {
    return GetBool(StoredKey::kReplayingTutorial);
}

void ReplayingTutorial(bool value) {
    SetBool(StoredKey::kReplayingTutorial, value);
}

int LastWeapon() {
    return Preferences::GetInt(StoredKey::kEquippedWeapon);
}

void LastWeapon(int value) {
    Preferences::SetInt(StoredKey::kEquippedWeapon, value);
}

Vec3 PlayerSpawnPoint() {
    const std::vector<float> v = GetReals(StoredKey::kPlayerSpawnPoint);
    // Checking the size covers a missing, corrupt or short entry alike, and keeps the indexing in
    // range.
    return v.size() < 3 ? Vec3() : Vec3(v[0], v[1], v[2]);
}

void PlayerSpawnPoint(Vec3 position) {
    SetReals(StoredKey::kPlayerSpawnPoint, {position.x, position.y, position.z});
}

Quat PlayerSpawnRotation() {
    const std::vector<float> q = GetReals(StoredKey::kPlayerSpawnRotation);
    // The order x, y, z, w must match the one that the writer below uses.
    return q.size() < 4 ? Quat() : Quat{q[0], q[1], q[2], q[3]};
}

void PlayerSpawnRotation(Quat rotation) {
    SetReals(StoredKey::kPlayerSpawnRotation, {rotation.x, rotation.y, rotation.z, rotation.w});
}

int DifficultySelected() {
    return Preferences::GetInt(StoredKey::kDifficultySelected);
}

void DifficultySelected(int difficulty) {
    Preferences::SetInt(StoredKey::kDifficultySelected, difficulty);
}

}  // namespace quarry::Data
