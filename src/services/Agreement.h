#pragma once

#include "core/StoredKeys.h"
#include "engine/storage/Preferences.h"

/// Whether the player has agreed to game services. Until then nothing signs in, loads a board or posts a score.
namespace quarry::Agreement {

inline bool Given() {
    return Preferences::Has(StoredKey::kGameServicesAgreed);
}
inline void Give() {
    Preferences::SetInt(StoredKey::kGameServicesAgreed, 0);
}
inline void Withdraw() {
    Preferences::Delete(StoredKey::kGameServicesAgreed);
}

}  // namespace quarry::Agreement
