#pragma once

#include <array>

#include "core/BackButton.h"
#include "services/LeaderboardTable.h"
#include "services/OnlineSettings.h"

namespace quarry {

class Toggle;
class UIButton;

/// The menu's popup: one level's board at a time, with the player's rows highlighted.
class AllLeaderboardsManager : public LeaderboardTable, public IPopup {
public:
    /// What the plus button gives.
    int rewaredCubes = 0;
    int currentLevel = 1;
    TimeSpan ldType = TimeSpan::Today;

    /// Filled with copies of `rowTemplate`. A row's children are the holder of its rank label, its name label, its
    /// score label, and its highlight, which has the same first three.
    Handle<Transform> grid;
    Handle<Object> rowTemplate;
    std::array<Handle<Toggle>, OnlineSettings::kBoardCount> buttonSelected;
    /// The marks of today, this week and all time.
    std::array<Handle<Object>, 3> buttonModeSelected;
    Handle<Text> info;
    Handle<Text> cubesLabel;
    /// Optional: the counter of the menu behind the popup.
    Handle<Text> menuCubesLabel;
    /// Optional: a trace of the loads.
    Handle<Text> messageLog;
    Handle<UIButton> weaponUpgradesButton;
    Handle<UIButton> plusCubesButtons;

    void OpenAllLeaderboard();
    void CloseAllLeaderboard() { object().SetActive(false); }
    void RemovePopup() override { CloseAllLeaderboard(); }

    /// The handler of the popup's buttons, each of which passes its name.
    void OnClick(std::string_view button);
    /// Shows the next level's board.
    void pageChange();

    void InicializeLeaderboardFields() { clearLeaderboard(); }

    void LogIn();
    void OnLogOut();
    void AnalyticsForLeaderboard();

    /// The plus button: the cubes come at once, without a video.
    void ShowAd() { GiveReward(); }
    void GiveReward();
    void LoadWeaponUpgrade();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLeaderboardUsersLoaded(const LeaderBoardData& data);

    void SetUITextReferences();
    void clearLeaderboard();
    void ShowRows(int count);
    void OnLeaderboardLocalUserRankMatch(const LeaderBoardData& data);
    void OnLoadScores();
    void SelectLevel(int level);
    void SelectSpan(TimeSpan timeSpan);
    void SetInfoText();
    void UpdateCubes();
    void Trace(std::string_view text);
};

}  // namespace quarry
