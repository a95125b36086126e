/*
 * Lists which fields each engine component shares with its record, and adds the records that need
 * more than such a list. TransformProxy does its own copying and comparing, while RigidbodyProxy
 * builds on MirroringProxy. The two extension namespaces apply records to live components and
 * compare components by way of temporary records.
 */
#include "records/EngineProxies.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "records/ProxyTable.h"

namespace quarry {

// Lists no fields, as TransformProxy handles its own, but its copy and paste still need the table
// for Require.
PROXY(Transform);
// SAME is for fields named alike on both sides; MIRROR ties the record's `gravity` to the
// component's "useGravity".
PROXY(Rigidbody, SAME(mass, drag, angularDrag), MIRROR(gravity, "useGravity"), SAME(isKinematic));
PROXY(BoxCollider, SAME(isTrigger, center, size));
PROXY(CapsuleCollider, SAME(isTrigger, center, radius, height, direction));
PROXY(SphereCollider, SAME(isTrigger, center, radius));
PROXY(MeshCollider, SAME(convex, isTrigger));
PROXY(MeshFilter, SAME(mesh));
PROXY(MeshRenderer, SAME(receiveShadows, useLightProbes));
PROXY(CharacterController, SAME(slopeLimit, center, radius, height, stepOffset));
PROXY_OF(NavMeshAgent, "AI.NavMeshAgent",
         SAME(radius, height, baseOffset, speed, angularSpeed, acceleration, stoppingDistance, autoBraking,
              obstacleAvoidanceType, avoidancePriority, autoTraverseOffMeshLink, autoRepath, areaMask));
PROXY(AudioSource,
      SAME(mute, bypassEffects, bypassListenerEffects, bypassReverbZones, playOnAwake, loop, priority, volume, pitch,
           spatialBlend, reverbZoneMix, dopplerLevel, rolloffMode, minDistance, maxDistance, spread));
PROXY(Animator, SAME(bodyPosition));

namespace {

// The dot product of two unit quaternions is the cosine of half the angle between them, so this
// limit allows a turn of about 0.16 degrees.
constexpr float kSameTurn = 0.999999f;

std::size_t HashOf(std::initializer_list<float> numbers) {
    std::size_t hash = 0;
    // Multiplying before each addition makes the order count, so (1, 2, 3) and (3, 2, 1) generally
    // hash apart.
    for (const float number : numbers) hash = hash * 31 + std::hash<float>()(number);
    return hash;
}

std::size_t HashOf(Vec3 v) {
    return HashOf({v.x, v.y, v.z});
}

// Fills the record with local values, unlike the constructor from a Transform, so that Matches can
// borrow the tolerances of Equals.
TransformProxy LocalPoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

}  // namespace

TransformProxy::TransformProxy(const Transform& transform)
    : TransformProxy(transform.Position(), transform.Rotation(), transform.LocalScale()) {}

Component& TransformProxy::CopyComponentValuesIntoProxy(Component& component) {
    // Throws before the assignment, so a component of another kind leaves the record as it was.
    ProxyTable::Of(*this).Require(component);
    *this = TransformProxy(component.transform());
    return component;
}

Component& TransformProxy::PasteProxyValuesIntoComponent(Component& component) const {
    ProxyTable::Of(*this).Require(component);
    // Position and rotation go back as world values and the scale as a local one, just as the
    // constructor read them.
    component.transform().SetPose(position, rotation);
    component.transform().SetLocalScale(scale);
    return component;
}

bool TransformProxy::Equals(const ComponentProxy& other) const {
    const auto* pose = dynamic_cast<const TransformProxy*>(&other);
    // A record of another class makes the cast null and compares unequal. A negated rotation gives
    // a dot product near -1 and fails the limit.
    return pose && Approximately(position, pose->position) && Dot(rotation, pose->rotation) > kSameTurn &&
           Approximately(scale, pose->scale);
}

std::size_t TransformProxy::GetHashCode() const {
    return HashOf({rotation.x, rotation.y, rotation.z, rotation.w}) ^ HashOf(position) ^ HashOf(scale);
}

std::string TransformProxy::ToString() const {
    return fmt::format("[TransformProxy] Pos: {}, Rot: ({:.7g}, {:.7g}, {:.7g}, {:.7g}), Scale: {}",
                       Value(position).ToText(), rotation.x, rotation.y, rotation.z, rotation.w, Value(scale).ToText());
}

RigidbodyProxy::RigidbodyProxy(const Rigidbody& body)
    : RigidbodyProxy(body.Mass(), body.drag, body.angularDrag, body.UsesGravity(), body.IsKinematic()) {}

bool RigidbodyProxy::Equals(const ComponentProxy& other) const {
    // Checking this side is enough, because the fields have already been found equal to the
    // other's.
    return MirroringProxy::Equals(other) && !std::isnan(mass) && !std::isnan(drag) && !std::isnan(angularDrag);
}

std::size_t RigidbodyProxy::GetHashCode() const {
    const std::hash<float> hash;
    // The two flags are left out, so bodies that differ only in them share a hash and are told
    // apart by Equals.
    return hash(mass) ^ hash(drag) ^ hash(angularDrag);
}

std::string RigidbodyProxy::ToString() const {
    return fmt::format("[RigidbodyProxy] Mass: {:.7g}, Drag: {:.7g}, angularDrag: {:.7g}, gravity: {}, isKinematic: {}",
                       mass, drag, angularDrag, gravity, isKinematic);
}

void TransformExtension::Set(Transform& transform, const TransformProxy& proxy, Handle<Transform> parent) {
    // The local pose must be set before the parent. An unparented transform given (1, 0, 0) stays
    // there in the world under a plain parent at (5, 0, 0); set afterwards, the same values would
    // put it at (6, 0, 0).
    transform.SetLocalPosition(proxy.position);
    transform.SetLocalRotation(proxy.rotation);
    transform.SetLocalScale(proxy.scale);
    transform.SetParent(parent);
}

bool TransformExtension::Matches(const Transform& subject, const Handle<Transform>& target) {
    // A null target matches nothing, and the test keeps it from being dereferenced.
    return target && LocalPoseOf(subject).Equals(LocalPoseOf(*target));
}

void RigidbodyExtension::Set(Rigidbody& body, const RigidbodyProxy& proxy) {
    proxy.PasteProxyValuesIntoComponent(body);
}

bool RigidbodyExtension::Matches(const Rigidbody& subject, const Handle<Rigidbody>& target) {
    // Compares two temporary records, so a body whose mass is not a number does not even match
    // itself.
    return target && RigidbodyProxy(subject).Equals(RigidbodyProxy(*target));
}

}  // namespace quarry
