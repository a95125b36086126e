/*
 * Turns requests on a component into settings, velocities and forces of the Bullet body inside its
 * `Body`. Setters that affect the mass properties go through `Reconfigure`, which marks them stale
 * and leaves a note for the world. Before a pose or the center of mass is used, `Synced` settles
 * what has been noted. Pushes pass `CanBePushed` first and wake the body afterwards, whereas a
 * kinematic body gets its velocity from `MovePosition` and `MoveRotation`. A disabled body gets no
 * notes and is brought up to date directly.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

bool Accepts(const Rigidbody& rigidbody, bool sound) {
    if (!sound) Log::Error("The rigid body of \"{}\" was given a number that it cannot use", rigidbody.object().Name());
    return sound;
}

bool IsInstant(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

REFLECT(Axes, CONFIGURED(x, y, z));

REFLECT(Rigidbody, CONFIGURED(drag, angularDrag, maxAngularVelocity, interpolate),
        PROPERTY_WITHIN(mass, Mass, SetMass, 0.001, 16000), PROPERTY(useGravity, UsesGravity, SetUseGravity),
        PROPERTY(isKinematic, IsKinematic, SetKinematic), PROPERTY(frozenPosition, FrozenPosition, SetFrozenPosition),
        PROPERTY(frozenRotation, FrozenRotation, SetFrozenRotation),
        PROPERTY(centerOfMass, CenterOfMass, SetCenterOfMass), STATE_AS(velocity, &Self::Velocity, &Self::SetVelocity),
        STATE_AS(angularVelocity, &Self::AngularVelocity, &Self::SetAngularVelocity), STATE(IsSleeping),
        OPERATIONS(FreezeRotation, MovePosition, Sleep, WakeUp), OVERLOAD(AddForce, Vec3));

Rigidbody::Rigidbody() : body_(std::make_unique<Body>(*this)) {}
// Defined here because `unique_ptr` needs the complete `Body` to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnCreate() {
    transform().Watch(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().Add(*body_);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*body_);
}

// A disabled body needs no note, since `Add` takes its pose afresh when it is switched on.
void Rigidbody::OnMoved() {
    if (body_->enabled) PhysicsWorld::Current().Note(*body_);
}

// Nothing keeps track of a disabled body's changes, so its pose and weight are taken anew at every
// call.
Body& Rigidbody::Synced() const {
    if (body_->enabled) {
        PhysicsWorld::Synced();
    } else {
        body_->TakePose();
        body_->Weigh();
    }
    return *body_;
}

// The flag comes before the note: when the world settles the note, it queues a flagged body for
// weighing. On a disabled body the flag just waits for `Add` or `Synced`.
void Rigidbody::Reconfigure() {
    body_->needsWeighing = true;
    OnMoved();
    WakeUp();
}

void Rigidbody::SetMass(float mass) {
    if (mass == mass_ || !Accepts(*this, std::isfinite(mass) && mass > 0)) return;
    mass_ = mass;
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(useGravity_, useGravity) != useGravity) WakeUp();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    // Halts the body and takes it off the awake list, which is for dynamic bodies only. The
    // regrouping that follows has its pairs judged again, as `ShouldPair` depends on whether a
    // side is dynamic.
    Sleep();
    if (body_->enabled) PhysicsWorld::Current().Regroup(*body_);
    Reconfigure();
}

void Rigidbody::SetFrozenPosition(Axes axes) {
    if (std::exchange(frozenPosition_, axes) != axes) Reconfigure();
}

void Rigidbody::SetFrozenRotation(Axes axes) {
    if (std::exchange(frozenRotation_, axes) != axes) Reconfigure();
}

void Rigidbody::SetCenterOfMass(std::optional<Vec3> center) {
    if (!Accepts(*this, !center || IsFinite(*center))) return;
    centerOfMass_ = center;
    Reconfigure();
}

Vec3 Rigidbody::Velocity() const {
    return ToEngine(body_->bullet.getLinearVelocity());
}

// A velocity of zero does not wake a sleeping body. A kinematic body ignores the call.
void Rigidbody::SetVelocity(Vec3 velocity) {
    if (!Accepts(*this, IsFinite(velocity)) || isKinematic_) return;
    body_->bullet.setLinearVelocity(ToBullet(velocity));
    if (velocity != kZero) WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const {
    return ToEngine(body_->bullet.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (!Accepts(*this, IsFinite(velocity)) || isKinematic_) return;
    body_->bullet.setAngularVelocity(ToBullet(velocity));
    if (velocity != kZero) WakeUp();
}

// The center's velocity plus what the spin adds: turning at 2 radians a second about y, a point 3
// along x from a center at rest moves at -6 along z.
Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    const btRigidBody& bullet = Synced().bullet;
    return ToEngine(bullet.getVelocityInLocalPoint(ToBullet(worldPoint) - bullet.getCenterOfMassPosition()));
}

bool Rigidbody::CanBePushed(Vec3 amount) const {
    return Accepts(*this, IsFinite(amount)) && amount != kZero && !isKinematic_ && object().Active();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!CanBePushed(force)) return;
    btRigidBody& bullet = Synced().bullet;
    // Bullet divides by the mass, so modes that ignore it are multiplied by it first: an
    // acceleration of 3 on a mass of 2 is passed on as a force of 6.
    const btVector3 push = ToBullet(force) * (IgnoresMass(mode) ? mass_ : 1);
    IsInstant(mode) ? bullet.applyCentralImpulse(push) : bullet.applyCentralForce(push);
    WakeUp();
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!CanBePushed(force) || !Accepts(*this, IsFinite(worldPoint))) return;
    btRigidBody& bullet = Synced().bullet;
    const btVector3 push = ToBullet(force) * (IgnoresMass(mode) ? mass_ : 1);
    const btVector3 arm = ToBullet(worldPoint) - bullet.getCenterOfMassPosition();
    IsInstant(mode) ? bullet.applyImpulse(push, arm) : bullet.applyForce(push, arm);
    WakeUp();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!CanBePushed(torque)) return;
    btRigidBody& bullet = Synced().bullet;
    btVector3 twist = ToBullet(torque);
    // Inverting the inverse gives the inertia in world axes, which cancels Bullet's own division.
    // With an inertia of 4 about an axis, a wanted 3 goes in as 12 and comes out as 3.
    if (IgnoresMass(mode)) twist = bullet.getInvInertiaTensorWorld().inverse() * twist;
    IsInstant(mode) ? bullet.applyTorqueImpulse(twist) : bullet.applyTorque(twist);
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    if (!Accepts(*this, IsFinite(center) && IsFinite(Vec3(force, radius, upwardsModifier)))) return;
    const Body& body = Synced();
    const Vec3 middle = ToEngine(body.bullet.getCenterOfMassPosition());
    // Starting from the center of mass gives a body without colliders a place to be pushed at.
    Bounds bounds{middle, middle};
    for (const Solid* solid : body.solids) {
        if (!solid->trigger) bounds.Include(solid->collider.WorldBounds());
    }

    const Vec3 nearest = bounds.ClosestPoint(center);
    // Fading is measured to the nearest point of the bounds: at 4 units with a radius of 10 the
    // strength is 0.6. From the radius outwards it is 0, and `AddForceAtPosition` drops the push.
    const float strength = radius > 0 ? Clamp01(1 - Distance(center, nearest) / radius) : 1;
    const Vec3 away = Normalize(middle - center + kUp * upwardsModifier);
    AddForceAtPosition((away == kZero ? kUp : away) * force * strength, nearest, mode);
}

Vec3 Rigidbody::Position() const {
    return ToEngine(Synced().pose.getOrigin());
}

Quat Rigidbody::Rotation() const {
    return ToEngine(Synced().pose.getRotation());
}

void Rigidbody::MovePosition(Vec3 position) {
    if (!Accepts(*this, IsFinite(position))) return;
    if (isKinematic_ && body_->enabled) {
        // Must be worked out before the transform is written, or the distance would be gone.
        // Adding to the present velocity lets several moves before one step count together: with a
        // step of 0.02, two moves of 0.1 give 5 + 5.
        body_->bullet.setLinearVelocity(ToBullet(Velocity() + (position - Position()) / Time::Step()));
        PhysicsWorld::Current().Drive(*body_);
    }
    transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (!Accepts(*this, IsFinite(rotation))) return;
    if (isKinematic_ && body_->enabled) {
        const btQuaternion turn = ToBullet(Normalize(rotation * Inverse(Rotation())));
        // A negative w stands for a turn of more than half a circle. The angle is taken the short
        // way, so the axis has to flip with it: 350 degrees about y become 10 about -y.
        const btVector3 axis = turn.getAxis() * (turn.w() < 0 ? -1 : 1);
        body_->bullet.setAngularVelocity(ToBullet(AngularVelocity()) +
                                         axis * turn.getAngleShortestPath() / Time::Step());
        PhysicsWorld::Current().Drive(*body_);
    }
    transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    return !Synced().IsAwake();
}

void Rigidbody::Sleep() {
    // Pending changes are settled first, because settling them later could wake the body again.
    body_->enabled ? PhysicsWorld::Synced().PutToSleep(*body_) : body_->Halt();
}

void Rigidbody::WakeUp() {
    if (body_->enabled) PhysicsWorld::Current().Wake(*body_);
}

}  // namespace quarry
