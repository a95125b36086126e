#pragma once

#include <string>

#include "core/SecondsCounter.h"

namespace quarry {

/// Counts watched videos: over all runs, in this run, and since the last scene load.
class AnalyticsManager : public Behaviour {
public:
    int m_DeathVideosWatchedTotal = 0;
    int m_AmmoVideosWatchedTotal = 0;
    int m_PowerUpVideosWatchedTotal = 0;
    int m_DeathVideosWatchedSession = 0;
    int m_AmmoVideosWatchedSession = 0;
    int m_PowerUpVideosWatchedSession = 0;

    /// Since the last scene load. The revive popup counts the deaths.
    int m_NumberOfDeaths = 0;
    int m_NumberOfDeathWatches = 0;
    int m_NumberOfAmmoWatches = 0;

    /// The one that started last; empty in a scene that was opened without the shell.
    static Handle<AnalyticsManager> Instance() { return instance_; }

    void IncrementDeathWatches();
    void IncrementAmmoWatches();
    void IncrementPowerUpWatches();

    void SendOffDeathVideos() const;
    void SendOffAmmoVideos() const;
    void SendOffPowerUpVideos() const;

    void RestartAnalyticStats();

private:
    void OnStart() override;

    static inline Handle<AnalyticsManager> instance_;
};

/// Reports where the player goes: the menu, the first visit to the map, and the start of each level.
class ZephraAnalyticsIntegration : public Behaviour {
public:
    /// Until the map has been reported.
    bool m_FirstTime = true;
    /// The last event of a level's start.
    std::string m_MyEvent;

private:
    void OnStart() override;

    void ReportScene();
};

/// The length of this run.
class SessionTimer : public SecondsCounter {
public:
    /// The one that started last.
    static Handle<SessionTimer> Instance() { return instance_; }

private:
    void OnStart() override;

    static inline Handle<SessionTimer> instance_;
};

}  // namespace quarry
