/*
 * Runs the leaderboard popup. A button picks a level or a time span, the table falls back to a
 * single placeholder row, and a request goes out whose answer fills the rows and then highlights
 * the player's own. The choice is kept in currentLevel, leaderboardID and ldType, which must be
 * set before OnLoadScores reads them. The rows are built in OnCreate, and the label lists share
 * their index with the grid's children. The popup also shows the cube balance and hands out the
 * plus button's cubes.
 */
#include "services/AllLeaderboardsManager.h"

#include "core/BlockCurrency.h"
#include "core/ListenWhileEnabled.h"
#include "core/SceneManagement.h"
#include "core/UIButton.h"
#include "core/UIManager.h"
#include "engine/online/Analytics.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/CubeCounters.h"
#include "services/LaunchController.h"

namespace quarry {
namespace {

constexpr int kHighlightChild = 3;

// Finds the labels by child position, so reordering the template's children breaks it. It serves
// both a row and the highlight inside a row, which share this layout; the rank label sits one
// level deeper than the other two.
struct RowLabels {
    explicit RowLabels(const Transform& row)
        : rank(row.Child(0)->Child(0)->Get<Text>()),
          name(row.Child(1)->Get<Text>()),
          score(row.Child(2)->Get<Text>()) {}

    Handle<Text> rank;
    Handle<Text> name;
    Handle<Text> score;
};

}  // namespace

REFLECT(AllLeaderboardsManager, BASE(LeaderboardTable),
        CONFIGURED(rewaredCubes, grid, rowTemplate, buttonSelected, buttonModeSelected, info, cubesLabel,
                   menuCubesLabel, messageLog, weaponUpgradesButton, plusCubesButtons),
        STATE(currentLevel, ldType),
        OPERATIONS(OpenAllLeaderboard, CloseAllLeaderboard, RemovePopup, OnClick, pageChange, LogIn, OnLogOut,
                   InicializeLeaderboardFields, AnalyticsForLeaderboard, ShowAd, GiveReward, LoadWeaponUpgrade));

void AllLeaderboardsManager::OnCreate() {
    SetUITextReferences();
    ListenWhileEnabled(weaponUpgradesButton->up, this, &AllLeaderboardsManager::LoadWeaponUpgrade);
    plusCubesButtons->up.Listen(this, &AllLeaderboardsManager::ShowAd);
    // Closed, it would take the answer that another panel waits for.
    ListenWhileEnabled(*LaunchController::m_action, this, &AllLeaderboardsManager::OnLoadScores);
}

// Tops the grid up to kRows, so rows already placed in the scene are kept and counted. The labels
// are gathered in child order, which makes index i in the three lists and child i of the grid the
// same row.
void AllLeaderboardsManager::SetUITextReferences() {
    while (grid->ChildCount() < LeaderboardHandler::kRows) Spawn(rowTemplate, grid);
    for (const Handle<Transform>& row : grid->Children()) {
        const RowLabels labels(*row);
        leaderboardRanks.push_back(labels.rank);
        leaderboardNames.push_back(labels.name);
        leaderboardScores.push_back(labels.score);
    }
}

void AllLeaderboardsManager::OnEnable() {
    BackButton::AddPopup(this);
    SetInfoText();
    UpdateCubes();
    OnLoadScores();
}

void AllLeaderboardsManager::OnDisable() {
    BackButton::RemovePopup(this);
}

void AllLeaderboardsManager::OpenAllLeaderboard() {
    // A popup that is already running is reloaded here, while one that is being opened loads in
    // OnEnable. Testing before the activation keeps an opening popup from loading twice.
    if (Running()) OnLoadScores();
    object().SetActive(true);
}

void AllLeaderboardsManager::OnClick(std::string_view button) {
    if (button == "LdrBrdTodayBtn") SelectSpan(TimeSpan::Today);
    if (button == "LdrBrdWeekBtn") SelectSpan(TimeSpan::Week);
    if (button == "LdrBrdAllTimeBtn") SelectSpan(TimeSpan::AllTime);
    if (button == "ButtonLogIn") LogIn();
    if (button == "ButtonLogOut") OnLogOut();

    for (int level = 1; level <= OnlineSettings::kBoardCount; ++level) {
        // The current level's button is ignored, so pressing it again sends no request; "Lvl3Btn"
        // selects level 3 only from another level. The span buttons have no such check and reload
        // on each press.
        if (level == currentLevel || button != fmt::format("Lvl{}Btn", level)) continue;
        SelectLevel(level);
        Trace(fmt::format("Getting leaderboard Level{}...\n", level));
    }
}

void AllLeaderboardsManager::pageChange() {
    // Wraps round: after the last board comes level 1.
    SelectLevel(currentLevel < OnlineSettings::kBoardCount ? currentLevel + 1 : 1);
}

void AllLeaderboardsManager::SelectLevel(int level) {
    currentLevel = level;
    // The request is given a span but no level, so the board has to be chosen before OnLoadScores
    // runs.
    leaderboardID = OnlineSettings::Instance().BoardOfLevel(level);
    SetInfoText();
    // Levels count from 1 and the array from 0: level 2 turns on buttonSelected[1] and turns the
    // others off.
    for (int i = 0; i < std::ssize(buttonSelected); ++i) buttonSelected[i]->SetOn(i + 1 == level);
    OnLoadScores();
}

void AllLeaderboardsManager::SetInfoText() {
    info->text = fmt::format("Level {}", currentLevel);
}

void AllLeaderboardsManager::SelectSpan(TimeSpan timeSpan) {
    ldType = timeSpan;
    for (int i = 0; i < std::ssize(buttonModeSelected); ++i) {
        // Relies on the values of TimeSpan running from 1 in the same order as the marks, so a new
        // or reordered span needs the array changed with it.
        buttonModeSelected[i]->SetActive(i + 1 == static_cast<int>(timeSpan));
    }
    OnLoadScores();
}

// Leaves one row on show as a notice while the request is under way; it stays there if no answer
// comes. Old scores are cleared first, so they cannot be taken for those of the newly chosen
// board.
void AllLeaderboardsManager::OnLoadScores() {
    ClearRows("No data");
    ShowRows(1);
    Request(ldType, {this, &AllLeaderboardsManager::OnLeaderboardUsersLoaded});
}

void AllLeaderboardsManager::clearLeaderboard() {
    ClearRows();
    ShowRows(0);
}

// Shows the first `count` rows and hides the rest. It also puts out the highlight in all rows, so
// a mark from an earlier board does not linger, and highlighting has to come after this call.
void AllLeaderboardsManager::ShowRows(int count) {
    for (int i = 0; i < grid->ChildCount(); ++i) {
        grid->Child(i)->object().SetActive(i < count);
        Trace(fmt::format("clearing to standard record UI, index: {}", i));
        grid->Child(i)->Child(kHighlightChild)->object().SetActive(false);
    }
}

// An answer without entries hides all rows, the placeholder included. The player's rows are
// matched last, because ShowRows would switch their highlights off again.
void AllLeaderboardsManager::OnLeaderboardUsersLoaded(const LeaderBoardData& data) {
    Trace(fmt::format("There was {} profiles loaded \n", data.Count()));
    ClearRows();
    ShowRows(data.Count());
    for (int row = 0; row < data.Count(); ++row) {
        FillRow(row, data, row);
        Trace(fmt::format("LeaderbardRank: {}LeaderbardRowUpdated: {}", leaderboardRanks[row]->text, row));
    }
    OnLeaderboardLocalUserRankMatch(data);
}

void AllLeaderboardsManager::OnLeaderboardLocalUserRankMatch(const LeaderBoardData& data) {
    const UserProfile player = GameServices::Get().LocalUser();
    Trace("Local User ID: " + player.id);
    for (int row = 0; row < data.Count(); ++row) {
        Trace("\nUser ID: " + data.UserNames[row]);
        // Rows are matched by user name, not by the profile's id. The loop goes on after a hit, so
        // more than one row can be highlighted.
        if (data.UserNames[row] != player.userName) {
            Trace("\nLocal User Rank Not Found");
            continue;
        }
        Trace(fmt::format("\nLocal User Rank Found{}", row));

        Transform& highlight = *grid->Child(row)->Child(kHighlightChild);
        highlight.object().SetActive(true);
        // The highlight has labels of its own, so the row's data is written a second time into
        // them.
        const RowLabels labels(highlight);
        labels.rank->text = RankText(data.Rank[row]);
        labels.name->text = data.UserNames[row];
        labels.score->text = data.Score[row];
    }
}

void AllLeaderboardsManager::LogIn() {
    LeaderboardHandler::Init(true);
}

void AllLeaderboardsManager::OnLogOut() {
    GameServices::Get().SignOut();
    Trace("Log Out");
}

void AllLeaderboardsManager::AnalyticsForLeaderboard() {
    Log::Info("Analytics");
    Analytics::Send("SixLevelsLeaderboard");
}

void AllLeaderboardsManager::GiveReward() {
    BlockCurrency::Add(rewaredCubes);
    UpdateCubes();
}

// The menu's counter copies the popup's text, so both show the same balance after a reward.
void AllLeaderboardsManager::UpdateCubes() {
    cubesLabel->text = CubeCountText(BlockCurrency::Balance());
    if (menuCubesLabel) menuCubesLabel->text = cubesLabel->text;
}

void AllLeaderboardsManager::LoadWeaponUpgrade() {
    SceneManagement::Load(SceneName::kWeaponUpgrade);
    if (const auto shell = UIManager::Instance()) shell->object().SetActive(false);
}

// Without a message log the text is dropped, so callers need not check for one.
void AllLeaderboardsManager::Trace(std::string_view text) {
    if (messageLog) messageLog->text += text;
}

}  // namespace quarry
