#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace quarry {

class FlyingMovementController;
class FlyingObjectAttack;

/// Chooses what a drone does from its distance to the player and what it sees, and times its salvos.
class FlyingObjectStatesController : public Behaviour {
public:
    enum class ControllerStates { FLIGHT, CHASE, ATTACK, SEARCH, EXPLODE };

    ControllerStates controllerStates = ControllerStates::FLIGHT;
    /// Bursts at its death.
    int numberOfCubes = 1;
    /// How long it keeps attacking a player who has backed out of range.
    float secondsToWaitForChase = 0;
    /// From losing its line of fire.
    float secondsToWaitForSearching = 0;
    float secondsToStopSearching = 0;
    /// Hovering and the figure-eight take turns of this length, hovering first.
    float secondsToChangeAttack = 0;

    /// From the end of the take-off until death.
    bool startStates = false;
    /// The attack is the figure-eight, which lasts its time wherever the player goes.
    bool flyingEight = false;
    bool isSearching = false;
    /// A salvo may start.
    bool canShoot = true;

    void DestroyVehicle();

private:
    void OnStart() override;
    void OnFrame() override;

    void AIStates();
    void ChooseFromAfar();
    void ChooseWithinRange();
    void Enter(ControllerStates state);
    void EnterAttack();
    void KeepAttacking();

    Routine WaitToChase();
    Routine WaitToSearch();
    Routine StopSearching();
    Routine WaitToChangeAttack();
    Routine HoveringSalvo();
    Routine StrafingSalvo();

    Handle<Transform> player_;
    Handle<FlyingObjectAttack> gun_;
    Handle<FlyingMovementController> flight_;
    std::optional<ControllerStates> entered_;
    bool lingering_ = false;
    /// Each turn of an attack allows one search, or one retreat from right above the player.
    bool mayBreakOff_ = true;
    bool attackChanged_ = false;
};

}  // namespace quarry
