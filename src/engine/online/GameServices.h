#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quarry {

enum class TimeSpan { Today = 1, Week = 2, AllTime = 3 };

struct UserProfile {
    std::string id;
    std::string userName;
};

struct ScoreEntry {
    std::string userId;
    std::string formattedValue;
    /// 1 for the best; 0 for a player who has no score.
    int rank = 0;
};

/// Empty when the load failed.
struct LoadedScores {
    /// Best first.
    std::vector<ScoreEntry> top;
    /// The signed-in player's own.
    std::optional<ScoreEntry> player;
};

/// Sign-in and leaderboards. Every answer comes on the main thread in a later frame: a component passes a `Callback`,
/// since its scene may be gone by then.
class GameServices {
public:
    /// The run's. It keeps the boards in the data folder.
    static GameServices& Get();

    virtual bool SignedIn() const = 0;
    /// Empty while nobody is signed in.
    virtual UserProfile LocalUser() const = 0;
    virtual void SignIn(std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;

    virtual void LoadScores(std::string board, int rows, TimeSpan span,
                            std::function<void(const LoadedScores&)> done) = 0;
    /// Leaves out the users that it does not know.
    virtual void LoadProfiles(std::vector<std::string> userIds,
                              std::function<void(const std::vector<UserProfile>&)> done) = 0;
    /// `done` may be empty.
    virtual void ReportScore(const std::string& board, int score, std::function<void(bool success)> done) = 0;

    /// The service's own screen, for all boards or for one.
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;

protected:
    ~GameServices() = default;
};

}  // namespace quarry
