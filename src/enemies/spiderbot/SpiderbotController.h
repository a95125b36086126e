#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// A walking bomb. It runs at a player who comes near, jumps, and sets off the `ExplosiveObject` on its object.
/// Its first child is its visible body.
class SpiderbotController : public Behaviour {
public:
    enum class SpiderState { Idle, Chase, Attack, Dead };

    /// With none, the player.
    Handle<Transform> target;
    /// It only thinks every `timeBetweenCalls` seconds.
    bool minimalCalls = true;
    float timeBetweenCalls = 0.5f;
    float listenRange = 4;
    float attackRange = 2;

    SpiderState spiderState = SpiderState::Idle;
    /// It steers towards the target.
    bool isAttacking = false;

    Routine Explode();

private:
    void OnStart() override;
    void OnFrame() override;

    void ChooseState();
    void Act();
    void HideBody();

    /// Since it last thought.
    float time_ = 0;
    bool jumped_ = false;
};

}  // namespace quarry
