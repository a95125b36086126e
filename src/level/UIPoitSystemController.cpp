/*
 * Copies the level's score from the point system at the start, for the result screen to read, and
 * tells that screen to settle when the game quits or this object is destroyed. Creation registers
 * both objects in the `Locator`, which is how the animation cues find the screen.
 */
#include "level/UIPoitSystemController.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "level/PointSystemManager.h"
#include "level/ResultScreenController.h"

namespace quarry {

REFLECT(UIPoitSystemController, CONFIGURED(resultScreen),
        STATE(Scores, cubesCollected, gold, level, dificulty, overAllScore, highscoreFlag), OPERATIONS(GetScores));
REFLECT(LoadLevelAdditive);

void UIPoitSystemController::OnCreate() {
    Locator::Add(this);
    if (resultScreen) Locator::Add(resultScreen);
}

void UIPoitSystemController::GetScores() {
    const auto pointSystem = Locator::Get<PointSystemManager>();
    if (!pointSystem) return;

    const PointSystemManager& from = *pointSystem;
    // The order must match `Part`, whose values index this array: the level bonus stands second
    // because `kLevelBonus` is 1.
    Scores = {from.CollectingEnemyBlocks, from.LevelFinishBonus, from.TimeCompletionBonus, from.DifficultyBonus,
              from.TotalPoints};
    cubesCollected = from.EnemyBlocksCollected;
    gold = from.Gold;
    level = from.currentLevel;
    dificulty = from.dificultyLevel;
    overAllScore = from.overallScore;
    highscoreFlag = from.isHighScore;
}

void UIPoitSystemController::Settle() {
    if (resultScreen) resultScreen->Settle();
}

void LoadLevelAdditive::OnStart() {
    PointSystemManager::LoadUIScoreCanvas();
}

}  // namespace quarry
