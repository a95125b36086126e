#pragma once

#include <array>

#include "engine/scene/Behaviour.h"

namespace quarry {

class ResultScreenController;

/// The result screen's copy of the level's score, registered in the `Locator`.
class UIPoitSystemController : public Behaviour {
public:
    /// The places in `Scores`.
    enum Part { kCubePoints, kLevelBonus, kTimeBonus, kDifficultyBonus, kFinalScore };

    /// It is hidden until the level ends, and so is registered from here.
    Handle<ResultScreenController> resultScreen;

    /// These samples show when the scene is opened without a level.
    std::array<int, 5> Scores{1000, 100, 350, 500, 1250};
    int cubesCollected = 0;
    int gold = 0;
    int level = 0;
    int dificulty = 0;
    int overAllScore = 0;
    bool highscoreFlag = false;

    void GetScores();

private:
    void OnCreate() override;
    void OnStart() override { GetScores(); }
    /// The screen may never have been shown, but a won level is paid however it is left.
    void OnQuit() override { Settle(); }
    void OnDestroy() override { Settle(); }
    void Settle();
};

/// Adds the result screen's scene to the level.
class LoadLevelAdditive : public Behaviour {
    void OnStart() override;
};

}  // namespace quarry
