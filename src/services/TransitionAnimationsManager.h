#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace quarry {

class Animator;
class Text;

/// The hand-over's reward screen: it turns the cube balance, which it leaves as it is, into the partner game's medals
/// and coins. Its animation calls the steps, and pauses between them.
class TransitionAnimationsManager : public Behaviour {
public:
    Handle<Animator> panelAnimator;
    Handle<Text> generalCurrencyText;
    Handle<Text> cubesText;
    Handle<Text> secondCubesText;
    Handle<Text> medalsText;
    Handle<Text> containerMedalsText;
    Handle<Text> coinsText;
    Handle<Text> containerCoinsText;
    Handle<Text> timerText;
    Handle<Object> continueButton;
    Handle<Object> openURLButton;
    /// One effect for each reward.
    std::vector<Handle<Object>> particles;

    /// A paused animation goes on by itself this often, in seconds.
    float timeForNextReward = 0;
    int secondsToEnd = 0;
    int medalsDivider = 0;
    int coinsMultiplier = 0;
    std::string finalChest;

    int cubesAmt = 0;
    int finalMedals = 0;
    int finalCoins = 0;
    int currentReward = 0;

    void PauseAnimation();
    void ResumeAnimation();
    /// Ends the current reward.
    void HideParticles();

    /// Count the cubes up, and then show the medals, or the coins.
    Routine CubesCounter() { return CountUp(cubesText, finalMedals, medalsText, containerMedalsText); }
    Routine SecondCubesCounter() { return CountUp(secondCubesText, finalCoins, coinsText, containerCoinsText); }
    /// Runs the countdown.
    Routine StartCounting();

    void ChangeButtons();
    void SaveData();
    void OpenGameURL();

private:
    void OnStart() override;

    Routine ResumeRegularly();
    Routine CountUp(Handle<Text> cubesLabel, int reward, Handle<Text> rewardLabel, Handle<Text> containerLabel);
};

}  // namespace quarry
