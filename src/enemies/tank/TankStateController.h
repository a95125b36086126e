#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Chooses a tank's state from its distance to the player. It comes before the `TankAIController` on its object.
class TankStateController : public Behaviour {
public:
    enum class AIStates { _Initialized, _Idle, _Attacking, _Firing, _Searching, _Damaged, _Death };

    /// With none, the player.
    Handle<Transform> player;
    /// How near it drives to the player. Keep it below the turret's `fireRange`, or it halts out of range.
    float standOffDistance = 45;

    AIStates myAIState = AIStates::_Initialized;
    /// While it searches, distance does not count.
    bool isSearching = false;
    /// As its `TankDamaged` last reported it.
    float health = 0;

    void CheckHealth(float hitPoints) { health = hitPoints; }
    void EndSearch();

private:
    void OnStart() override;
    void OnFrame() override;

    void ChooseByDistance();
    void Become(AIStates state, float stoppingDistance);

    bool wrecked_ = false;
};

}  // namespace quarry
