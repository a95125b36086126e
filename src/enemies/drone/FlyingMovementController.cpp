/*
 * Moves the drone by small steps each frame, steered by the flags in doing_. Starting an activity
 * replaces the whole set of flags, and the steps then hand over to each other through them: turn
 * to a point, fly to it, turn again. Routines change the height for the take-off, the landing and
 * the climb over obstacles. The end of the take-off switches on the obstacle checks and
 * FlyingObjectStatesController, which from then on picks the activity. In the figure-eight the two
 * pass canShoot back and forth to time the salvos.
 */
#include "enemies/drone/FlyingMovementController.h"

#include "core/IndexUtility.h"
#include "enemies/drone/FlyingObjectStatesController.h"
#include "enemies/vehicle/FlyerTilts.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// Degrees within which it counts as facing a point.
constexpr float kFacing = 0.5f;
/// While it passes one obstacle, it looks this much further for the next.
constexpr float kLookFurther = 10;
/// It jumps onto the figure-eight from this near its way in.
constexpr float kOntoTheEight = 5;

/// The figure-eight's offset along x, from -0.5 to 0.5.
float Sway(float phase) {
    // Equals sin(2 * phase) / 2, so x swings twice while z, which follows sin(phase), swings once,
    // and that crosses the path into an eight. A phase of pi/4 gives 0.5, and 3pi/4 gives -0.5.
    return std::sin(phase) * std::cos(phase);
}

}  // namespace

REFLECT_ENUM(FlyingMovementController::AvoidingState, startChecking, foundObstacle, passingObstacle, aboveObject);
REFLECT(FlyingMovementController,
        CONFIGURED(playerTransform, takeOffSpeed, landingSpeed, movementSpeed, takeOffDistanceLimit, rotationSpeed,
                   waypointsList, route, searchingWaypointsList, searchingWaypointsParent, distanceToWaypoint,
                   pointToStartDetection, rangeToDetect, obstaclesLayerMask, size, eightMovementSpeed, offsetFollow,
                   followObject, minorXValueForShoot, maximumXValueForShoot, startTakingOff, startLanding),
        STATE(avoidingState, waypointCounter, searchingWaypointCounter, canShoot),
        OPERATIONS(StartFlightState, StartChaseState, StartAttackState, StartSearchState, StopEverything));

Handle<Transform> FlyingMovementController::GetPlayer() const {
    // Works before OnStart has filled the field too, so FlyingObjectStatesController can ask from
    // its own OnStart whichever of the two starts first.
    return playerTransform ? playerTransform : FindPlayer();
}

void FlyingMovementController::OnStart() {
    playerTransform = GetPlayer();
    tilts_ = Get<FlyingObjectAnimations>();
    AppendChildren(waypointsList, route);
    // Kept as offsets from the drone, for putting the points back around it after a search has
    // left them elsewhere.
    for (const auto& point : searchingWaypointsList)
        searchingWaypointsPositionsArray_.push_back(point->LocalPosition());
    groundHeight_ = transform().Position().y;
}

void FlyingMovementController::OnFrame() {
    if (std::exchange(startTakingOff, false)) Start(TakeOff());
    if (std::exchange(startLanding, false)) StartDescent("Landing", groundHeight_);
    if (doing_.startMoving) MoveTowardsWaypoint();
    if (doing_.startRotatingToPoint) TurnToWaypoint();
    if (startCheckingObstacles_) AvoidObstacles();
    if (doing_.startChasingPlayer) ChasePlayer();
    if (doing_.startSearching) SearchPlayer();
    if (doing_.startRotatingToSearchPoint) TurnToSearchPoint();
    if (doing_.startAttacking) StartAttacking();
}

void FlyingMovementController::StartFlightState() {
    // Flags not named here fall back to false, which ends the other activities. A drone already
    // under way keeps flying while it turns.
    doing_ = {.startMoving = doing_.startMoving, .startRotatingToPoint = true};
}

void FlyingMovementController::StartChaseState() {
    doing_ = {.startChasingPlayer = true};
}

