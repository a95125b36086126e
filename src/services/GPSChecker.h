#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class AllLeaderboardsManager;

/// Asks for the player's agreement to game services where it is missing, and then carries on with what was wanted.
/// Each screen that offers leaderboards has one.
class GPSChecker : public Behaviour {
public:
    enum class Source { Menu, LevelEnd, ResultScreen };

    /// The consent window.
    Handle<Object> GPSWindow;
    Handle<AllLeaderboardsManager> AllLeaderboardPanel;
    /// The result screen's consent button; its parent is the whole prompt.
    Handle<Object> RSLeaderboardButton;
    Source source = Source::Menu;

    /// The newest one.
    static Handle<GPSChecker> Instance() { return instance_; }

    void GPSCheckSource(Source from);
    void CheckGPSFlag();

    /// Accepts. What was wanted goes on at once, without waiting for the sign-in.
    void PermissionGranted();
    void PermissionGranted(Source from);
    /// Declines.
    void CloseWindow();

    void CarryOnWithTheEventThen();
    void StartResultScreen();
    void HideResultScreenPrompt();

private:
    void OnCreate() override { instance_ = this; }

    void OpenAllLeaderboards();
    void UpdateResultScreen();
    Routine ResultScreenCall();

    static inline Handle<GPSChecker> instance_;
};

}  // namespace quarry
