#pragma once

#include <array>
#include <optional>

#include "core/BackButton.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "level/UIPoitSystemController.h"

namespace quarry {

class Animator;
class LeaderboardManager;
class Picture;
class Text;

/// Counts a won level's score up part by part, pays it, and leads on. Its animators set the pace, on game time.
/// The gold, the overall score and the leaderboard report are paid exactly once, however early the player leaves.
class ResultScreenController : public Behaviour, public IPopup {
public:
    Handle<UIPoitSystemController> UIPointSystem;
    Handle<Object> parentCanvas;
    Handle<LeaderboardManager> leaderboard;

    Handle<Text> level, FinishedLevelLabel;
    Handle<Text> pointsCollected, levelBonusScore, timeBonusScore, dificultyScore;
    Handle<Text> cubesCollected, goldText;
    Handle<Text> finalScore, finalScoreFly;
    Handle<Text> OverAllScore, CubesScore;

    /// `resultScreenAnim` lays the screen out, and `anim` brings in the parts of the score.
    Handle<Animator> resultScreenAnim, anim, leaderboardAnim, HighscoreAnim, GlowAnim, goldAnim;
    Handle<Object> GoldObject;
    Handle<Object> finalScoreUI;
    /// Their animators are disabled until their labels count.
    Handle<Object> overAllScoreObj, totalCubesUI;
    std::vector<Handle<Object>> stars;
    /// Earned, and not earned.
    std::array<AssetPtr<Picture>, 2> starsSprites;

    /// Seconds from the final score to the gold, and from the gold to the leaderboard.
    float timeBetweenScores = 2;
    /// Seconds that one part takes to count.
    float duration = 0.2f;
    bool isGoldBonus = true;

    bool Highscore = false;
    /// True until the final score shows.
    bool doItOnce = true;
    /// What the final-score label has reached.
    int scoreNum = 0;

    /// Does nothing while it is open.
    void Open();
    void UpdateLeaderboard();
    /// Pays what is still owed, and the whole of a won level that is left before this screen opens.
    void Settle();

    void StartCounters();
    void StartCollectingEnemyBlocksAnimation() { CountPart(UIPoitSystemController::kCubePoints); }
    void StartLevelFinishBonusAnimation() { CountPart(UIPoitSystemController::kLevelBonus); }
    void StartTimeCompletionBonusAnimation() { CountPart(UIPoitSystemController::kTimeBonus); }
    void StartDifficultyBonusAnimation() { CountPart(UIPoitSystemController::kDifficultyBonus); }
    void StartFinalScoreAnimation();
    void StartHighScoreAnimation();
    void AddGoldCubes();
    void SetOverAllScore();
    /// Skips to the final values.
    void CancelAnimation();

    void SetLeaderboardValues();
    void ShowLeaderboard();
    void PauseGame() { Time::SetScale(0); }

    void GoHome();
    void Retry();
    /// Goes on, but first asks a player who has not agreed to game services whether to do without them.
    void GPSChecker();
    void NextLevel();
    void RemovePopup() override;

private:
    enum Counter { kFinalScore, kCubes, kOverallScore, kCounters };

    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override { PayAll(); }

    void SetUIScores();
    /// Copies the score, and owes what it pays.
    void TakeScores();
    void SetScores();
    int FinalScore() const { return UIPointSystem->Scores[UIPoitSystemController::kFinalScore]; }

    void CountPart(UIPoitSystemController::Part part);
    void UpdateScore(Counter counter, int from, int target, float seconds);
    Routine RunCount(Counter counter, int from, float seconds);
    void ShowCount(Counter counter, int number);
    void ShowFinalScore();

    void HighScoreAnim();
    void StartGoldBonusPoints();
    void StartLeaderboardAnimation();
    void FinalPoints();
    Routine StarsAnimation();

    void PayGold();
    void PayOverallScore();
    void PayAll();
    void CloseResultsScreen();
    void ResetResultsScreen();

    /// Empty for a label that is not counting.
    std::array<std::optional<int>, kCounters> targetScore_;
    /// Kept here, since the score may be destroyed first when the level is left.
    std::optional<int> unpaidGold_, unpaidScore_;
    bool reportDue_ = false;
    /// This level's score has been copied, so it is owed or paid.
    bool scoreTaken_ = false;
};

}  // namespace quarry
