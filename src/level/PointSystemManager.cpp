/*
 * Adds up a level's points and turns them into a total and gold. StartSystem has to run first,
 * since it fetches the player and the difficulty and sets the level bonus; collected cubes then
 * raise the cube points during play. WorkOutScore closes the sum in a fixed order, because the
 * time bonus builds on the cube and level points and the difficulty bonus on all three. A new high
 * score is stored here, but the overall score is merely read.
 */
#include "level/PointSystemManager.h"

#include "core/Data.h"
#include "core/IndexUtility.h"
#include "core/Locator.h"
#include "core/SaturatedSum.h"
#include "core/SceneManagement.h"
#include "core/StoredKeys.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "level/DynamicDifficultyManager.h"
#include "level/ResultScreenController.h"
#include "player/FPSPlayer.h"

namespace quarry {
namespace {

/// Of the other parts together, on easy, medium and hard.
constexpr std::array kDifficultyShare{0.f, 0.25f, 1.f};
constexpr float kGoldPerPoint = 0.01f;

/// Points come from the level's file, which may hold any number: each part is at least 0 and their sum saturates.
int Points(std::initializer_list<int> parts) {
    int sum = 0;
    for (int part : parts) sum = SaturatedSum(sum, std::max(part, 0));
    return sum;
}

}  // namespace

REFLECT(PointSystemManager, CONFIGURED(PointsForEnemyBlock, PointsForLevel, resultScreen),
        STATE(EnemyBlocksCollected, CollectingEnemyBlocks, LevelFinishBonus, TimeCompletionBonus, DifficultyBonus,
              TotalPoints, Gold, highScore, overallScore, isHighScore, currentLevel, dificultyLevel, levelcomplete,
              levelWon, levelEndTriggered),
        OPERATIONS(StartSystem, SetEnemyBlockPoints, SetTimeBonusPoints, WorkOutScore, GetHighScore, GetOverallScore,
                   SetHighScore, SetOverallScore, LevelIsComplete, LoadUIScoreCanvas));

bool PointSystemManager::LevelHasEnded() {
    const auto score = Locator::Get<PointSystemManager>();
    return score && score->levelEndTriggered;
}

bool PointSystemManager::LevelIsWon() {
    const auto score = Locator::Get<PointSystemManager>();
    return score && (score->levelWon || score->levelEndTriggered);
}

int PointSystemManager::GetHighScore() {
    return Data::GetCount(StoredKey::kHighScore);
}

int PointSystemManager::GetOverallScore() {
    return Data::GetCount(StoredKey::kOverallScore);
}

void PointSystemManager::SetHighScore(int score) {
    Preferences::SetInt(StoredKey::kHighScore, score);
}

void PointSystemManager::SetOverallScore(int score) {
    Preferences::SetInt(StoredKey::kOverallScore, score);
}

void PointSystemManager::LoadUIScoreCanvas() {
    SceneManagement::Load(SceneName::kResultScreen, LoadMode::Additive);
}

void PointSystemManager::OnCreate() {
    Locator::Add(this);
}

void PointSystemManager::StartSystem() {
    player_ = Locator::Get<FPSPlayer>();
    dynamicDifficulty_ = DynamicDifficultyManager::Instance();
    if (!player_ || !dynamicDifficulty_) return;

    GetSavedScores();
    GetCurrentLevel();
    SetLevelFinishBonus();
}

void PointSystemManager::GetSavedScores() {
    highScore = GetHighScore();
    overallScore = GetOverallScore();
}

void PointSystemManager::GetCurrentLevel() {
    currentLevel = std::max(SceneManagement::LevelNumber(), 0);
}

void PointSystemManager::SetLevelFinishBonus() {
    // The level number doubles as an index here, so it is cut to the table: level 8 uses index 5
    // and earns 7900.
    currentLevel = IndexUtility::Clamp(PointsForLevel, currentLevel);
    LevelFinishBonus = Points({PointsForLevel[currentLevel]});
}

void PointSystemManager::SetEnemyBlockPoints() {
    EnemyBlocksCollected = SaturatedSum(EnemyBlocksCollected, 1);
    CollectingEnemyBlocks = Points({CollectingEnemyBlocks, PointsForEnemyBlock});
}

void PointSystemManager::SetTimeBonusPoints() {
    if (WorkOutScore()) OpenResultScreen();
}

bool PointSystemManager::WorkOutScore() {
    // The exchange reads and clears the flag in one step, so a later call returns false and leaves
    // the finished numbers alone.
    if (!std::exchange(doItOnce_, false)) return false;
    // SetLevelFinishBonus may have cut currentLevel to the size of its table, so the real number
    // is read again.
    GetCurrentLevel();

    // The bonus is one percent of the cube and level points for each second left. With 1:30 on the
    // clock, 50 cube points and a level bonus of 300, it is 0.9 * 350 = 315.
    const auto secondsLeft = static_cast<float>(player_->CountingDownMinutes() * 60 + player_->CountingDownSeconds());
    TimeCompletionBonus =
        RoundToInt(secondsLeft / 100 * static_cast<float>(Points({CollectingEnemyBlocks, LevelFinishBonus})));
    SetDifficultyBonus();
    SetTotalPoints();
    return true;
}

void PointSystemManager::SetDifficultyBonus() {
    dificultyLevel = static_cast<int>(dynamicDifficulty_->GetDifficultyHighlight());
    const int earned = Points({CollectingEnemyBlocks, LevelFinishBonus, TimeCompletionBonus});
    // The difficulty is an index into the shares and must be 0 to 2, or at() throws. For 665
    // points earned, easy adds 0, medium 166 (166.25 cut down) and hard 665.
    DifficultyBonus = TruncateToInt(static_cast<float>(earned) * kDifficultyShare.at(dificultyLevel));
}

void PointSystemManager::SetTotalPoints() {
    TotalPoints = Points({CollectingEnemyBlocks, LevelFinishBonus, TimeCompletionBonus, DifficultyBonus});
    // A total of 831 gives 8.31, so 8 gold.
    Gold = RoundToInt(static_cast<float>(TotalPoints) * kGoldPerPoint);
    // A total that only equals the high score is not a new one.
    if (TotalPoints <= highScore) return;

    highScore = TotalPoints;
    isHighScore = true;
    SetHighScore(highScore);
}

void PointSystemManager::OpenResultScreen() const {
    if (resultScreen) resultScreen->Open();
}

}  // namespace quarry
