/*
 * Loads a board through a chain of callbacks: a request is stored in `latest`, the player is
 * signed in if need be, the scores are fetched, then the profiles of their users, and both are
 * joined for the receiver. The steps hand only the loaded scores along and read the rest from
 * `latest` when they run. The player's agreement is checked anew at each stage, so a chain that is
 * under way stops if it is withdrawn.
 */
#include "services/LeaderboardHandler.h"

#include <algorithm>

#include "core/IndexUtility.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "services/Agreement.h"
#include "services/OnlineSettings.h"

namespace quarry {

REFLECT_ENUM(TimeSpan, Today, Week, AllTime);

namespace LeaderboardHandler {
namespace {

struct Request {
    int boardIndex = 0;
    TimeSpan timeSpan = TimeSpan::AllTime;
    Receiver receiver;
    Handle<Text> label;
};

RunStatic<Request> latest;

void ShowProgress(const char* text) {
    if (latest->label) latest->label->text = text;
}

void UsersAndScoresLoaded(const LoadedScores& scores, const std::vector<UserProfile>& users) {
    if (!Agreement::Given()) return;

    LeaderBoardData data{.PlayerScore = scores.player};
    for (const ScoreEntry& entry : scores.top) {
        const auto user = std::ranges::find(users, entry.userId, &UserProfile::id);
        // A user whose profile did not come is listed by the bare id. Skipping the entry instead
        // would shift the names against the scores and ranks.
        data.UserNames.push_back(user == users.end() ? entry.userId : user->userName);
        data.Score.push_back(entry.formattedValue);
        data.Rank.push_back(entry.rank);
    }
    latest->receiver(data);
}

void GetUsers(const LoadedScores& scores) {
    ShowProgress("Loading Data");
    if (!Agreement::Given() || !GameServices::Get().SignedIn()) return;

    std::vector<std::string> userIds;
    for (const ScoreEntry& entry : scores.top) userIds.push_back(entry.userId);
    // The scores are captured by value, because the profiles arrive in a later callback.
    GameServices::Get().LoadProfiles(userIds, [scores](const auto& users) { UsersAndScoresLoaded(scores, users); });
}

void RefreshLeaderBoards() {
    if (!Agreement::Given()) return;
    const std::string& board = OnlineSettings::Instance().leaderboards[latest->boardIndex];
    GameServices::Get().LoadScores(board, kRows, latest->timeSpan, GetUsers);
}

void CheckUserAndRefresh() {
    if (GameServices::Get().SignedIn()) {
        RefreshLeaderBoards();
    } else {
        // The receiver is handed over as a copy and stored back unchanged. `true` makes a
        // successful sign-in go on to load the board in `latest->boardIndex`.
        AuthenticatePlayer(latest->receiver, true);
    }
}

}  // namespace

void Init(bool reload) {
    if (!Agreement::Given()) return;
    // Without this, later progress would be written to the label of an earlier request.
    latest->label = nullptr;
    AuthenticatePlayer({}, reload);
}

void AuthenticatePlayer(Receiver callback, bool reload) {
    if (!Agreement::Given()) return;
    latest->receiver = std::move(callback);
    GameServices::Get().SignIn([reload](bool success) {
        // After a failed sign-in the chain ends here, and the receiver is not called.
        if (success && reload) RefreshLeaderBoards();
    });
}

void CallRefresh(const std::string& boardId, TimeSpan timeSpan, Receiver callback, Handle<Text> text) {
    if (!Agreement::Given()) return;
    text->text = "Requesting Data";
    const auto& boards = OnlineSettings::Instance().leaderboards;
    const auto board = std::ranges::find(boards, boardId);
    if (board == boards.end()) return;

    // Span and label must be stored before the call by index, which starts the load and takes both
    // from `latest`. The third identifier in the settings, for instance, is passed on as index 2.
    latest->timeSpan = timeSpan;
    latest->label = text;
    CallRefresh(static_cast<int>(board - boards.begin()), std::move(callback));
}

void CallRefresh(int index, Receiver callback) {
    if (!Agreement::Given() || IndexUtility::OutOfBounds(OnlineSettings::Instance().leaderboards, index)) return;
    latest->boardIndex = index;
    latest->receiver = std::move(callback);
    CheckUserAndRefresh();
}

}  // namespace LeaderboardHandler
}  // namespace quarry
