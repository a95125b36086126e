#pragma once

#include <array>

#include "services/LeaderboardTable.h"

namespace quarry {

class Button;
class Image;

/// The result screen's panel: the three best of the level's board, and the player's own entry in a fourth row.
class LeaderboardManager : public LeaderboardTable {
public:
    /// Of the selected time span's button, then of the others.
    std::array<Color, 2> buttonStatesColors;
    Handle<Image> todayButtonImage;
    Handle<Image> weekButtonImage;
    Handle<Image> allTimeButtonImage;
    /// Shown beside an own entry without a rank; it opens the explanation.
    Handle<Button> m_questionMarkbutton;
    Handle<Object> m_popUpZero;
    /// The button of the consent prompt.
    Handle<Object> GPSButton;
    /// For the result screen to show when the player leaves without having agreed to game services.
    Handle<Object> areYouSurePopup;

    /// Signs in, given the player's agreement.
    void LogIn();
    void Logout();

    /// Keeps a score to post when the player signs in later. With an empty board, nothing is kept or posted.
    void SaveScoreForLaterUse(int score, std::string leaderboard);
    /// Posts it now, if the player is signed in.
    void AddScore(int score, const std::string& leaderboard);

    void ClearLeaderboard() { ClearRows(); }
    void LoadScores(TimeSpan timeSpan);
    void SelectButton(TimeSpan timeScope);
    void ShowTodayResults() { Show(TimeSpan::Today); }
    void ShowWeekResults() { Show(TimeSpan::Week); }
    void ShowAllTimeResults() { Show(TimeSpan::AllTime); }

    /// Opens the game services' own screen.
    void OnShowLeaderBoard();

private:
    void OnEnable() override;
    void OnStart() override;
    void UsersLoaded(const LeaderBoardData& data);

    void Show(TimeSpan timeSpan);
    void ShowOwnEntry(const LeaderBoardData& data);
    void PostSavedScore();
    void OnPosted(bool success);

    int score_ = 0;
    /// Empty while no score is kept.
    std::string leaderboard_;
};

}  // namespace quarry
