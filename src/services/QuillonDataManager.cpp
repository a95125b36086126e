/*
 * Turns ad events into form posts. On start the device id is read and a session id is built from
 * it, and both go into every form. The two `AdEvent` overloads share the fields of `BeginForm`,
 * add their own, and start a separate `Upload` routine, so the caller does not wait for the
 * server.
 */
#include "services/QuillonDataManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/SingletonBehaviour.h"
#include "engine/math/Random.h"
#include "engine/online/Device.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Application.h"
#include "engine/scene/Calendar.h"
#include "services/AnalyticsManager.h"
#include "services/OnlineSettings.h"

namespace quarry {
namespace {

/// The event server counts from 1970-01-01 08:00 UTC.
constexpr int kServerEpoch = 8 * 3600;

/// A reading of the player's wall clock as seconds since 1970 in UTC, keeping its fraction. A clock set before 1970
/// reads as 1970 itself, since the clock also seeds the random part of the session.
double ToUniversal(double local) {
    // Rounding down keeps the fraction positive before 1970 too: -0.5 gives second -1 and a
    // fraction of 0.5.
    const std::time_t wallClock = static_cast<std::time_t>(std::floor(local));
    std::tm fields{};
    // `gmtime_r` only splits the reading into calendar fields, and `mktime` then takes those
    // fields as local time. In a zone two hours ahead of UTC, a reading of 122400 (10:00 on 2
    // January 1970) becomes 115200, which is 08:00 UTC.
    gmtime_r(&wallClock, &fields);
    // `gmtime_r` has set this to 0, meaning no summer time; -1 lets `mktime` find out for that
    // date.
    fields.tm_isdst = -1;
    return std::max(0.0, static_cast<double>(std::mktime(&fields)) + (local - static_cast<double>(wallClock)));
}

}  // namespace

REFLECT(QuillonDataManager, STATE(sessionId, deviceId, selectedDifficulty), OPERATIONS(GenerateSessionId),
        OVERLOAD(AdEvent, std::string, int, int, int, int, int, int, std::string),
        OVERLOAD(AdEvent, std::string, int, int, std::string));
REFLECT(QuillonTest, STATE(reviveMeYesCounter, reviveMeNoCounter, ammoYesCounter, ammoNoCounter),
        OPERATIONS(SendReviveMeYes, SendReviveMeNo, SendAmmoYes, SendAmmoNo));

void QuillonDataManager::OnStart() {
    KeepFirst(instance_, *this);
    deviceId = Device::UniqueIdentifier();
    // This must come after `deviceId` is set, because the session id begins with its first four
    // characters.
    GenerateSessionId();
}

void QuillonDataManager::GenerateSessionId() {
    const double now = ToUniversal(DateTime::SecondsNow());
    // Three parts joined by dashes: the start of the device id, the seconds since the server's
    // epoch in hexadecimal, and a random number in hexadecimal. At 28810 seconds the middle part
    // is 28810 - 28800 = 10, written "A". A device id shorter than four characters is used whole.
    sessionId =
        fmt::format("{}-{:X}-{:X}", deviceId.substr(0, 4), static_cast<std::uint32_t>(RoundToInt(now - kServerEpoch)),
                    RandomStream(static_cast<std::uint64_t>(now)).Int(0, 1'000'000'000));
}

Web::Form QuillonDataManager::BeginForm(std::string eventName, int sessionTime, int levelTime, int level) const {
    return {{"session_id", sessionId},
            {"device_id", deviceId},
            {"bundle_id", Application::Identifier()},
            {"event_type", "ad"},
            {"event", std::move(eventName)},
            {"sessionTime", std::to_string(sessionTime)},
            {"lvlTime", std::to_string(levelTime)},
            {"lvl", std::to_string(level)}};
}

void QuillonDataManager::AdEvent(std::string eventName, int sessionTime, int levelTime, int level, int x, int y, int z,
                                 std::string result) {
    // Logging comes first, since the next statement moves `eventName` away.
    Log::Info("ADEVENT {} {} {}", result, selectedDifficulty, eventName);
    Web::Form form = BeginForm(std::move(eventName), sessionTime, levelTime, level);
    form.emplace_back("x", std::to_string(x));
    form.emplace_back("y", std::to_string(y));
    form.emplace_back("z", std::to_string(z));
    form.emplace_back("event_result", std::move(result));
    form.emplace_back("difficulty", std::to_string(selectedDifficulty));
    Start(Upload(std::move(form)));
}

void QuillonDataManager::AdEvent(std::string eventName, int sessionTime, int menuTime, std::string result) {
    Log::Info("ADEVENT! {} {}", eventName, result);
    // Menu events go out as level 0, with the menu time in the "lvlTime" field, and carry neither
    // x, y, z nor a difficulty.
    Web::Form form = BeginForm(std::move(eventName), sessionTime, menuTime, 0);
    form.emplace_back("event_result", std::move(result));
    Start(Upload(std::move(form)));
}

// The form is taken by value so that the routine owns it while suspended; the `AdEvent` that
// started it has returned by then.
Routine QuillonDataManager::Upload(Web::Form form) {
    const WebRequest post = Web::Post(OnlineSettings::Instance().eventServer + "/gameEvent/store", form);
    co_await WaitForReply(post);
    if (post->Succeeded()) {
        Log::Info("Form upload complete!");
    } else {
        Log::Warning("Form upload failed: {}", post->error);
    }
}

void QuillonTest::SendReviveMe(int count, std::string answer) {
    const int sessionTime = SessionTimer::Instance()->seconds;
    // The press count takes the place of the level time: the third "yes" is sent as "lvlTime" 3,
    // with "lvl" 0 and 1 for x, y and z.
    QuillonDataManager::Instance()->AdEvent("revive_me", sessionTime, count, 0, 1, 1, 1, std::move(answer));
}

}  // namespace quarry
