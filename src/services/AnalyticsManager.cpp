/*
 * Counts watched videos and reports them, along with the player's progress, to analytics. An
 * increment raises a stored total and a session count, and for death and ammo videos also a count
 * since the last scene load. Sending is a separate step that reads the counts without changing
 * them. Scene loads drive both the reset of the short-lived counts and the reports of menu, map
 * and level starts.
 */
#include "services/AnalyticsManager.h"

#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "engine/base/Text.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"

namespace quarry {

REFLECT(AnalyticsManager,
        STATE(m_DeathVideosWatchedTotal, m_AmmoVideosWatchedTotal, m_PowerUpVideosWatchedTotal,
              m_DeathVideosWatchedSession, m_AmmoVideosWatchedSession, m_PowerUpVideosWatchedSession, m_NumberOfDeaths,
              m_NumberOfDeathWatches, m_NumberOfAmmoWatches),
        OPERATIONS(IncrementDeathWatches, IncrementAmmoWatches, IncrementPowerUpWatches, SendOffDeathVideos,
                   SendOffAmmoVideos, SendOffPowerUpVideos, RestartAnalyticStats));
REFLECT(ZephraAnalyticsIntegration, STATE(m_FirstTime, m_MyEvent));
REFLECT(SessionTimer, BASE(SecondsCounter));

void AnalyticsManager::OnStart() {
    instance_ = this;
    // The totals have to be read before the first increment, which would otherwise store a count
    // begun again from zero.
    m_DeathVideosWatchedTotal = Preferences::GetInt(StoredKey::kDeathVideosWatched);
    m_AmmoVideosWatchedTotal = Preferences::GetInt(StoredKey::kAmmoVideosWatched);
    m_PowerUpVideosWatchedTotal = Preferences::GetInt(StoredKey::kPowerUpVideosWatched);
    // The load mode is ignored, so a scene that is added to the current one resets the counts too.
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode) { RestartAnalyticStats(); });
}

void AnalyticsManager::RestartAnalyticStats() {
    m_NumberOfDeaths = m_NumberOfDeathWatches = m_NumberOfAmmoWatches = 0;
}

void AnalyticsManager::IncrementDeathWatches() {
    // Stores the total at once, already raised: from 4, both the field and the preference become
    // 5. The watch is thus counted even if no event is sent.
    Preferences::SetInt(StoredKey::kDeathVideosWatched, ++m_DeathVideosWatchedTotal);
    ++m_DeathVideosWatchedSession;
    ++m_NumberOfDeathWatches;
}

void AnalyticsManager::IncrementAmmoWatches() {
    Preferences::SetInt(StoredKey::kAmmoVideosWatched, ++m_AmmoVideosWatchedTotal);
    ++m_AmmoVideosWatchedSession;
    ++m_NumberOfAmmoWatches;
}

// Power-up videos have no count per scene, which is why their event carries no "Level" value.
void AnalyticsManager::IncrementPowerUpWatches() {
    Preferences::SetInt(StoredKey::kPowerUpVideosWatched, ++m_PowerUpVideosWatchedTotal);
    ++m_PowerUpVideosWatchedSession;
}

void AnalyticsManager::SendOffDeathVideos() const {
    Analytics::Send("DeathVideoWatched", {{"Total", m_DeathVideosWatchedTotal},
                                          {"Session", m_DeathVideosWatchedSession},
                                          {"Level", m_NumberOfDeathWatches}});
}

void AnalyticsManager::SendOffAmmoVideos() const {
    Analytics::Send("AmmoVideoWatched", {{"Total", m_AmmoVideosWatchedTotal},
                                         {"Session", m_AmmoVideosWatchedSession},
                                         {"Level", m_NumberOfAmmoWatches}});
}

void AnalyticsManager::SendOffPowerUpVideos() const {
    Analytics::Send("PowerUpVideoWatched",
                    {{"Total", m_PowerUpVideosWatchedTotal}, {"Session", m_PowerUpVideosWatchedSession}});
}

void ZephraAnalyticsIntegration::OnStart() {
    // Reported directly, because the listener set up next hears only the loads that follow.
    Analytics::Send("MainMenu");
    Scenes::Loaded().Listen(this, [this](const std::string&, LoadMode mode) {
        if (mode == LoadMode::Single) ReportScene();  // a level that adds its result screen has not started twice
    });
}

void ZephraAnalyticsIntegration::ReportScene() {
    const std::string& scene = SceneManagement::Name();
    // Both first-time branches close once the map has been seen. After that the menu is no longer
    // reported from here, and a return to the map falls through to the level branch.
    if (m_FirstTime && scene == SceneName::kMenu) {
        Analytics::Send("MainMenu");
    } else if (m_FirstTime && scene == SceneName::kLevelSelect) {
        m_FirstTime = false;
        Analytics::Send("LevelSelect");
    } else if (Contains(scene, "Level")) {
        // The maps come out as "LevelSStarted", which the dashboards expect.
        const std::string mark =
            SceneManagement::IsLevel() ? std::to_string(SceneManagement::LevelNumber()) : scene.substr(5, 1);
        // Level 7 gives "Level7Started"; a scene that is not a level is marked with the sixth
        // character of its name. Names that get here contain "Level", so they are long enough for
        // substr(5, 1) not to throw.
        m_MyEvent = fmt::format("Level{}Started", mark);
        Analytics::Send(m_MyEvent);
    }
}

void SessionTimer::OnStart() {
    instance_ = this;
    // The object outlives scene loads, so the counter started next runs on through them and
    // measures the run, not one scene.
    object().KeepAcrossLoads();
    Start(TimeCounter());
}

}  // namespace quarry
