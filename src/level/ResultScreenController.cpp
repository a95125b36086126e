/*
 * Shows a finished level's results, animates them and pays what they earned into the stored
 * totals. TakeScores puts the gold and the final score into unpaid slots at once; the animated
 * steps pay from these, and PayAll pays what is left when the screen is disabled or Settle is
 * called. A payment empties its slot, so it is made once however the screen closes. While doItOnce
 * is true the parts may still count up; showing the final score clears it and makes late steps do
 * nothing.
 */
#include "level/ResultScreenController.h"

#include "core/BlockCurrency.h"
#include "core/Locator.h"
#include "core/SaturatedSum.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/CubeCounters.h"
#include "level/PointSystemManager.h"
#include "player/FPSPlayer.h"
#include "services/Agreement.h"
#include "services/LaunchController.h"
#include "services/LeaderboardManager.h"
#include "services/OnlineSettings.h"

namespace quarry {
namespace {

using Part = UIPoitSystemController::Part;

constexpr float kLabelDelay = 0.1f;
/// Seconds that the cube balance and the overall score take to count.
constexpr float kPayingTime = 1;
constexpr float kTimeBetweenStars = 0.5f;

void ShowNumber(const Handle<Text>& label, int number) {
    label->text = std::to_string(number);
}

void ResetAndHide(Animator& animator) {
    animator.SetTrigger("reset");
    animator.object().SetActive(false);
}

}  // namespace

REFLECT(ResultScreenController,
        CONFIGURED(UIPointSystem, parentCanvas, leaderboard, level, FinishedLevelLabel, pointsCollected,
                   levelBonusScore, timeBonusScore, dificultyScore, cubesCollected, goldText, finalScore, finalScoreFly,
                   OverAllScore, CubesScore, resultScreenAnim, anim, leaderboardAnim, HighscoreAnim, GlowAnim, goldAnim,
                   GoldObject, finalScoreUI, overAllScoreObj, totalCubesUI, stars, starsSprites, timeBetweenScores,
                   duration, isGoldBonus),
        STATE(Highscore, doItOnce, scoreNum),
        OPERATIONS(Open, UpdateLeaderboard, StartCounters, StartCollectingEnemyBlocksAnimation,
                   StartLevelFinishBonusAnimation, StartTimeCompletionBonusAnimation, StartDifficultyBonusAnimation,
                   StartFinalScoreAnimation, StartHighScoreAnimation, AddGoldCubes, SetOverAllScore, CancelAnimation,
                   SetLeaderboardValues, ShowLeaderboard, PauseGame, GoHome, Retry, GPSChecker, NextLevel, RemovePopup,
                   Settle));

void ResultScreenController::Open() {
    // A screen that is open already is left alone, since going on would take the same scores again
    // and pay them twice.
    if (!parentCanvas || object().Active()) return;
    parentCanvas->SetActive(true);
    finalScoreUI->SetActive(true);
    SetUIScores();
    if (leaderboard && Agreement::Given()) leaderboard->LogIn();
}

void ResultScreenController::OnEnable() {
    BackButton::AddPopup(this);
    if (const auto ui = UIManager::Instance()) ui->ArmorUIBar->SetActive(false);
    if (const auto player = Locator::Get<FPSPlayer>()) {
        if (player->helmetSuit) player->helmetSuit->SetActive(false);
        player->ResetHealth();
    }
}

void ResultScreenController::OnDisable() {
    // Whatever the animations had no time to pay is paid now, so leaving early costs the player
    // nothing.
    PayAll();
    ResetResultsScreen();
    BackButton::RemovePopup(this);
}

void ResultScreenController::SetUIScores() {
    TakeScores();
    // The amounts owed are taken before this delay and just the labels wait for it, so closing the
    // screen in between still pays in full.
    CallLater(kLabelDelay, [this] { SetScores(); });
}

void ResultScreenController::TakeScores() {
    UIPointSystem->GetScores();
    // Without a score in the scene there is nothing to pay or report, and the labels show what
    // GetScores left.
    if (!Locator::Contains<PointSystemManager>()) return;
    scoreTaken_ = reportDue_ = true;
    unpaidGold_ = UIPointSystem->gold;
    unpaidScore_ = FinalScore();
}

void ResultScreenController::Settle() {
    const auto score = Locator::Get<PointSystemManager>();
    // This covers a level that was won but whose results have not been taken yet. If the score is
    // worked out already, WorkOutScore changes nothing and its numbers are taken as they are.
    // scoreTaken_ keeps a second call from filling the unpaid slots again.
    if (!scoreTaken_ && score && score->levelWon) {
        score->WorkOutScore();
        TakeScores();
    }
    PayAll();
}

void ResultScreenController::SetScores() {
    const UIPoitSystemController& score = *UIPointSystem;
    ShowNumber(pointsCollected, score.Scores[Part::kCubePoints]);
    ShowNumber(levelBonusScore, score.Scores[Part::kLevelBonus]);
    ShowNumber(timeBonusScore, score.Scores[Part::kTimeBonus]);
    ShowNumber(dificultyScore, score.Scores[Part::kDifficultyBonus]);
    ShowNumber(cubesCollected, score.cubesCollected);
    ShowNumber(goldText, score.gold);
    // This shows the running count and not the total, since the count climbs as the parts are
    // added.
    ShowNumber(finalScore, scoreNum);
    ShowNumber(OverAllScore, score.overAllScore);
    level->text = fmt::format("Level {} Cleared!", score.level);
    FinishedLevelLabel->text = fmt::format("Finish Level {}", score.level);
    Highscore = score.highscoreFlag;
    UpdateLeaderboard();
}

void ResultScreenController::UpdateLeaderboard() {
    // Cleared before the early returns, so that PayAll does not report the same score again.
    reportDue_ = false;
    if (!leaderboard) return;
    const std::string board = OnlineSettings::Instance().BoardOfLevel(UIPointSystem->level);
    leaderboard->leaderboardID = board;
    // The score is kept before the agreement is checked, so it is not lost for a player who has
    // not agreed; sending it needs the agreement.
    leaderboard->SaveScoreForLaterUse(FinalScore(), board);
    if (!Agreement::Given()) return;

    leaderboard->LogIn();
    leaderboard->AddScore(FinalScore(), board);
}

void ResultScreenController::SetLeaderboardValues() {
    if (!leaderboard) return;
    leaderboard->ClearLeaderboard();
    leaderboard->LoadScores(TimeSpan::AllTime);
}

void ResultScreenController::ShowLeaderboard() {
    if (leaderboard && Agreement::Given()) leaderboard->OnShowLeaderBoard();
}

void ResultScreenController::StartCounters() {
    if (doItOnce) anim->SetTrigger("CollectingEnemyBlocks");
}

void ResultScreenController::StartHighScoreAnimation() {
    anim->SetTrigger("HighScore");
}

void ResultScreenController::CountPart(Part part) {
    if (!doItOnce) return;
    GlowAnim->SetTrigger("glow");
    // Each part counts on from the number now shown: with 50 on the label and a level bonus of
    // 300, the target is 350. ShowFinalScore puts the exact total there at the end, even if a
    // count was cut short.
    UpdateScore(kFinalScore, scoreNum, scoreNum + UIPointSystem->Scores[part], duration);
}

/// A label that is counting already only gets the new target.
void ResultScreenController::UpdateScore(Counter counter, int from, int target, float seconds) {
    if (!std::exchange(targetScore_[counter], target)) Start(RunCount(counter, from, seconds));
}

// Moves the label from its start to the target in step with the time passed: from 100 to 500 in 2
// seconds, it shows 200 after half a second. It ends when the target is reached or its slot is
// emptied, and a start equal to the target shows nothing new.
Routine ResultScreenController::RunCount(Counter counter, int from, float seconds) {
    // It has to be a reference, so that a new target or a reset made during the count is seen on
    // the next frame.
    std::optional<int>& target = targetScore_[counter];
    float progress = 0;
    for (int shown = from; target && shown != *target;) {
        progress += Time::Delta() / seconds;
        // A float cannot hold every whole number of a large overall score.
        shown = progress >= 1 ? *target : TruncateToInt(from + static_cast<double>(*target - from) * progress);
        ShowCount(counter, shown);
        co_await NextFrame();
    }
    // An empty slot tells UpdateScore that no count is running, so the next one starts a new
    // coroutine.
    target.reset();
}

void ResultScreenController::ShowCount(Counter counter, int number) {
    if (counter == kFinalScore) {
        // CountPart adds the next part to scoreNum, so it must keep up with the label.
        scoreNum = number;
        ShowNumber(finalScore, number);
    } else if (counter == kCubes) {
        CubesScore->text = CubeCountText(number);
    } else {
        ShowNumber(OverAllScore, number);
    }
}

void ResultScreenController::ShowFinalScore() {
    doItOnce = false;
    // Emptying the slot ends a running count at its next check; otherwise it would write over the
    // total set below.
    targetScore_[kFinalScore].reset();
    ShowCount(kFinalScore, FinalScore());
    ShowNumber(finalScoreFly, FinalScore());
}

void ResultScreenController::StartFinalScoreAnimation() {
    if (!doItOnce) return;
    GlowAnim->SetTrigger("glow");
    ShowFinalScore();
    HighScoreAnim();
}

void ResultScreenController::HighScoreAnim() {
    if (Highscore) HighscoreAnim->object().SetActive(true);
    // The steps follow one another through timed calls: high score, then the gold if isGoldBonus
    // is set, then the leaderboard and the stars.
    CallLater(timeBetweenScores, [this] { isGoldBonus ? StartGoldBonusPoints() : StartLeaderboardAnimation(); });
}

void ResultScreenController::StartGoldBonusPoints() {
    ResetAndHide(*HighscoreAnim);
    GoldObject->SetActive(true);
    CallLater(timeBetweenScores, [this] { StartLeaderboardAnimation(); });
}

void ResultScreenController::StartLeaderboardAnimation() {
    HighscoreAnim->object().SetActive(false);
    resultScreenAnim->SetTrigger("leaderboard");
    Start(StarsAnimation());
}

void ResultScreenController::CancelAnimation() {
    // Once the final score is showing there is nothing to skip, and going on would start the
    // leaderboard and stars again.
    if (!doItOnce) return;
    anim->SetTrigger("CancelAnimation");
    FinalPoints();
}

void ResultScreenController::FinalPoints() {
    ShowFinalScore();
    GoldObject->SetActive(true);
    // This and the next call do nothing if an animation step has paid already, so skipping cannot
    // pay twice.
    AddGoldCubes();
    SetOverAllScore();
    StartLeaderboardAnimation();
}

Routine ResultScreenController::StarsAnimation() {
    for (int index = 0; index < std::ssize(stars); ++index) {
        // Difficulty counts from 0, so easy earns one star, medium two and hard three. The first
        // sprite is for an earned star and the second for a missed one.
        const bool earned = index <= UIPointSystem->dificulty;
        stars[index]->Get<Image>()->sprite = starsSprites[earned ? 0 : 1];
        stars[index]->SetActive(true);
        if (earned) stars[index]->Send("Play");
        co_await WaitForSeconds(kTimeBetweenStars);
    }
}

void ResultScreenController::AddGoldCubes() {
    if (!unpaidGold_) return;
    // The balance is read before paying to give the count its start. The cubes are paid in full at
    // once; the label merely catches up over the next second.
    const int before = BlockCurrency::Balance();
    PayGold();
    UpdateScore(kCubes, before, BlockCurrency::Balance(), kPayingTime);
    totalCubesUI->Get<Animator>()->SetEnabled(true);
}

void ResultScreenController::SetOverAllScore() {
    if (!unpaidScore_) return;
    const int before = PointSystemManager::GetOverallScore();
    PayOverallScore();
    // Read back after paying, because the sum saturates and can be less than the two numbers
    // added.
    UIPointSystem->overAllScore = PointSystemManager::GetOverallScore();
    UpdateScore(kOverallScore, before, UIPointSystem->overAllScore, kPayingTime);
    overAllScoreObj->Get<Animator>()->SetEnabled(true);
}

void ResultScreenController::PayGold() {
    // The exchange empties the slot and hands over its amount in one step, so a second call finds
    // nothing to add.
    if (const auto gold = std::exchange(unpaidGold_, {})) BlockCurrency::Add(*gold);
}

void ResultScreenController::PayOverallScore() {
    if (const auto score = std::exchange(unpaidScore_, {})) {
        PointSystemManager::SetOverallScore(SaturatedSum(PointSystemManager::GetOverallScore(), *score));
    }
}

void ResultScreenController::PayAll() {
    PayGold();
    PayOverallScore();
    // Closing before the labels were set means that SetScores has not reported yet, so the report
    // is made here.
    if (reportDue_) UpdateLeaderboard();
}

void ResultScreenController::GoHome() {
    UIManager::LoadScene(SceneName::kMenu);
}

void ResultScreenController::Retry() {
    parentCanvas->SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

void ResultScreenController::GPSChecker() {
    // A player who has not agreed gets a popup first and does not move on yet; without a
    // leaderboard there is nothing to ask about.
    if (Agreement::Given() || !leaderboard) {
        NextLevel();
    } else {
        leaderboard->areYouSurePopup->SetActive(true);
    }
}

void ResultScreenController::NextLevel() {
    Time::SetScale(1);
    parentCanvas->SetActive(false);

    const int played = SceneManagement::LevelNumber();
    // Read before the flag is set below, so finishing the last level for the first time still
    // counts as unfinished here. After level 3 of an unfinished game, 4 is stored as the level to
    // zoom to; a finished game leaves that number alone.
    const bool finished = Preferences::GetInt(StoredKey::kGameFinished) == 1;
    if (!finished) Preferences::SetInt(StoredKey::kLevelToZoom, played + 1);
    Preferences::SetInt(StoredKey::kComesFromMenu, finished ? 0 : 1);

    if (played < LaunchController::Instance()->levelCount) {
        UIManager::Instance()->rateUsGameObject->SetActive(true);
    } else {
        Preferences::SetInt(StoredKey::kGameFinished, 1);
        UIManager::LoadScene(SceneName::kLevelSelect);
    }
}

void ResultScreenController::RemovePopup() {
    // Skipping the animation first pays the cubes and the score before the screen closes and the
    // level select loads.
    CancelAnimation();
    CloseResultsScreen();
    SceneManagement::Load(SceneName::kLevelSelect);
}

void ResultScreenController::CloseResultsScreen() {
    parentCanvas->SetActive(false);
}

/// The animators go back to their start by themselves, as their objects are switched off.
void ResultScreenController::ResetResultsScreen() {
    // This state is reset before the early return, so it is cleared even when the objects below
    // are left alone.
    scoreNum = 0;
    doItOnce = true;
    targetScore_ = {};
    if (!parentCanvas || parentCanvas->ActiveSelf()) return;  // the scene is going

    for (const auto& part : {finalScoreUI, GoldObject}) part->SetActive(false);
    for (const auto& star : stars) star->SetActive(false);
    for (const auto& panel : {leaderboardAnim, HighscoreAnim, goldAnim}) ResetAndHide(*panel);
    // AddGoldCubes and SetOverAllScore switch these animators on, so they are switched off for the
    // next opening.
    for (const auto& total : {overAllScoreObj, totalCubesUI}) total->Get<Animator>()->SetEnabled(false);
}

}  // namespace quarry