void FlyingMovementController::StartAttackState(DroneAttack attackType) {
    doing_ = {.startAttacking = true};
    attack_ = attackType == DroneAttack::Eight ? Attack::SetOut : Attack::Hover;
    tilts_->StartFrontTilt();
}

void FlyingMovementController::StartSearchState() {
    doing_ = {.startChasingPlayer = doing_.startChasingPlayer,
              .startSearching = doing_.startSearching,
              .startRotatingToSearchPoint = true};
}

void FlyingMovementController::StopEverything() {
    doing_ = {};
    startCheckingObstacles_ = false;
    SetSearchingWaypointsToOriginalParent();
}

void FlyingMovementController::SetParentToSearchingWaypoints() const {
    Log::Info("PARENTS");
    HandOver(searchingWaypointsList, searchingWaypointsParent);
}

void FlyingMovementController::SetSearchingWaypointsToOriginalParent() const {
    HandOver(searchingWaypointsList, transform());
    // Local positions count from the parent, so the points must be the drone's children again
    // before these are set.
    for (std::size_t i = 0; i < searchingWaypointsPositionsArray_.size(); ++i)
        searchingWaypointsList[i]->SetLocalPosition(searchingWaypointsPositionsArray_[i]);
}

bool FlyingMovementController::FlyOn(const Waypoints& points, int& counter) {
    Fly(kForward, movementSpeed);
    if (Length(WayTo(points.at(counter))) > distanceToWaypoint) return false;

    counter = IndexUtility::Add(counter, points);
    tilts_->StopTilts();
    doing_.startMoving = false;
    return true;
}

bool FlyingMovementController::RotateToPoint(Vec3 direction) const {
    // The turn covers a share of what is left, so the remainder shrinks without quite reaching 0,
    // and the tolerance is what ends it.
    const bool facing = EaseTowards(transform(), direction, rotationSpeed) < kFacing;
    if (facing) tilts_->StartFrontTilt();
    return facing;
}

void FlyingMovementController::SetOffAlong(Vec3 direction) {
    if (!RotateToPoint(direction)) return;
    doing_.startRotatingToPoint = false;
    doing_.startMoving = true;
}

void FlyingMovementController::MoveTowardsWaypoint() {
    if (!waypointsList.empty() && FlyOn(waypointsList, waypointCounter)) doing_.startRotatingToPoint = true;
}

void FlyingMovementController::TurnToWaypoint() {
    if (!waypointsList.empty()) SetOffAlong(WayTo(waypointsList.at(waypointCounter)));
}

/// Once it faces the player the patrol's step drives it too, which doubles its speed.
void FlyingMovementController::ChasePlayer() {
    Fly(kForward, movementSpeed);
    SetOffAlong(Flat(WayTo(playerTransform)));
}

void FlyingMovementController::SearchPlayer() {
    // Points still attached would move along with the drone, and it would never reach them.
    if (searchingWaypointsList.front()->Parent().Find() == &transform()) {
        SetParentToSearchingWaypoints();
    } else if (FlyOn(searchingWaypointsList, searchingWaypointCounter)) {
        // startSearching stays set, so unlike on patrol it keeps flying while it turns.
        doing_.startRotatingToSearchPoint = true;
    }
}

void FlyingMovementController::TurnToSearchPoint() {
    if (searchingWaypointsList.empty() || !RotateToPoint(WayTo(searchingWaypointsList.at(searchingWaypointCounter))))
        return;
    // Left set, startMoving would let the patrol's step fly it as well.
    doing_.startRotatingToSearchPoint = doing_.startMoving = false;
    doing_.startSearching = true;
}

void FlyingMovementController::AvoidObstacles() {
    using enum AvoidingState;
    switch (avoidingState) {
        case startChecking:
            if (!Detects(kForward, rangeToDetect)) break;
            doing_.startMoving = false;
            avoidingState = foundObstacle;
            rising_ = Start(FlyUp());
            break;
        case foundObstacle:
            if (Detects(kForward, rangeToDetect)) break;
            // FlyUp loops without an end, so the climb lasts until this stops it.
            rising_.Stop();
            avoidingState = passingObstacle;
            doing_.startMoving = true;
            break;
        case passingObstacle:
            // With a rangeToDetect of 20 it looks 30 ahead. A second obstacle 25 away sends it
            // back to checking at this height, instead of letting it sink between the two.
            if (Detects(kForward, rangeToDetect + kLookFurther)) {
                avoidingState = startChecking;
            } else if (Detects(kDown, rangeToDetect)) {
                avoidingState = aboveObject;
            }
            break;
        case aboveObject:
            Log::Info("ABove object");
            if (Detects(kDown, rangeToDetect)) break;
            StartDescent("FlyDown", flyingHeight_);
            avoidingState = startChecking;
            break;
    }
}

