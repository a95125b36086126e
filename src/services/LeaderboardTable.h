#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "services/LeaderboardHandler.h"

namespace quarry {

/// What the two leaderboard panels share: the board that they show, and their rows of three labels.
class LeaderboardTable : public Behaviour {
public:
    /// Level 1's unless told otherwise; see `OnlineSettings::BoardOfLevel`.
    std::string leaderboardID;
    std::vector<Handle<Text>> leaderboardRanks;
    std::vector<Handle<Text>> leaderboardNames;
    std::vector<Handle<Text>> leaderboardScores;

protected:
    LeaderboardTable();

    static std::string RankText(int rank);

    void FillRow(int row, const LeaderBoardData& data, int entry);
    /// Empties every row, and leaves `notice` in the place of the first name.
    void ClearRows(std::string notice = {});
    /// The first name's label shows the progress.
    void Request(TimeSpan timeSpan, LeaderboardHandler::Receiver receiver);
};

}  // namespace quarry
