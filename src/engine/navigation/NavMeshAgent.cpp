/*
 * Walks an object along the navigation mesh, one frame at a time. Navigation first calls
 * FollowTransform, which ties the route to the mesh in use and to where the object now stands, and
 * then Advance, which steers, slides the route's position along the mesh, turns the object and
 * writes its transform. Route works in the mesh's own space, so positions lose Navigation's shift
 * on the way in and regain it on the way out.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/navigation/Route.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// Nearer than this to where it should stop, an agent is there.
constexpr float kArrival = 0.01f;

bool Accepts(const NavMeshAgent& agent, Vec3 vector) {
    if (!IsFinite(vector))
        Log::Error("The agent of \"{}\" was given a number that is not finite", agent.object().Name());
    return IsFinite(vector);
}

/// Puts an agent's route on the mesh under `position`, if the mesh is near enough.
bool Enter(const NavMeshAgent& agent, Route& route, Vec3 position) {
    const Navigation& navigation = Navigation::Current();
    // The search box reaches this far to either side: a radius of 0.5 finds mesh up to 1.5 units
    // away.
    const float across = agent.radius + 1;
    const Vec3 reach(across, agent.height + std::abs(agent.baseOffset), across);
    return route.Enter(navigation.Mesh(), position - kUp * agent.baseOffset - navigation.Shift(), reach,
                       agent.areaMask);
}

}  // namespace

REFLECT_ENUM(ObstacleAvoidance, None, Low, Medium, Good, High);

REFLECT_AS(NavMeshAgent, "AI.NavMeshAgent",
           CONFIGURED(radius, height, baseOffset, speed, angularSpeed, acceleration, stoppingDistance, autoBraking,
                      obstacleAvoidanceType, avoidancePriority, autoTraverseOffMeshLink, autoRepath, areaMask),
           STATE(Destination, HasPath, RemainingDistance, IsStopped),
           STATE_AS(velocity, &Self::Velocity, &Self::SetVelocity),
           OPERATIONS(SetDestination, ResetPath, Stop, Resume, Warp));

NavMeshAgent::NavMeshAgent() : route_(std::make_unique<Route>()) {}
// Defined here because the header only declares Route, and unique_ptr needs the whole type to
// delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    Navigation::Current().Add(*this);
}

void NavMeshAgent::OnDisable() {
    // Navigation keeps a bare pointer, so the agent has to be off its list before it goes away.
    Navigation::Current().Remove(*this);
    route_->Leave();
    velocity_ = kZero;
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    // IsOnNavMesh must come before Plan, which uses the route's mesh without checking for one.
    return Accepts(*this, target) && IsOnNavMesh() && route_->Plan(target - Navigation::Current().Shift());
}

Vec3 NavMeshAgent::Destination() const {
    return route_->Mesh() ? route_->End() + Navigation::Current().Shift() : transform().Position();
}

bool NavMeshAgent::HasPath() const {
    return route_->Target().has_value();
}

void NavMeshAgent::ResetPath() {
    route_->Forget();
}

float NavMeshAgent::RemainingDistance() const {
    // With a stoppingDistance of 2, an agent at rest with 2.005 to go reads 0, but one still
    // moving there reads 2.005.
    const bool arrived = velocity_ == kZero && route_->Length() <= stoppingDistance + kArrival;
    return arrived ? 0 : route_->Length();
}

bool NavMeshAgent::Warp(Vec3 position) {
    if (!Accepts(*this, position) || !Enter(*this, *route_, position)) return false;
    velocity_ = kZero;
    // Also records the new place, so that FollowTransform does not take the warp for a move by
    // someone else.
    Place();
    return true;
}

bool NavMeshAgent::IsOnNavMesh() {
    return object().Active() && Enabled() && FollowTransform();
}

void NavMeshAgent::SetVelocity(Vec3 velocity) {
    if (Accepts(*this, velocity)) velocity_ = Flat(velocity);
}

/// Finds the mesh again after the object was moved or the mesh replaced. Returns whether it is on it.
bool NavMeshAgent::FollowTransform() {
    const bool sameMesh = route_->Mesh() && route_->Mesh() == Navigation::Current().Mesh().get();
    if (sameMesh && transform().Position() == placedAt_) return true;

    // A target is in the space of the mesh it was planned on, so it means nothing on another one.
    // It is copied now because Enter forgets the path.
    const std::optional<Vec3> target = sameMesh ? route_->Target() : std::nullopt;
    if (!Enter(*this, *route_, transform().Position())) {
        route_->Leave();
        velocity_ = kZero;
        return false;
    }
    if (target) route_->Plan(*target);
    placedAt_ = transform().Position();
    return true;
}

void NavMeshAgent::Advance(float seconds, Vec3 shove) {
    if (seconds > 0) {
        const Vec3 step = Steer(seconds) + shove * seconds;
        if (step != kZero && Accepts(*this, step)) route_->MoveTo(route_->Position() + step);
        Turn(seconds);
    }
    // Runs even when no time has passed, so the object still follows a mesh whose anchor has
    // moved.
    Place();
}

/// Updates the velocity, and returns the step to take.
Vec3 NavMeshAgent::Steer(float seconds) {
    const float change = acceleration * seconds;
    if (stopped_ || !HasPath()) {
        velocity_ = MoveTowards(velocity_, kZero, change);
        return velocity_ * seconds;
    }

    const Vec3 toCorner = Flat(route_->NextCorner() - route_->Position());
    const Vec3 heading = Normalize(toCorner);
    const float toGo = route_->Length() - stoppingDistance;
    // The highest speed from which `acceleration` can still stop the agent in time: at 8, with
    // 0.25 to go, sqrt(2 * 8 * 0.25) = 2.
    const float wanted = autoBraking ? std::min(speed, std::sqrt(2 * acceleration * std::max(toGo, 0.f))) : speed;
    const float along = MoveTowards(Dot(velocity_, heading), wanted, change);
    // This step would reach or pass the stopping point, so the walk ends here instead of
    // overshooting.
    if (toGo <= std::max(along * seconds, kArrival)) {
        velocity_ = kZero;
        // Halting short of the end keeps the path, so the agent sets off again if the end moves
        // away.
        if (stoppingDistance > kArrival) return toGo > kArrival ? heading * toGo : kZero;
        Arrive();
        return kZero;
    }

    // Drift dies away before the corner is reached, or a slow turner would circle it for ever.
    const Vec3 drift = MoveTowards(ProjectOnPlane(velocity_, heading), kZero, 2 * change);
    velocity_ = heading * along + ClampLength(drift, Length(toCorner));
    return velocity_ * seconds;
}

void NavMeshAgent::Arrive() {
    const Vec3 target = *route_->Target();
    // Has to be read before Forget, which cuts the corridor down to the polygon underfoot.
    const bool fellShort = route_->FallsShort();
    route_->MoveTo(route_->End());
    // Without this, Plan would find the old target still set and reuse the same short corridor
    // instead of searching from here.
    route_->Forget();
    // A new path that leads nowhere is dropped, or the agent would arrive and plan again every
    // frame.
    if (fellShort && autoRepath && route_->Plan(target) && route_->Length() <= kArrival) route_->Forget();
}

void NavMeshAgent::Turn(float seconds) {
    constexpr float kSlowest = 0.05f;
    // The direction of a very small velocity is too unsteady to face.
    if (angularSpeed <= 0 || Length(velocity_) < kSlowest) return;
    const Quat facing = transform().Rotation();
    const float turn = SignedAngle(Flat(facing * kForward), velocity_, kUp);
    transform().SetRotation(AngleAxis(Clamp(turn, -angularSpeed * seconds, angularSpeed * seconds), kUp) * facing);
}

void NavMeshAgent::Place() {
    const Vec3 position = route_->Position() + Navigation::Current().Shift() + kUp * baseOffset;
    if (position != transform().Position()) transform().SetPosition(position);
    // Read back from the transform, so that FollowTransform compares exactly what the transform
    // reports.
    placedAt_ = transform().Position();
}

}  // namespace quarry
