#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/online/GameServices.h"
#include "engine/scene/Event.h"

namespace quarry {

class Text;

/// The top of one board. The three lists are equally long, best first.
struct LeaderBoardData {
    std::vector<std::string> UserNames;
    std::vector<std::string> Score;
    std::vector<int> Rank;
    std::optional<ScoreEntry> PlayerScore;

    int Count() const { return static_cast<int>(UserNames.size()); }
};

/// Loads the levels' boards for the panels, signing in when it must. It does nothing without the player's agreement.
/// One receiver waits at a time: whatever is still on its way goes to the latest.
namespace LeaderboardHandler {

inline constexpr int kRows = 25;

using Receiver = Callback<const LeaderBoardData&>;

/// Forgets the receiver and signs in; with `reload`, the last board is then loaded again.
void Init(bool reload);

/// Signs in; with `reload`, `callback` then receives the last board anew.
void AuthenticatePlayer(Receiver callback, bool reload);

/// `text` shows the progress. A board that is not one of the levels' is never delivered.
void CallRefresh(const std::string& boardId, TimeSpan timeSpan, Receiver callback, Handle<Text> text);
/// By the board's index, from 0, for the last time span and with the last label.
void CallRefresh(int index, Receiver callback);

}  // namespace LeaderboardHandler

}  // namespace quarry
