#pragma once

#include <array>

#include "enemies/drone/FlyingObjectAttack.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class CubePickupManager;
class FlyingMovementController;

/// Chooses what a drone does from its distance to the player and what it sees, and times its salvos.
class FlyingObjectStatesController : public Behaviour {
public:
    enum class ControllerStates { FLIGHT, CHASE, ATTACK, SEARCH, EXPLODE };

    ControllerStates controllerStates = ControllerStates::FLIGHT;
    /// With none, the level's.
    Handle<CubePickupManager> cubeManager;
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
    /// The figure-eight lasts its time wherever the player goes.
    DroneAttack attackType = DroneAttack::Hover;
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
    void Controller();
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
    /// By state, from FLIGHT to SEARCH: whether choosing it runs its entry, which each frame in another state arms.
    /// Only the flight's is armed from the start, so a drone set to begin in another state begins it unannounced.
    std::array<bool, 4> entryDue_{true, false, false, false};
    bool waitToChaseAgain_ = false;
    /// Each turn of an attack allows one search, or one retreat from right above the player.
    bool waitToSearch_ = true;
    bool attackChanged_ = false;
};

}  // namespace quarry
