#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace quarry {

/// Where a cast met a collider.
struct RaycastHit {
    Handle<Collider> collider;
    /// The body that the collider belongs to, if any.
    Handle<Rigidbody> rigidbody;
    Vec3 point;
    /// Out of the surface that was hit.
    Vec3 normal;
    /// How far the ray or the shape travelled.
    float distance = 0;

    /// The collider's own object, which is not always its body's.
    Object& object() const { return collider->object(); }
    Transform& transform() const { return collider->transform(); }
};

/// Whether a query sees triggers.
enum class Triggers { Hit, Ignore };

/// Queries see every change made before them. A cast takes a direction of any length and any range up to infinity,
/// and passes over the colliders that it starts inside. Several hits come nearest first, overlaps oldest first.
/// Numbers that are not finite are refused with an error, and find nothing.
namespace Physics {

inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultLayers = ~LayerMask::Of({kIgnoreRaycastLayer});
inline constexpr Vec3 kGravity{0, -9.81f, 0};

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float range = kInfinity,
                                  LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float range = kInfinity,
                                   LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kDefaultLayers,
                                   Triggers triggers = Triggers::Hit);

std::optional<RaycastHit> SphereCast(Vec3 center, float radius, Vec3 direction, float range = kInfinity,
                                     LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);
std::vector<RaycastHit> SphereCastAll(Vec3 center, float radius, Vec3 direction, float range = kInfinity,
                                      LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

/// `end1` and `end2` are the centres of the capsule's two half spheres.
std::optional<RaycastHit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float range = kInfinity,
                                      LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Vec3 direction, Quat rotation = {},
                                  float range = kInfinity, LayerMask layers = kDefaultLayers,
                                  Triggers triggers = Triggers::Hit);

std::vector<Handle<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kDefaultLayers,
                                            Triggers triggers = Triggers::Hit);
std::vector<Handle<Collider>> OverlapCapsule(Vec3 end1, Vec3 end2, float radius, LayerMask layers = kDefaultLayers,
                                             Triggers triggers = Triggers::Hit);

/// All pairs of layers do, but those under `physics` in project.yaml.
bool LayersCollide(int layerA, int layerB);

}  // namespace Physics

}  // namespace quarry
