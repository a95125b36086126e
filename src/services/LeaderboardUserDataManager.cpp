#include "services/LeaderboardUserDataManager.h"

#include "engine/reflect/Reflect.h"
#include "menus/maps/NewLevelSelectManager.h"
#include "services/Agreement.h"
#include "services/LeaderboardHandler.h"

namespace quarry {

REFLECT(LeaderboardUserDataManager, CONFIGURED(timeToRefresh), STATE(ranks, scores),
        OPERATIONS(LogIn, Logout, getData));

void LeaderboardUserDataManager::LogIn() {
    if (!Agreement::Given()) return;
    if (GameServices::Get().SignedIn()) return getData();

    GameServices::Get().SignIn(Callback<bool>(this, [this](bool success) {
        if (success) getData();
    }));
}

void LeaderboardUserDataManager::Logout() {
    GameServices::Get().SignOut();
}

void LeaderboardUserDataManager::getData() {
    for (int index = 0; index < OnlineSettings::kBoardCount; ++index) LoadScores(index);
    StopAllRoutines();
    Start(GetLbData());
}

void LeaderboardUserDataManager::LoadScores(int index) {
    const Callback<const LoadedScores&> keep(this, [this, index](const LoadedScores& loaded) {
        if (!loaded.player) return;
        ranks[index] = std::to_string(loaded.player->rank);
        scores[index] = loaded.player->formattedValue;
    });
    const std::string& board = OnlineSettings::Instance().leaderboards[index];
    GameServices::Get().LoadScores(board, LeaderboardHandler::kRows, TimeSpan::AllTime, keep);
}

Routine LeaderboardUserDataManager::GetLbData() {
    for (;;) {
        if (const auto map = NewLevelSelectManager::Instance()) map->GetLeaderboardData();
        co_await WaitForSeconds(timeToRefresh);
    }
}

}  // namespace quarry
