/*
 * Runs the drone's state machine once the take-off has set startStates. Each frame, unless a
 * figure-eight is on, AIStates picks a state from the distances and the line of fire; Controller
 * then runs the entry of a newly picked state once, and in ATTACK keeps the salvos going. Flying
 * is left to FlyingMovementController and each bullet to FlyingObjectAttack. Timed routines change
 * the shared flags between frames, and the named ones can be stopped when a new state overtakes
 * them.
 */
#include "enemies/drone/FlyingObjectStatesController.h"

#include "enemies/drone/FlyingMovementController.h"
#include "enemies/drone/FlyingObjectDamaged.h"
#include "engine/reflect/Reflect.h"
#include "level/CubePickupManager.h"

namespace quarry {
namespace {

constexpr std::string_view kAlternation = "WaitToChangeAttack";
constexpr std::string_view kSalvo = "StartShooting";
constexpr std::string_view kSearchCountdown = "WaitToSearch";
constexpr std::string_view kSearchLimit = "StopSearching";

}  // namespace

using enum DroneAttack;
using enum FlyingObjectStatesController::ControllerStates;

REFLECT_ENUM(FlyingObjectStatesController::ControllerStates, FLIGHT, CHASE, ATTACK, SEARCH, EXPLODE);
REFLECT(FlyingObjectStatesController, CONFIGURED(controllerStates, cubeManager), WITHIN(numberOfCubes, 0, 32),
        CONFIGURED(secondsToWaitForChase, secondsToWaitForSearching, secondsToStopSearching, secondsToChangeAttack),
        STATE(startStates, attackType, isSearching, canShoot), OPERATIONS(DestroyVehicle));

void FlyingObjectStatesController::OnStart() {
    gun_ = Get<FlyingObjectAttack>();
    flight_ = Get<FlyingMovementController>();
    player_ = flight_->GetPlayer();
}

void FlyingObjectStatesController::OnFrame() {
    if (!startStates) return;
    if (player_ && attackType == Hover) AIStates();
    Controller();
}

void FlyingObjectStatesController::Controller() {
    if (controllerStates == EXPLODE) return;
    // EXPLODE would index past the four entries, so it has to have returned by now.
    const auto state = static_cast<std::size_t>(controllerStates);
    const bool due = std::exchange(entryDue_[state], false);
    for (std::size_t other = 0; other < entryDue_.size(); ++other) entryDue_[other] |= other != state;
    if (due) Enter(controllerStates);
    if (controllerStates == ATTACK) KeepAttacking();
}

void FlyingObjectStatesController::AIStates() {
    const Vec3 toPlayer = player_->Position() - transform().Position();
    const bool inRange = Length(toPlayer) <= gun_->attackRange;

    // With a listenerRange of 100, an attackRange of 50 and a rangeToSearch of 10, a player 70
    // away is judged from afar, one 30 away is a target, and one 120 away leaves the drone on
    // patrol.
    if (!inRange && Length(toPlayer) <= gun_->listenerRange) {
        ChooseFromAfar();
    } else if (Length(Flat(toPlayer)) <= gun_->rangeToSearch) {
        // Spent on the first frame this close, so later frames leave the state alone until an
        // attack grants it again.
        if (std::exchange(waitToSearch_, false)) controllerStates = FLIGHT;
    } else if (inRange) {
        ChooseWithinRange();
    } else {
        controllerStates = FLIGHT;
    }
}

void FlyingObjectStatesController::ChooseFromAfar() {
    if (isSearching) return;
    if (waitToChaseAgain_) {
        Start(WaitToChase());
    } else {
        controllerStates = gun_->IsInSight(player_->Position()) ? CHASE : FLIGHT;
    }
}

void FlyingObjectStatesController::ChooseWithinRange() {
    if (gun_->AimToPlayer(player_->Position())) {
        // Spending the flag starts one countdown, where each frame without a clear line would
        // otherwise start another.
        controllerStates = ATTACK;
    } else if (std::exchange(waitToSearch_, false)) {
        Start(kSearchCountdown, WaitToSearch());
    }
}

void FlyingObjectStatesController::Enter(ControllerStates state) {
    // Left running, it could turn attackType to Eight outside an attack, and OnFrame would stop
    // choosing states.
    Stop(kAlternation);
    // A search may cut a figure-eight short, and nothing else would end that now.
    attackType = Hover;

    switch (state) {
        case FLIGHT: return flight_->StartFlightState();
        case CHASE: return flight_->StartChaseState();
        case ATTACK: return EnterAttack();
        case SEARCH: return flight_->StartSearchState();
        case EXPLODE: return;
    }
}

void FlyingObjectStatesController::EnterAttack() {
    Stop(kSearchCountdown);
    Stop(kSearchLimit);
    flight_->SetSearchingWaypointsToOriginalParent();
    waitToChaseAgain_ = waitToSearch_ = true;
    Start(kAlternation, WaitToChangeAttack());
    flight_->StartAttackState(attackType);
}

void FlyingObjectStatesController::KeepAttacking() {
    if (std::exchange(canShoot, false)) Start(kSalvo, attackType == Eight ? StrafingSalvo() : HoveringSalvo());
    if (std::exchange(attackChanged_, false)) {
        waitToSearch_ = true;
        flight_->StartAttackState(attackType);
    }
}

Routine FlyingObjectStatesController::WaitToChase() {
    co_await WaitForSeconds(secondsToWaitForChase);
    waitToChaseAgain_ = false;
}

Routine FlyingObjectStatesController::WaitToSearch() {
    // Released now, the points stay around the spot where the line of fire was lost.
    flight_->SetParentToSearchingWaypoints();
    co_await WaitForSeconds(secondsToWaitForSearching);
    // The salvo stopped below can no longer give canShoot back, so it is granted here for the next
    // attack.
    isSearching = canShoot = true;
    controllerStates = SEARCH;
    Stop(kSalvo);
    Start(kSearchLimit, StopSearching());
}

Routine FlyingObjectStatesController::StopSearching() {
    co_await WaitForSeconds(secondsToStopSearching);
    isSearching = false;
    flight_->SetSearchingWaypointsToOriginalParent();
}

Routine FlyingObjectStatesController::WaitToChangeAttack() {
    for (;;) {
        co_await WaitForSeconds(secondsToChangeAttack);
        attackChanged_ = true;
        attackType = attackType == Hover ? Eight : Hover;
        // A strafing salvo returns its permission to the flight, so hovering needs its own to
        // start firing.
        if (attackType == Hover) canShoot = true;
    }
}

Routine FlyingObjectStatesController::HoveringSalvo() {
    for (float fired = 0; fired < gun_->numberOfBulletsPerFire; ++fired) {
        gun_->Shoot(player_->Position());
        co_await WaitForSeconds(gun_->bulletRate);
    }
    // Three bullets 0.2 seconds apart with a fireRate of 2 leave at 0, 0.2 and 0.4, and the next
    // salvo may start at 2.6.
    co_await WaitForSeconds(gun_->fireRate);
    canShoot = true;
}

Routine FlyingObjectStatesController::StrafingSalvo() {
    for (float fired = 0; fired < gun_->numberOfBulletsPerFireForEight; ++fired) {
        gun_->Shoot2();
        co_await WaitForSeconds(gun_->bulletRateForEight);
    }
    co_await WaitForSeconds(gun_->fireRateForEight);
    // EightMovement passes this on as the controller's canShoot at the next rise through its
    // window.
    flight_->canShoot = true;
}

void FlyingObjectStatesController::DestroyVehicle() {
    startStates = false;
    // Also brings the search points back under the drone, so they go when it is destroyed.
    Get<FlyingMovementController>()->StopEverything();
    const AssetPtr<Material> skin = Get<FlyingObjectDamaged>()->GetVehicleMaterial();
    for (int i = 0; i < numberOfCubes; ++i) BurstIntoCubes(transform().Position(), skin, cubeManager);
    Destroy(object());
}

}  // namespace quarry
