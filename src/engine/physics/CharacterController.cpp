#include "engine/physics/CharacterController.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/Gravity.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// The gap that a controller keeps from everything.
constexpr double kSkin = 0.01;
constexpr double kNegligible = 1e-5;
constexpr int kMostSlides = 4;
const btVector3 kUpwards(0, 1, 0);

btVector3 Level(const btVector3& v) {
    return {v.x(), 0, v.z()};
}

/// One move of a controller, tried out on a copy of its pose.
class Walk {
public:
    Walk(const CharacterController& controller, const PhysicsWorld& world)
        : world_(&world),
          self_(&Solid::Of(controller)),
          pose_(self_->pose),
          walkable_(std::cos(Radians(controller.slopeLimit)) - kNegligible) {}

    btVector3 Travelled() const { return pose_.getOrigin() - self_->pose.getOrigin(); }

    /// Gets out of whatever it was put into, or was moved into it.
    void Escape() {
        const auto isFirm = [&](const Solid& other) { return Blocks(other) && !other.IsDynamic(); };
        for (int i = 0; i < kMostSlides; ++i) {
            const std::vector<SolidHit> overlaps = world_->Tree().Overlaps(Capsule(), isFirm);
            if (overlaps.empty()) return;
            const SolidHit& deepest = *std::ranges::min_element(overlaps, {}, &SolidHit::distance);
            pose_.getOrigin() += deepest.normal * (kSkin - deepest.distance);
        }
    }

    /// Up by `step`, across, and down again. Returns false when that ended on something too steep or too high.
    bool Go(const btVector3& motion, double step) {
        const double start = pose_.getOrigin().y();
        if (motion.y() > 0) blocked.above = Advance(kUpwards * motion.y()).has_value();
        const double beforeStep = pose_.getOrigin().y();
        if (step > 0) Advance(kUpwards * step, false);
        const double lift = pose_.getOrigin().y() - beforeStep;
        Cross(Level(motion));
        const std::optional<SolidHit> ground = Descend(lift - std::min(motion.y(), 0.0));
        if (!ground || pose_.getOrigin().y() <= beforeStep + kNegligible) return true;

        const double foot = start - self_->shape->HalfSize().y();
        return IsWalkable(ground->normal) || (IsFoothold(*ground) && ground->point.y() - foot <= step);
    }

    BlockedSides blocked;
    std::vector<ControllerHit> hits;

private:
    Placed Capsule() const { return {self_->shape->Bullet(), pose_}; }
    bool Blocks(const Solid& other) const { return !other.trigger && world_->CanMeet(*self_, other); }
    bool IsWalkable(const btVector3& normal) const { return normal.y() >= walkable_; }

    /// The round foot meets a ledge at a slant, so what counts there is the surface just behind the edge.
    bool IsFoothold(const SolidHit& hit) const {
        if (IsWalkable(hit.normal)) return true;
        constexpr double kReach = 0.05;
        const btSphereShape ray(0);
        const btTransform above(btQuaternion::getIdentity(), hit.point + (kUpwards - Level(hit.normal) / 2) * kReach);
        const auto surface = FirstTouch({{ray, above}, -kUpwards, 2 * kReach}, hit.solid->Where());
        return surface && IsWalkable(surface->normal);
    }

    /// Goes as much of `way` as is free, and returns what stopped it.
    std::optional<SolidHit> Advance(const btVector3& way, bool reported = true) {
        const btVector3 direction = way.normalized();
        const auto hit = world_->Tree().First({Capsule(), direction, way.length(), kSkin, true},
                                              [&](const Solid& other) { return Blocks(other); });
        pose_.getOrigin() += hit ? direction * hit->distance + hit->normal * kNegligible : way;
        if (hit && reported) {
            const RaycastHit met = hit->ToRaycastHit();
            hits.push_back({met.collider, met.rigidbody, met.point, met.normal, ToEngine(direction)});
        }
        return hit;
    }

    /// What is left of `way` after a hit, turned along a surface.
    static btVector3 Slide(const btVector3& way, const SolidHit& hit, const btVector3& normal) {
        const btVector3 left = way * (1 - hit.distance / way.length());
        return left - normal * left.dot(normal);
    }

    void Cross(const btVector3& motion) {
        btVector3 way = motion;
        for (int i = 0; i < kMostSlides && way.length() > kNegligible && way.dot(motion) > 0; ++i) {
            const auto hit = Advance(way);
            if (!hit) return;
            const bool wall = !IsWalkable(hit->normal);
            blocked.sides |= wall;
            way = wall ? Slide(Level(way), *hit, Level(hit->normal).safeNormalize()) : Slide(way, *hit, hit->normal);
        }
    }

    /// Slips down what it cannot stand on. Returns the last thing that it met.
    std::optional<SolidHit> Descend(double depth) {
        std::optional<SolidHit> last;
        btVector3 way = -kUpwards * depth;
        for (int i = 0; i < kMostSlides && way.length() > kNegligible; ++i) {
            const auto hit = Advance(way);
            if (!hit) break;
            last = hit;
            blocked.below = true;
            if (IsFoothold(*hit)) break;
            way = Slide(way, *hit, hit->normal);
        }
        return last;
    }

    const PhysicsWorld* world_;
    const Solid* self_;
    btTransform pose_;
    /// The least upward part of a normal that it can stand on.
    double walkable_;
};

}  // namespace

REFLECT(CharacterController, BASE(CapsuleCollider), CONFIGURED(slopeLimit, stepOffset), STATE(IsGrounded, Velocity),
        OPERATIONS(Move, SimpleMove));

BlockedSides CharacterController::Move(Vec3 motion) {
    if (!IsFinite(motion)) {
        Log::Error("The character controller of \"{}\" was given a move that is not finite", object().Name());
        return {};
    }
    const PhysicsWorld& world = PhysicsWorld::Synced();
    if (!Solid::Of(*this).leaf) return {};

    Walk start(*this, world);
    start.Escape();
    Walk walk = start;
    const bool mayStep = stepOffset > 0 && Flat(motion) != kZero && motion.y <= 0;
    if (!mayStep || !walk.Go(ToBullet(motion), stepOffset)) {
        walk = start;
        walk.Go(ToBullet(motion), 0);
    }

    const Vec3 travelled = ToEngine(walk.Travelled());
    if (SqrLength(travelled) > 0) transform().Translate(travelled, Space::World);
    velocity_ = Time::Delta() > 0 ? travelled / Time::Delta() : kZero;
    grounded_ = walk.blocked.below;
    for (const ControllerHit& hit : walk.hits) {
        Notify<Behaviour>(object(), "OnControllerHit", [&](Behaviour& script) {
            if (hit.collider) script.OnControllerHit(hit);
        });
    }
    return walk.blocked;
}

bool CharacterController::SimpleMove(Vec3 velocity) {
    // While the game is paused there is no move to judge the ground by.
    if (Time::Delta() == 0) return grounded_;
    fallSpeed_ = (grounded_ ? 0 : fallSpeed_) - Physics::Gravity().y * Time::Delta();
    return Move((Flat(velocity) + kDown * fallSpeed_) * Time::Delta()).below;
}

}  // namespace quarry
