/*
 * Plays the part of an online leaderboard service with a score book on this machine. Answers to
 * callers go through `AnswerLater`, and most of them look at the sign-in state only at that point.
 * `Top` serves both the loaded scores and the service's own screens, so they rank players alike.
 */
#include <algorithm>

#include "engine/online/GameServices.h"
#include "engine/online/LocalServices.h"
#include "engine/online/ScoreBook.h"
#include "engine/online/ServiceScreens.h"
#include "engine/online/Web.h"
#include "engine/scene/Run.h"

namespace quarry {
namespace {

constexpr char kLocalUserId[] = "local";
constexpr int kLinesOnScreen = 10;

/// Signs in without an account. Like the real thing, it cannot while the run is offline.
class LocalGameServices final : public System, public GameServices {
public:
    bool SignedIn() const override { return signedIn_; }

    UserProfile LocalUser() const override {
        return signedIn_ ? UserProfile{kLocalUserId, LocalServices::Instance().playerName} : UserProfile();
    }

    void SignIn(std::function<void(bool)> done) override {
        // The count of sign-outs is noted with the request. If it is 0 now and 1 when the answer
        // is due, the player signed out meanwhile, and the sign-in fails instead of undoing that.
        AnswerLater([this, done, signOutsBefore = signOuts_] {
            const bool success = Web::Reachable() && signOuts_ == signOutsBefore;
            if (success) signedIn_ = true;
            done(success);
        });
    }

    void SignOut() override {
        signedIn_ = false;
        ++signOuts_;
    }

    void LoadScores(std::string board, int rows, TimeSpan span,
                    std::function<void(const LoadedScores&)> done) override {
        // A player who signs out before the answer gets empty scores.
        AnswerLater([=, this] { done(signedIn_ ? Top(board, rows, span) : LoadedScores()); });
    }

    void LoadProfiles(std::vector<std::string> userIds,
                      std::function<void(const std::vector<UserProfile>&)> done) override {
        AnswerLater([=, this] {
            std::vector<UserProfile> profiles;
            for (const std::string& id : userIds) {
                // An id without a profile is skipped, so the answer can be shorter than the
                // request and positions need not match.
                if (const auto profile = book_.Profile(id)) profiles.push_back(*profile);
            }
            done(profiles);
        });
    }

    void ReportScore(const std::string& board, int score, std::function<void(bool)> done) override {
        // The score is recorded at once, under the player signed in now; only the answer waits.
        const bool stored = signedIn_ && book_.Record(board, LocalUser(), score);
        if (done) AnswerLater([=] { done(stored); });
    }

    void ShowLeaderboards() override {
        std::vector<BoardScreen::Line> lines;
        for (const std::string& board : book_.Boards()) {
            // With 0 rows `Top` still fills in `player`, so the dereference holds. A rank of 0
            // means no score on that board, which leaves it off the screen.
            const ScoreEntry own = *Top(board, 0, TimeSpan::AllTime).player;
            if (own.rank > 0) lines.push_back({std::to_string(own.rank), board, own.formattedValue});
        }
        BoardScreen::Show("Your best scores", lines);
    }

    void ShowLeaderboard(const std::string& board) override {
        std::vector<BoardScreen::Line> lines;
        for (const ScoreEntry& entry : Top(board, kLinesOnScreen, TimeSpan::AllTime).top) {
            const auto profile = book_.Profile(entry.userId);
            lines.push_back(
                {std::to_string(entry.rank), profile ? profile->userName : entry.userId, entry.formattedValue});
        }
        BoardScreen::Show(board, lines);
    }

private:
    // The player's entry is found and copied before the list is cut. With 10 rows and the player
    // in place 12, `top` holds the first ten and `player` still has rank 12. Without a score,
    // `player` carries the id alone, with rank 0.
    LoadedScores Top(const std::string& board, int rows, TimeSpan span) const {
        std::vector<ScoreEntry> standings = book_.Standings(board, span);
        const auto own = std::ranges::find(standings, kLocalUserId, &ScoreEntry::userId);
        ScoreEntry player = own == standings.end() ? ScoreEntry{kLocalUserId} : *own;
        if (std::ssize(standings) > rows) standings.resize(rows);
        return {std::move(standings), std::move(player)};
    }

    ScoreBook book_;
    bool signedIn_ = false;
    /// Signing out cancels a sign-in that is still on its way.
    int signOuts_ = 0;
};

}  // namespace

GameServices& GameServices::Get() {
    return Run::Get<LocalGameServices>();
}

}  // namespace quarry
