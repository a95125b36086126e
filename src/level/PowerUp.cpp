/*
 * Keeps which power-ups are owned, draws a weighted random one to offer, and runs the older offer
 * pass by pass. The flags hold ownership in memory while Load and Save copy them from and to the
 * preferences, so Load has to come before ownership is tested. Stored days decide whether an offer
 * may still be made today.
 */
#include "level/PowerUp.h"

#include <array>
#include <optional>

#include "core/Data.h"
#include "core/StoredKeys.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/scene/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Gui.h"
#include "services/AnalyticsManager.h"

namespace quarry {
namespace {

using Probability = PowerUp::Probability;

struct Kind {
    PowerUp::Type type;
    RunStatic<int>& flag;
    const char* key;
    float weight;
};

// The rows must stay in the order of PowerUp::Type, because Owns and Grant use the type's value as
// the index. The type none has no row, so both rule it out before they look.
const std::array<Kind, 4> kKinds{{
    {PowerUp::Type::bullet, PowerUp::bullet, StoredKey::kBulletBonus, Probability::bullet},
    {PowerUp::Type::bulletRIP, PowerUp::bulletRIP, StoredKey::kBulletRIPBonus, Probability::bulletRIP},
    {PowerUp::Type::armor, PowerUp::armor, StoredKey::kArmorBonus, Probability::armor},
    {PowerUp::Type::speed, PowerUp::speed, StoredKey::kSpeedBonus, Probability::speed},
}};

/// What the older offer remembers from one drawing pass to the next.
struct OlderOffer {
    std::optional<PowerUp::Type> powerUpOffered;
    bool buttonPressed = false;
    /// Never cleared, so only the first offer of a run makes the player wait.
    float congratsStartTime = 0;
};
RunStatic<OlderOffer> olderOffer;

constexpr float kCongratulationSeconds = 10;

/// Returns whether it was declined.
bool DrawOlderOffer() {
    const float w = Application::ScreenSize().x, h = Application::ScreenSize().y;
    const float width = 0.72f * w - 0.45f * h;
    if (Gui::Button({0.14f * w + 0.45f * h, 0.55f * h, width, 0.25f * width}, "JUST TO COMPILE")) {
        if (const auto analytics = AnalyticsManager::Instance()) {
            analytics->IncrementPowerUpWatches();
            analytics->SendOffPowerUpVideos();
        }
        // The offer is not over yet: the next pass sees this flag and goes on to the wait instead
        // of drawing the buttons.
        olderOffer->buttonPressed = true;
        return false;
    }
    if (!Gui::Button({0.4f * w + 0.225f * h, 0.775f * h, 0.2f * w, 0.1f * h}, "No Thanks")) return false;
    StoreToday(StoredKey::kLastPowerUpDay);
    return true;
}

}  // namespace

REFLECT_ENUM(PowerUp::Type, bullet, bulletRIP, armor, speed, none);

bool IsStoredDayToday(const char* key) {
    return Preferences::GetInt(key) == DateTime::Now().DayOfYear();
}

void StoreToday(const char* key) {
    Preferences::SetInt(key, DateTime::Now().DayOfYear());
}

void PowerUp::Load() {
    for (const Kind& kind : kKinds) *kind.flag = Data::GetBool(kind.key);
}

void PowerUp::Save() {
    for (const Kind& kind : kKinds) Preferences::SetInt(kind.key, *kind.flag);
}

bool PowerUp::Owns(Type type) {
    return type != Type::none && *kKinds.at(static_cast<int>(type)).flag == 1;
}

void PowerUp::Grant(Type type) {
    if (type != Type::none) *kKinds.at(static_cast<int>(type)).flag = 1;
    Save();
}

void PowerUp::Reset() {
    for (const Kind& kind : kKinds) *kind.flag = 0;
    Save();
}

PowerUp::Type PowerUp::ChoosePowerUp(bool noneIsOption) {
    // One stored day is not enough to stop the offers, which leaves room for a second one after a
    // refusal.
    const bool usedUp = IsStoredDayToday(StoredKey::kLastPowerUpDay) && IsStoredDayToday(StoredKey::kLastChanceDay);
    if (Owned() == std::ssize(kKinds) || usedUp) return Type::none;

    float total = 0.01f, allWeights = 0.001f;
    for (const Kind& kind : kKinds) {
        if (!Owns(kind.type)) total += kind.weight;
        allWeights += kind.weight;
    }
    // The share of none shrinks with the weights that are left, which keeps its chance near 30
    // percent. With only speed unowned it is 30 * 20.01 / 70.001, about 8.6 out of 28.6.
    if (noneIsOption) total += Probability::none * total / allWeights;

    float draw = Random().Real(0, total);
    // Each unowned kind takes a stretch of the draw as long as its weight. With bullet owned and a
    // draw of 15, bulletRIP takes off 10, and the remaining 5 is below armor's 20, so armor is
    // chosen.
    for (const Kind& kind : kKinds) {
        if (Owns(kind.type)) continue;
        if (draw < kind.weight) return kind.type;
        draw -= kind.weight;
    }
    return Type::none;
}

bool PowerUp::OfferStartPowerUp() {
    Load();
    const bool switchedOff = Preferences::GetInt(StoredKey::kNoStartPowerUp) == 1 || !*m_WaitedForPlay;
    if (Owned() >= std::ssize(kKinds) || switchedOff || IsStoredDayToday(StoredKey::kLastPowerUpDay)) return true;

    OlderOffer& offer = *olderOffer;
    // The choice is kept between passes; drawing it anew each time would change the offer on
    // screen.
    if (!offer.powerUpOffered) offer.powerUpOffered = ChoosePowerUp(false);
    if (offer.powerUpOffered == Type::none) offer.buttonPressed = true;
    if (!offer.buttonPressed) return DrawOlderOffer();

    if (offer.congratsStartTime == 0) offer.congratsStartTime = Time::SinceSceneLoad();
    if (Time::SinceSceneLoad() <= offer.congratsStartTime + kCongratulationSeconds) return false;

    offer.buttonPressed = false;
    // Emptying the slot lets a later offer draw again.
    Grant(*std::exchange(offer.powerUpOffered, {}));
    StoreToday(StoredKey::kLastPowerUpDay);
    return true;
}

}  // namespace quarry
