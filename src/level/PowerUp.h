#pragma once

#include "engine/base/RunStatic.h"

namespace quarry {

/// The four start-of-level power-ups.
class PowerUp {
public:
    /// Each is 1 when owned and 0 when not.
    static inline RunStatic<int> bullet, bulletRIP, armor, speed;
    static constexpr float speedIncreasePercentage = 0.25f;

    static float DamageDealtFactor() { return 1 + 0.25f * *bullet + 0.5f * *bulletRIP; }
    static float DamageTakenFactor() { return 1 - 0.33f * *armor; }
    static float SpeedFactor() { return 1 + speedIncreasePercentage * *speed; }

    /// Takes note of whether none is owned, for `GetNoPowerUp`.
    static void NoPowerUp() { *noPowerUp_ = *bullet + *bulletRIP + *armor + *speed <= 0; }
    static bool GetNoPowerUp() { return *noPowerUp_; }

private:
    static inline RunStatic<bool> noPowerUp_;
};

}  // namespace quarry
