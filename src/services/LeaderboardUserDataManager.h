#pragma once

#include <array>
#include <string>

#include "engine/online/GameServices.h"
#include "engine/scene/Behaviour.h"
#include "services/OnlineSettings.h"

namespace quarry {

/// Loads the player's own all-time entry on each level's board, and has the map copy them again and again, so that
/// late answers reach the screen too.
class LeaderboardUserDataManager : public Behaviour {
public:
    /// Game seconds between two copies.
    float timeToRefresh = 1;

    /// By level, from level 1; empty until the answer has come. The rank is "0" on a board without a score.
    std::array<std::string, OnlineSettings::kBoardCount> ranks;
    std::array<std::string, OnlineSettings::kBoardCount> scores;

    /// Signs in if need be, given the player's agreement, and then loads.
    void LogIn();
    void Logout();
    void getData();
    /// Keeps the own entry of that board in the slot `index`.
    void LoadScores(const std::string& leaderboardID, int index, TimeSpan timeSpan);

private:
    void OnCreate() override { LogIn(); }

    Routine GetLbData();
};

}  // namespace quarry
