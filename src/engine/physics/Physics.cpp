/*
 * Answers the game's ray, shape and overlap queries. Each query builds a Probe, which is a Bullet
 * shape with a pose, and asks it for the first hit, all hits or the overlaps. The Probe puts the
 * question to the tree of the synced world, where a Filter picks solids by layer and trigger, and
 * turns the answers into hits or handles. Refused numbers leave a Probe without a shape, which
 * finds nothing, so the public functions need no checks of their own.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace quarry::Physics {
namespace {

struct Filter {
    LayerMask layers;
    Triggers triggers;

    bool operator()(const Solid& solid) const {
        // A trigger needs both its layer and `Triggers::Hit`; any other solid needs only its
        // layer.
        return layers.Has(solid.layer) && (!solid.trigger || triggers == Triggers::Hit);
    }
};

bool Accepts(bool finite) {
    if (!finite) Log::Error("A physics query was given a number that is not finite");
    return finite;
}

/// The shape that a query asks with.
class Probe {
public:
    static Probe Sphere(Vec3 center, float radius) {
        if (!Accepts(IsFinite(center) && std::isfinite(radius))) return {};
        return Probe(std::in_place_type<btSphereShape>, ToBullet(center, {}), std::max(radius, 0.f));
    }

    static Probe Capsule(Vec3 end1, Vec3 end2, float radius) {
        // The difference is finite only if both ends are, and it also catches finite ends so far
        // apart that subtracting them overflows.
        if (!Accepts(IsFinite(end2 - end1) && std::isfinite(radius))) return {};
        // Ends that coincide give no axis to normalize, so the capsule becomes a sphere.
        if (Approximately(end1, end2)) return Sphere(end1, radius);
        const btVector3 axis = ToBullet(end2) - ToBullet(end1);
        // Bullet's capsule stands along Y, and its height runs between the centres of the half
        // spheres. Ends at (0, 0, 0) and (0, 0, 2) with radius 0.5 give a pose at (0, 0, 1), Y
        // turned to Z, height 2 and a full length of 3.
        const btTransform pose(shortestArcQuat({0, 1, 0}, axis.normalized()), ToBullet(end1) + axis / 2);
        return Probe(std::in_place_type<btCapsuleShape>, pose, std::max(radius, kThinnest), axis.length());
    }

    static Probe Box(Vec3 center, Vec3 halfSize, Quat rotation) {
        if (!Accepts(IsFinite(center) && IsFinite(halfSize) && IsFinite(rotation))) return {};
        // Negative sizes count as positive, and flat boxes get a little thickness: (1, 0, -2)
        // becomes (1, 0.0001, 2).
        btVector3 half = ToBullet(halfSize).absolute();
        half.setMax({kThinnest, kThinnest, kThinnest});
        return Probe(std::in_place_type<btBoxShape>, ToBullet(center, Normalize(rotation)), half);
    }

    std::optional<RaycastHit> First(Vec3 direction, float range, Filter filter) const {
        const auto sweep = Along(direction, range);
        // Without a valid sweep the world is not asked at all.
        const auto hit = sweep ? PhysicsWorld::Synced().Tree().First(*sweep, filter) : std::nullopt;
        return hit ? std::optional(hit->ToRaycastHit()) : std::nullopt;
    }

    std::vector<RaycastHit> All(Vec3 direction, float range, Filter filter) const {
        std::vector<RaycastHit> hits;
        if (const auto sweep = Along(direction, range)) {
            for (const SolidHit& hit : PhysicsWorld::Synced().Tree().All(*sweep, filter))
                hits.push_back(hit.ToRaycastHit());
        }
        return hits;
    }

    std::vector<Handle<Collider>> Overlaps(Filter filter) const {
        std::vector<Handle<Collider>> colliders;
        if (!shape_) return colliders;
        for (const SolidHit& hit : PhysicsWorld::Synced().Tree().Overlaps({*shape_, pose_}, filter)) {
            colliders.emplace_back(hit.solid->collider);
        }
        return colliders;
    }

private:
    // The least radius of a capsule and half size of a box. It is also the box's margin, which
    // Bullet takes off the half size, so a thinner box would be left with a negative core.
    static constexpr float kThinnest = 1e-4f;

    /// One that finds nothing.
    Probe() = default;
    // A copy's `shape_` would point into the storage of the original. The factories can still
    // return by value, because their results are built in place.
    Probe(const Probe&) = delete;

    template <class T, class... Measures>
    Probe(std::in_place_type_t<T> type, const btTransform& pose, Measures... measures)
        : storage_(type, measures...), shape_(&std::get<T>(storage_)), pose_(pose) {
        // Bullet would round a box's edges.
        if constexpr (std::is_same_v<T, btBoxShape>) std::get<T>(storage_).setMargin(kThinnest);
    }

    std::optional<Sweep> Along(Vec3 direction, float range) const {
        // A probe without a shape has logged its error already, so it stops here before a second
        // one. An infinite range is allowed, unlike NaN.
        if (!shape_ || !Accepts(IsFinite(direction) && !std::isnan(range))) return std::nullopt;
        // These are valid questions with an empty answer, so nothing is logged. A range of zero
        // still goes through.
        if (direction == kZero || range < 0) return std::nullopt;
        return Sweep{{*shape_, pose_}, ToBullet(direction).normalized(), range};
    }

    // Must stay declared before `shape_`, which is initialized with a pointer into it.
    std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> storage_;
    const btCollisionShape* shape_ = nullptr;
    btTransform pose_;
};

bool IsLayer(int layer) {
    const bool exists = layer >= 0 && layer < kLayerCount;
    if (!exists) Log::Error("There is no layer {}", layer);
    return exists;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range, LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0, direction, range, layers, triggers);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float range, LayerMask layers, Triggers triggers) {
    return SphereCastAll(origin, 0, direction, range, layers, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // The direction need not have unit length, as the range alone sets how far the cast goes. Two
    // equal points give a zero direction and so find nothing.
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 center, float radius, Vec3 direction, float range, LayerMask layers,
                                     Triggers triggers) {
    return Probe::Sphere(center, radius).First(direction, range, {layers, triggers});
}

std::vector<RaycastHit> SphereCastAll(Vec3 center, float radius, Vec3 direction, float range, LayerMask layers,
                                      Triggers triggers) {
    return Probe::Sphere(center, radius).All(direction, range, {layers, triggers});
}

std::optional<RaycastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float range, LayerMask layers,
                                      Triggers triggers) {
    return Probe::Capsule(end1, end2, radius).First(direction, range, {layers, triggers});
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, Quat rotation, float range,
                                  LayerMask layers, Triggers triggers) {
    return Probe::Box(center, halfSize, rotation).First(direction, range, {layers, triggers});
}

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return Probe::Sphere(center, radius).Overlaps({layers, triggers});
}

std::vector<Handle<Collider>> OverlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers, Triggers triggers) {
    return Probe::Capsule(end1, end2, radius).Overlaps({layers, triggers});
}

bool LayersCollide(int layerA, int layerB) {
    // An unknown layer logs an error and collides with nothing. Both numbers are checked before
    // the world sees them.
    return IsLayer(layerA) && IsLayer(layerB) && PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

}  // namespace quarry::Physics
