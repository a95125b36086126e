#pragma once

#include "engine/base/RunStatic.h"

namespace quarry {

/// The four start-of-level power-ups. One is offered each day, and they are kept until the player gives up a level.
class PowerUp {
public:
    enum class Type { bullet, bulletRIP, armor, speed, none };

    /// The weights of the random choice.
    struct Probability {
        static constexpr float bullet = 20, bulletRIP = 10, armor = 20, speed = 20, none = 30;
    };

    /// Each is 1 when owned and 0 when not. They are 0 until `Load`.
    static inline RunStatic<int> bullet, bulletRIP, armor, speed;
    static constexpr float speedIncreasePercentage = 0.25f;

    static inline RunStatic<bool> m_WaitedForPlay, m_PlayerDied;

    static float DamageDealtFactor() { return 1 + 0.25f * *bullet + 0.5f * *bulletRIP; }
    static float DamageTakenFactor() { return 1 - 0.33f * *armor; }
    static float SpeedFactor() { return 1 + speedIncreasePercentage * *speed; }

    static void Load();
    static void Save();
    static bool Owns(Type type);
    /// Both are stored at once.
    static void Grant(Type type);
    static void Reset();

    /// A random one that is not owned; `none` when today's offers are used up.
    static Type ChoosePowerUp(bool noneIsOption);
    /// One drawing pass of the older, immediate-mode offer. Returns whether the offer is over.
    static bool OfferStartPowerUp();

    /// Takes note of whether none is owned, for `GetNoPowerUp`.
    static void NoPowerUp() { *m_NoPowerUp = Owned() <= 0; }
    static bool GetNoPowerUp() { return *m_NoPowerUp; }
    /// The older offer waits until Play has been pressed in the menu.
    static void WaitedForPlay() { *m_WaitedForPlay = true; }
    static void PlayerDied() { *m_PlayerDied = true; }

private:
    static int Owned() { return *bullet + *bulletRIP + *armor + *speed; }

    static inline RunStatic<bool> m_NoPowerUp;
};

/// Stored days are days of the year, so a date comes round again a year later.
bool IsStoredDayToday(const char* key);
void StoreToday(const char* key);

}  // namespace quarry
