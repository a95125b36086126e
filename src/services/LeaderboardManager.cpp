/*
 * Drives the panel from three sides: its buttons choose a time span and load it, the sign-in event
 * posts a score that was kept earlier, and loaded data fills the rows. Requests go through the
 * base class to `LeaderboardHandler`, and the answers come back to `UsersLoaded`. Colouring a
 * button and loading its scores are separate steps, which `Show` joins.
 */
#include "services/LeaderboardManager.h"

#include <algorithm>

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/UIPoitSystemController.h"
#include "services/Agreement.h"
#include "services/GPSChecker.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

// Counted from 0, so rows 0 to 2 hold the best three and this is the fourth.
constexpr int kOwnRow = 3;

std::string FinalScoreText() {
    const auto result = Locator::Get<UIPoitSystemController>();
    return result ? std::to_string(result->Scores[UIPoitSystemController::kFinalScore]) : "No data";
}

}  // namespace

REFLECT(LeaderboardManager, BASE(LeaderboardTable),
        CONFIGURED(buttonStatesColors, todayButtonImage, weekButtonImage, allTimeButtonImage, m_questionMarkbutton,
                   m_popUpZero, GPSButton, areYouSurePopup),
        OPERATIONS(LogIn, Logout, SaveScoreForLaterUse, AddScore, ClearLeaderboard, LoadScores, SelectButton,
                   ShowTodayResults, ShowWeekResults, ShowAllTimeResults, OnShowLeaderBoard));

// Only the colours are set here; enabling the panel does not load anything.
void LeaderboardManager::OnEnable() {
    if (Agreement::Given()) SelectButton(TimeSpan::AllTime);
}

void LeaderboardManager::OnStart() {
    Log::Info("GPS Granted: {}", Agreement::Given() ? "True" : "False");
    // Listening starts before the agreement is checked, so that a player who agrees and signs in
    // while the panel exists still gets the kept score posted.
    LaunchController::m_action->Listen(this, &LeaderboardManager::PostSavedScore);
    m_questionMarkbutton->onClick.Listen(this, [this] { m_popUpZero->SetActive(true); });
    if (!Agreement::Given()) return;

    const auto checker = GPSChecker::Instance();
    // A button that the checker already has is left in place.
    if (!checker->RSLeaderboardButton) checker->RSLeaderboardButton = GPSButton;
    checker->HideResultScreenPrompt();
    // Signing in again would forget a load that the result screen asked for in this very frame.
    if (!GameServices::Get().SignedIn()) LogIn();
}

void LeaderboardManager::LogIn() {
    if (!Agreement::Given()) return;
    Log::Info("GPS Init from leaderboard manager --------------------------------------------");
    // `false` signs in without loading a board afterwards.
    LeaderboardHandler::Init(false);
}

void LeaderboardManager::Logout() {
    GameServices::Get().SignOut();
}

void LeaderboardManager::SaveScoreForLaterUse(int score, std::string leaderboard) {
    score_ = score;
    leaderboard_ = std::move(leaderboard);
}

void LeaderboardManager::AddScore(int score, const std::string& leaderboard) {
    // The empty callback means that the outcome is not watched. A score that comes while the
    // player is signed out is dropped here; `SaveScoreForLaterUse` is the way to keep one.
    if (GameServices::Get().SignedIn() && !leaderboard.empty()) GameServices::Get().ReportScore(leaderboard, score, {});
}

void LeaderboardManager::PostSavedScore() {
    if (leaderboard_.empty()) return;
    Log::Info("posting {} tox LB {}", score_, leaderboard_);
    GameServices::Get().ReportScore(leaderboard_, score_, Callback<bool>(this, &LeaderboardManager::OnPosted));
}

void LeaderboardManager::OnPosted(bool success) {
    if (success) {
        Log::Info("Refreshign LB");
        ClearRows("No data");
        SelectButton(TimeSpan::AllTime);
        // The board is loaded again after the post, so that the rows are filled from a fresh
        // answer.
        Request(TimeSpan::AllTime, {this, &LeaderboardManager::UsersLoaded});
    } else {
        Log::Info("ERROR LB");
        ClearRows("ERRORS ERRORS");
    }
}

void LeaderboardManager::Show(TimeSpan timeSpan) {
    SelectButton(timeSpan);
    LoadScores(timeSpan);
}

void LeaderboardManager::SelectButton(TimeSpan timeScope) {
    // A value outside the three spans leaves the colours as they are.
    if (timeScope < TimeSpan::Today || timeScope > TimeSpan::AllTime) return;
    // Colour 0 marks the chosen span and colour 1 the rest: for `Week`, the three buttons get
    // colours 1, 0 and 1.
    const auto colorOf = [&](TimeSpan span) { return buttonStatesColors[span == timeScope ? 0 : 1]; };
    todayButtonImage->color = colorOf(TimeSpan::Today);
    weekButtonImage->color = colorOf(TimeSpan::Week);
    allTimeButtonImage->color = colorOf(TimeSpan::AllTime);
}

void LeaderboardManager::LoadScores(TimeSpan timeSpan) {
    // The notice stays only if no request follows or the player has not agreed; otherwise the
    // progress text replaces it at once.
    ClearRows("No data ");
    if (!leaderboardID.empty()) Request(timeSpan, {this, &LeaderboardManager::UsersLoaded});
}

void LeaderboardManager::UsersLoaded(const LeaderBoardData& data) {
    // Clearing first removes the progress text from the first name, and old entries from rows that
    // the new data does not reach.
    ClearRows("No data");
    // The last name label is reserved for the player. With four labels and 25 entries, min(3, 25)
    // fills three rows; with two entries, the third row stays empty.
    const int topRows = std::min(static_cast<int>(leaderboardNames.size()) - 1, data.Count());
    for (int row = 0; row < topRows; ++row) FillRow(row, data, row);
    ShowOwnEntry(data);
}

// Looks for the player among the loaded entries by user name, not by id. A player found at index 7
// gets that entry copied into the fourth row. Otherwise the row is put together from the separate
// own entry's rank, the local name and the score of the result screen.
void LeaderboardManager::ShowOwnEntry(const LeaderBoardData& data) {
    const std::string name = GameServices::Get().LocalUser().userName;
    if (const auto listed = std::ranges::find(data.UserNames, name); listed != data.UserNames.end()) {
        FillRow(kOwnRow, data, static_cast<int>(listed - data.UserNames.begin()));
        return;
    }
    // Rank 0 stands for having no entry: the label then reads "0°" and the question mark appears.
    const int rank = data.PlayerScore ? data.PlayerScore->rank : 0;
    m_questionMarkbutton->object().SetActive(rank == 0);
    leaderboardRanks.at(kOwnRow)->text = RankText(rank);
    leaderboardNames.at(kOwnRow)->text = name;
    leaderboardScores.at(kOwnRow)->text = FinalScoreText();
}

void LeaderboardManager::OnShowLeaderBoard() {
    GameServices::Get().ShowLeaderboards();
    if (!leaderboardID.empty()) GameServices::Get().ShowLeaderboard(leaderboardID);
}

}  // namespace quarry
