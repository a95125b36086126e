/*
 * Works out the rewards once at start and then plays them out step by step. CubesCounter and
 * SecondCubesCounter show the totals through CountUp, and SaveData hands the same totals to
 * TransitionSaveSystem. Meanwhile ResumeRegularly keeps restarting the panel animation until
 * HideParticles has moved currentReward past the last effect.
 */
#include "services/TransitionAnimationsManager.h"

#include "core/BlockCurrency.h"
#include "engine/animation/Animator.h"
#include "engine/online/Analytics.h"
#include "engine/online/Links.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "services/OnlineSettings.h"
#include "services/TransitionSaveSystem.h"

namespace quarry {
namespace {

constexpr int kCountSteps = 20;
constexpr float kCountStepSeconds = 0.01f;

}  // namespace

REFLECT(TransitionAnimationsManager,
        CONFIGURED(panelAnimator, generalCurrencyText, cubesText, secondCubesText, medalsText, containerMedalsText,
                   coinsText, containerCoinsText, timerText, continueButton, openURLButton, particles,
                   timeForNextReward, secondsToEnd),
        AMOUNTS(medalsDivider), CONFIGURED(coinsMultiplier, finalChest),
        STATE(cubesAmt, finalMedals, finalCoins, currentReward),
        OPERATIONS(PauseAnimation, ResumeAnimation, HideParticles, CubesCounter, SecondCubesCounter, StartCounting,
                   ChangeButtons, SaveData, OpenGameURL));

void TransitionAnimationsManager::OnStart() {
    cubesAmt = BlockCurrency::Balance();
    // The division drops the remainder: 59 cubes with a divider of 10 make 5 medals. A divider of
    // 0, the default, gives none.
    finalMedals = medalsDivider == 0 ? 0 : cubesAmt / medalsDivider;
    // Multiplying as double keeps a large balance from overflowing int.
    finalCoins = TruncateToInt(static_cast<double>(cubesAmt) * coinsMultiplier);
    Analytics::Send("Transition_PopUp_Opened");
    Start(ResumeRegularly());
}

Routine TransitionAnimationsManager::ResumeRegularly() {
    // The count is checked before the wait, so one more resume can follow the last HideParticles.
    // After that this loop lifts no further pause.
    while (currentReward < std::ssize(particles)) {
        co_await WaitForSeconds(timeForNextReward);
        ResumeAnimation();
    }
}

void TransitionAnimationsManager::PauseAnimation() {
    panelAnimator->speed = 0;
}

void TransitionAnimationsManager::ResumeAnimation() {
    panelAnimator->speed = 1;
}

void TransitionAnimationsManager::HideParticles() {
    // Each call moves on to the next effect; at() throws if there are more calls than effects.
    particles.at(currentReward++)->SetActive(false);
}

// The labels come by value because a coroutine outlives the call that started it, and references
// could dangle after the first wait.
Routine TransitionAnimationsManager::CountUp(Handle<Text> cubesLabel, int reward, Handle<Text> rewardLabel,
                                             Handle<Text> containerLabel) {
    generalCurrencyText->text = std::to_string(cubesAmt);
    for (int step = 1; step <= kCountSteps; ++step) {
        co_await WaitForSeconds(kCountStepSeconds);
        // Dividing first rounds down: 150 cubes go up by 7 a step and reach 140, and the line
        // after the loop sets 150. Under 20 cubes the label stays at 0 until then.
        cubesLabel->text = std::to_string(cubesAmt / kCountSteps * step);
    }
    cubesLabel->text = std::to_string(cubesAmt);
    containerLabel->text = rewardLabel->text = std::to_string(reward);
}

Routine TransitionAnimationsManager::StartCounting() {
    for (int left = secondsToEnd;; --left) {
        timerText->text = fmt::format("{}:{:02}", left / 60, left % 60);
        // Tested after the text is written, so that 0:00 still appears. 65 seconds show as 1:05.
        if (left <= 0) break;
        co_await WaitForSeconds(1);
    }
}

void TransitionAnimationsManager::ChangeButtons() {
    continueButton->SetActive(false);
    openURLButton->SetActive(true);
}

void TransitionAnimationsManager::SaveData() {
    TransitionSaveSystem::SaveFinishedGame(finalCoins, finalMedals, finalChest);
}

void TransitionAnimationsManager::OpenGameURL() {
    Analytics::Send("Transition_Clicked_Store");
    const OnlineSettings& settings = OnlineSettings::Instance();
    Links::Open(settings.StorePage(settings.partnerIdentifier));
}

}  // namespace quarry
