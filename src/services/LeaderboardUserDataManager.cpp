/*
 * Asks the game services directly for all boards at once, which the single receiver of
 * `LeaderboardHandler` could not serve. Each answer fills its own slot in `ranks` and `scores`,
 * while a routine keeps prompting the map to read them.
 */
#include "services/LeaderboardUserDataManager.h"

#include "engine/reflect/Reflect.h"
#include "menus/maps/NewLevelSelectManager.h"
#include "services/Agreement.h"
#include "services/LeaderboardHandler.h"

namespace quarry {

REFLECT(LeaderboardUserDataManager, CONFIGURED(timeToRefresh), STATE(ranks, scores),
        OPERATIONS(LogIn, Logout, getData, LoadScores));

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
    const auto& leaderboardIds = OnlineSettings::Instance().leaderboards;
    for (int i = 0; i < std::ssize(leaderboardIds); ++i) LoadScores(leaderboardIds[i], i, TimeSpan::AllTime);
    // A second login would otherwise leave two copying loops running side by side.
    StopAllRoutines();
    Start(GetLbData());
}

void LeaderboardUserDataManager::LoadScores(const std::string& leaderboardID, int index, TimeSpan timeSpan) {
    const Callback<const LoadedScores&> keep(this, [this, index](const LoadedScores& loaded) {
        // An answer without an own entry leaves the slot as it was.
        if (!loaded.player) return;
        // `index` was captured with the request, so answers may come in any order. `at` throws for
        // an index outside 0 to 5.
        ranks.at(index) = std::to_string(loaded.player->rank);
        scores.at(index) = loaded.player->formattedValue;
    });
    GameServices::Get().LoadScores(leaderboardID, LeaderboardHandler::kRows, timeSpan, keep);
}

Routine LeaderboardUserDataManager::GetLbData() {
    for (;;) {
        // The map is looked up on each round, since it may not exist yet or no longer.
        if (const auto map = NewLevelSelectManager::Instance()) map->GetLeaderboardData();
        co_await WaitForSeconds(timeToRefresh);
    }
}

}  // namespace quarry
