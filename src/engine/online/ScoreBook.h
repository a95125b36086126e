#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/online/GameServices.h"
#include "engine/scene/Calendar.h"

namespace quarry {

/// The local leaderboards, in leaderboards.json of the data folder. Days and weeks are those of the player's
/// calendar, and a week begins on Monday.
class ScoreBook {
public:
    ScoreBook();

    std::vector<std::string> Boards() const;
    /// The best score of each player within `span`, best first. Of equal scores the earlier stands and ranks higher, so
    /// that a player who only matches his best keeps its place.
    std::vector<ScoreEntry> Standings(const std::string& board, TimeSpan span) const;
    std::optional<UserProfile> Profile(const std::string& userId) const;

    /// Returns whether it could be stored.
    bool Record(const std::string& board, const UserProfile& player, int score);

private:
    struct Score {
        std::string player;
        int value;
        DateTime time;
    };

    /// Of each player, only the rows that today's, this week's and the all-time standings show from now on: at most
    /// three.
    static void KeepOnlyBests(std::vector<Score>& scores);
    void Parse(const std::string& text);
    bool Save() const;

    std::map<std::string, std::string> names_;
    std::map<std::string, std::vector<Score>> boards_;
};

}  // namespace quarry
