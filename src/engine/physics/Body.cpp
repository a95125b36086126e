/*
 * Carries a rigidbody's pose and velocity between the scene's transform and its Bullet body.
 * `TakePose` and `FollowTransform` read the transform, and `PlaceBullet` shifts the pose to the
 * centre of mass, where Bullet keeps its own. In a step, `Accelerate` comes first and `Travel`
 * last, which turns Bullet's result back into a pose of the object's origin. `Show` remembers what
 * it wrote, so that `FollowTransform` can tell the changes of others from its own.
 */
#include "engine/physics/Body.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/Gravity.h"
#include "engine/physics/Physics.h"

namespace quarry {
namespace {

/// Speeds below which a body counts as resting, in units and radians a second.
constexpr double kRestingSpeed = 0.08;
constexpr double kRestingSpin = 0.15;

// 1 leaves an axis free and 0 holds it, since Bullet multiplies by these.
btVector3 FreeFactor(Axes frozen) {
    return btVector3(!frozen.x, !frozen.y, !frozen.z);
}

bool HasBulk(const Solid* solid) {
    return solid->shape && !solid->trigger;
}

// Round shapes count as ellipsoids (4.19 is about 4π/3), capsules too. A flat shape has no volume
// and so no weight in `Mean`.
double Volume(const Shape& shape) {
    const btVector3& half = shape.HalfSize();
    return (shape.IsRound() ? 4.19 : 8) * half.x() * half.y() * half.z();
}

/// The mean square distance of a solid's matter from `center`, along each of its body's axes.
btVector3 Spread(const Solid& solid, const btVector3& center) {
    const Shape& shape = *solid.shape;
    // Along a half-length h, the mean square distance from the middle is h²/3 in a box and h²/5 in
    // an ellipsoid.
    const btVector3 own = shape.HalfSize() * shape.HalfSize() / (shape.IsRound() ? 5 : 3);
    const btMatrix3x3& turn = solid.offset.getBasis();
    const btVector3 arm = solid.offset * shape.Middle() - center;
    // The squared rows of the turn share out the solid's own spread among the body's axes; the
    // square of `arm` adds its distance from `center`.
    return own.dot3(turn[0] * turn[0], turn[1] * turn[1], turn[2] * turn[2]) + arm * arm;
}

/// The mean of `measure` over the solids that have bulk, by volume.
template <class Measure>
btVector3 Mean(const std::vector<Solid*>& solids, Measure measure, const btVector3& otherwise) {
    btVector3 sum(0, 0, 0);
    double volume = 0;
    for (const Solid* solid : solids) {
        if (!HasBulk(solid)) continue;
        sum += measure(*solid) * Volume(*solid->shape);
        volume += Volume(*solid->shape);
    }
    // Without any volume there is nothing to divide by, so the caller's fallback stands in.
    return volume > 0 ? sum / volume : otherwise;
}

// Drag 2 over 0.02 s keeps 0.96 of the speed. The floor of 0 keeps strong drag from reversing the
// motion.
double Retained(float drag, double seconds) {
    return drag > 0 ? std::max(0.0, 1 - drag * seconds) : 1;
}

int Depth(const Transform& transform) {
    const Handle<Transform> parent = transform.Parent();
    return parent ? Depth(*parent) + 1 : 0;
}

}  // namespace

// Setting both poses alike leaves no glide from the old place to the new one.
void Body::TakePose() {
    RememberTransform();
    previousPose = pose = ToBullet(shownPosition_, shownRotation_);
    depth = Depth(rigidbody.transform());
    PlaceBullet();
}

bool Body::FollowTransform() {
    const Transform& transform = rigidbody.transform();
    const bool moved = transform.Position() != shownPosition_;
    const bool turned = transform.Rotation() != shownRotation_;
    // A parent carries both ends of the glide along; a position that was written is meant exactly.
    const bool carried = transform.LocalPosition() == shownLocalPosition_;
    const btVector3 position = ToBullet(transform.Position());
    for (btTransform* end : {&previousPose, &pose}) {
        // With ends at 1 and 2 and shown at 1.5, a parent's move by 3 gives 4 and 5, while writing
        // 4.5 puts both ends at 4.5.
        if (moved) end->setOrigin(carried ? end->getOrigin() + position - ToBullet(shownPosition_) : position);
        if (turned) end->setRotation(ToBullet(transform.Rotation()));
    }
    RememberTransform();
    depth = Depth(transform);
    PlaceBullet();
    return moved || turned;
}

void Body::Show(const btTransform& shownPose) {
    rigidbody.transform().SetPose(ToEngine(shownPose.getOrigin()), ToEngine(shownPose.getRotation()));
    RememberTransform();
    // A transform only reports the next move once it has been read.
    for (const Solid* solid : solids) solid->collider.transform().ToWorld();
}

void Body::RememberTransform() {
    const Transform& transform = rigidbody.transform();
    shownPosition_ = transform.Position();
    shownLocalPosition_ = transform.LocalPosition();
    shownRotation_ = transform.Rotation();
}

void Body::PlaceBullet() {
    bullet.setCenterOfMassTransform(btTransform(pose.getBasis(), pose * centerOfMass_));
}

// The centre must come first, since the spread is measured from it. Whatever changes the solids'
// shapes or offsets makes both out of date.
void Body::Weigh() {
    const auto middle = [](const Solid& solid) { return solid.offset * solid.shape->Middle(); };
    const std::optional<Vec3> chosen = rigidbody.CenterOfMass();
    centerOfMass_ = chosen ? ToBullet(*chosen) : Mean(solids, middle, {0, 0, 0});

    const btVector3 spread = Mean(solids, [&](const Solid& s) { return Spread(s, centerOfMass_); }, {0.5, 0.5, 0.5});
    const double mass = IsDynamic() ? rigidbody.Mass() : 0;
    // The moment about an axis sums the spreads along the other two: a unit cube has 1/12 along
    // each, so mass / 6 about each.
    bullet.setMassProps(mass,
                        mass * btVector3(spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()));
    // Has to follow `setMassProps`, which marks a body of mass 0 as static; this replaces that
    // mark with the kinematic one.
    bullet.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet.setFlags(0);  // no gyroscopic force
    bullet.setLinearFactor(FreeFactor(rigidbody.FrozenPosition()));
    bullet.setAngularFactor(FreeFactor(rigidbody.FrozenRotation()));
    PlaceBullet();
    needsWeighing = false;
}

void Body::Halt() {
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
    bullet.clearForces();
}

void Body::Accelerate(double seconds) {
    previousPose = pose;
    // Bullet only gathers this force here, so the drag below acts on the velocity from before this
    // step's gravity.
    if (rigidbody.UsesGravity()) bullet.applyCentralForce(ToBullet(Physics::Gravity()) * rigidbody.Mass());
    bullet.setLinearVelocity(bullet.getLinearVelocity() * Retained(rigidbody.drag, seconds));
    bullet.setAngularVelocity(bullet.getAngularVelocity() * Retained(rigidbody.angularDrag, seconds));
    LimitVelocity();
}

void Body::LimitVelocity() {
    // Frozen axes are zeroed before measuring, so that they don't use up the limit. A limit of 7
    // halves a spin of 14.
    btVector3 spin = bullet.getAngularVelocity() * bullet.getAngularFactor();
    const double limit = std::max(0.f, rigidbody.maxAngularVelocity);
    if (spin.length2() > limit * limit) spin *= limit / spin.length();
    bullet.setAngularVelocity(spin);
    bullet.setLinearVelocity(bullet.getLinearVelocity() * bullet.getLinearFactor());
}

void Body::Travel(double seconds) {
    const btVector3 &velocity = bullet.getLinearVelocity(), &spin = bullet.getAngularVelocity();
    btTransform reached;
    btTransformUtil::integrateTransform(bullet.getWorldTransform(), velocity, spin, seconds * travelShare, reached);
    bullet.setCenterOfMassTransform(reached);
    bullet.clearForces();
    // Undoes the shift of `PlaceBullet`: with the centre 1 above the origin and no turn, a body
    // that reached height 6 has its pose at 5.
    pose = btTransform(reached.getBasis(), reached * -centerOfMass_);

    const bool resting = velocity.length() < kRestingSpeed && spin.length() < kRestingSpin;
    // One step above either threshold starts the count again from 0.
    restSeconds = resting ? restSeconds + seconds : 0;
}

}  // namespace quarry