bool FlyingMovementController::Detects(Vec3 direction, float range) const {
    const Transform& probe = *pointToStartDetection;
    return Physics::Raycast(probe.Position(), probe.TransformDirection(direction), range, obstaclesLayerMask)
        .has_value();
}

Routine FlyingMovementController::TakeOff() {
    tilts_->StartBackTilt();
    co_await Climb("TakeOff", takeOffSpeed, groundHeight_ + takeOffDistanceLimit);

    // Taken from where the climb ended, a little above the limit, and used as the height to sink
    // back to after an obstacle.
    flyingHeight_ = transform().Position().y;
    tilts_->StopTilts();
    startCheckingObstacles_ = true;
    Get<FlyingObjectStatesController>()->startStates = true;
}

Routine FlyingMovementController::FlyUp() {
    for (;;) {
        Fly(kUp, takeOffSpeed);
        co_await WaitForEndOfFrame();
    }
}

/// Ends one step past the limit, and ends the other climbs of its name with it.
Routine FlyingMovementController::Climb(std::string_view name, float speed, float limit) {
    Fly(kUp, speed);
    for (bool reached = false; !reached; Fly(kUp, speed)) {
        co_await WaitForEndOfFrame();
        // The sign of the speed makes one test serve both ways. Sinking at -3 towards 10, a height
        // of 12 gives -6 and goes on, and 9 gives 3 and stops. A speed of 0 stops at the first
        // check.
        reached = (transform().Position().y - limit) * speed >= 0;
    }
    Stop(name);
}

void FlyingMovementController::StartAttacking() {
    switch (attack_) {
        case Attack::Hover: EaseTowards(transform(), Flat(WayTo(playerTransform)), rotationSpeed); break;
        case Attack::SetOut:
            firstPositionToEight_ = PointOfEight(phase_);
            attack_ = Attack::Approach;
            [[fallthrough]];
        case Attack::Approach: FirstMovementToEight(); break;
        case Attack::Eight: EightMovement(); break;
    }
}

void FlyingMovementController::FirstMovementToEight() {
    transform().LookAt(firstPositionToEight_);
    Fly(kForward, movementSpeed);
    if (Distance(transform().Position(), firstPositionToEight_) <= kOntoTheEight) attack_ = Attack::Eight;
}

void FlyingMovementController::EightMovement() {
    phase_ += eightMovementSpeed * Time::Delta();

    const float sway = Sway(phase_);
    const bool rising = std::exchange(xValue_, sway) < sway;
    // The exchange comes last, so the permission is spent only when the rest holds. With limits of
    // 0.1 and 0.3, a sway going from 0.08 to 0.12 starts a salvo, and one falling from 0.32 to
    // 0.28 does not.
    if (rising && minorXValueForShoot < sway && sway < maximumXValueForShoot && std::exchange(canShoot, false)) {
        Get<FlyingObjectStatesController>()->canShoot = true;
    }

    transform().SetPosition(PointOfEight(phase_));
    const Vec3 ahead = PointOfEight(phase_ + offsetFollow);
    transform().LookAt(ahead);
    if (followObject) followObject->SetPosition(ahead);
}

Vec3 FlyingMovementController::PointOfEight(float phase) const {
    // With a size of 10 and a phase of pi/4, a player at (20, 1, 30) and a drone at height 12 give
    // about (25, 12, 37.1): the drone's own height stays.
    return Flat(playerTransform->Position()) +
           Vec3(size * Sway(phase), transform().Position().y, size * std::sin(phase));
}

}  // namespace quarry
