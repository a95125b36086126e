// The two ways in which the result screen's animations start its steps. Content alone refers to these classes.

#include "core/Locator.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "level/ResultScreenController.h"

namespace quarry {
namespace {

using Screen = ResultScreenController;

void Cue(void (Screen::*step)()) {
    if (const auto resultScreen = Locator::Get<Screen>()) (*resultScreen.*step)();
}

/// Takes animation events.
class ScoreCounterTrigger : public Component {
public:
    void triggerCounter0() { Cue(&Screen::StartCollectingEnemyBlocksAnimation); }
    void triggerCounter1() { Cue(&Screen::StartLevelFinishBonusAnimation); }
    void triggerCounter2() { Cue(&Screen::StartTimeCompletionBonusAnimation); }
    void triggerCounter3() { Cue(&Screen::StartDifficultyBonusAnimation); }
    void triggerCounter4() { Cue(&Screen::StartFinalScoreAnimation); }
};

/// Goes on the state that shows one part of the score, and starts the next part.
template <void (Screen::*NextStep)()>
class CueOnExit : public StateBehaviour {
    void OnStateExit(Animator&) override { Cue(NextStep); }
};

class CollectedEnemyCubesScore : public CueOnExit<&Screen::StartLevelFinishBonusAnimation> {};
class LevelFinishBonusScore : public CueOnExit<&Screen::StartTimeCompletionBonusAnimation> {};
class TimeCompletionBonusScore : public CueOnExit<&Screen::StartDifficultyBonusAnimation> {};
class DifficultyBonusScore : public CueOnExit<&Screen::StartFinalScoreAnimation> {};
class FinalBonusScore : public CueOnExit<&Screen::StartFinalScoreAnimation> {};

class GoldEarnedScore : public StateBehaviour {
    void OnStateEnter(Animator&) override {
        Cue(&Screen::AddGoldCubes);
        Log::Info("Starting add Gold Cubes");
    }
};

}  // namespace

REFLECT(ScoreCounterTrigger,
        OPERATIONS(triggerCounter0, triggerCounter1, triggerCounter2, triggerCounter3, triggerCounter4));
REFLECT(CollectedEnemyCubesScore);
REFLECT(LevelFinishBonusScore);
REFLECT(TimeCompletionBonusScore);
REFLECT(DifficultyBonusScore);
REFLECT(FinalBonusScore);
REFLECT(GoldEarnedScore);

}  // namespace quarry
