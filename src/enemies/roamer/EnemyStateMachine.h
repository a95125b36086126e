#pragma once

#include "enemies/roamer/BaseEnemyStateMachine.h"

namespace quarry {

/// Runs the handlers of its enemy's state, once a frame. A new state is entered in the frame after the change.
class EnemyStateMachine : public BaseEnemyStateMachine {
public:
    void Run();

private:
    void OnFrame() override { Run(); }
};

}  // namespace quarry
