#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Chooses what a helicopter does from its distance to the player, and switches its other components accordingly.
class HelicopterStatesController : public Behaviour {
public:
    enum class States { FLYING, CHASING, ATTACKING, SEARCHING };

    States currentState = States::FLYING;
    /// Also how far it sees and shoots.
    float chaseDistance = 60;
    float attackDistance = 40;
    /// How long it ignores the player after a search that found nothing.
    float secondsToStopLooking = 12;
    /// The turret and the bombing run take turns of this length, the turret first.
    float secondsToChangeAttackType = 10;

    /// A bombing run is under way, and lasts its time wherever the player goes.
    bool secondaryAttackActivated = false;

    /// These two only last until the next distance test.
    void FromChaseToFly() { currentState = States::FLYING; }
    void FromSearchToChase() { currentState = States::CHASING; }
    void FromAttackToSearch() { currentState = States::SEARCHING; }
    void FromSearchToFly();

private:
    enum class AttackType { Turret, Bombing };

    void OnStart() override;
    void OnFrame() override;

    void StatesController();
    States StateByDistance() const;
    /// Enters the present state, unless it has been entered already.
    void StatesMachine();
    void EnterAttack();
    void StopSecondaryAttack();
    Routine AttackingManager();
    Routine StopCheckingForPlayer();

    Handle<Transform> playerTransform_;
    /// The take-off starts the first patrol, so that needs no entry.
    std::optional<States> entered_ = States::FLYING;
    AttackType attackType_ = AttackType::Turret;
    bool blind_ = false;
};

}  // namespace quarry
