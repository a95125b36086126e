#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace quarry {

class DynamicDifficultyManager;
class FPSPlayer;
class ResultScreenController;

/// The score of one level, registered in the `Locator`. The cube points grow during play; all else is worked out
/// once, when the level ends.
class PointSystemManager : public Behaviour {
public:
    int PointsForEnemyBlock = 10;
    /// By the level's number, so level 1 earns the second entry; the last serves all later levels.
    std::array<int, 6> PointsForLevel{100, 300, 700, 1700, 3700, 7900};
    /// Optional: opened as soon as the score is known.
    Handle<ResultScreenController> resultScreen;

    int EnemyBlocksCollected = 0;
    int CollectingEnemyBlocks = 0;
    int LevelFinishBonus = 0;
    int TimeCompletionBonus = 0;
    int DifficultyBonus = 0;
    int TotalPoints = 0;
    /// The cubes that the total pays.
    int Gold = 0;
    int highScore = 0;
    /// The sum of all totals before this level's.
    int overallScore = 0;
    bool isHighScore = false;
    int currentLevel = 0;
    int dificultyLevel = 0;

    /// True until the result screen has opened.
    bool levelcomplete = true;
    /// The last enemy has died.
    bool levelWon = false;
    /// The wait after the last enemy's death is over.
    bool levelEndTriggered = false;

    /// For the active level; false where there is no score.
    static bool LevelHasEnded();
    /// From the last kill on, or wherever the results were asked for sooner.
    static bool LevelIsWon();

    static int GetHighScore();
    static int GetOverallScore();
    static void SetHighScore(int score);
    static void SetOverallScore(int score);
    static void LoadUIScoreCanvas();

    void StartSystem();
    /// Counts one collected cube.
    void SetEnemyBlockPoints();
    /// Works out the bonuses, the total and the gold, and opens `resultScreen`. Only the first call does anything.
    void SetTimeBonusPoints();
    /// The same without opening anything; true when this call did the work.
    bool WorkOutScore();
    void LevelIsComplete() { levelcomplete = true; }

private:
    void OnCreate() override;
    void OnStart() override { StartSystem(); }

    void GetSavedScores();
    void GetCurrentLevel();
    void SetLevelFinishBonus();
    void SetDifficultyBonus();
    void SetTotalPoints();
    void OpenResultScreen() const;

    Handle<FPSPlayer> player_;
    Handle<DynamicDifficultyManager> dynamicDifficulty_;
    bool doItOnce_ = true;
};

}  // namespace quarry
