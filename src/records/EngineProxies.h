#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "records/ComponentProxy.h"

// The records of the engine's components.

namespace quarry {

class Mesh;
class Rigidbody;

/// The world pose and the local scale. It compares within a tolerance, and a rotation differs from its negation.
struct TransformProxy : ComponentProxy {
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;

    TransformProxy() = default;
    TransformProxy(Vec3 position, Quat rotation, Vec3 scale) : position(position), rotation(rotation), scale(scale) {}
    explicit TransformProxy(const Transform& transform);

    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) const override;
    bool Equals(const ComponentProxy& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
};

/// Unlike the others, it holds a not-a-number to differ from itself.
struct RigidbodyProxy : MirroringProxy {
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool isKinematic = false;

    RigidbodyProxy() = default;
    RigidbodyProxy(float mass, float drag, float angularDrag, bool gravity, bool isKinematic)
        : mass(mass), drag(drag), angularDrag(angularDrag), gravity(gravity), isKinematic(isKinematic) {}
    explicit RigidbodyProxy(const Rigidbody& body);

    bool Equals(const ComponentProxy& other) const override;
    std::size_t GetHashCode() const override;
    std::string ToString() const override;
};

struct BoxColliderProxy : MirroringProxy {
    bool isTrigger = false;
    Vec3 center, size;
};

struct CapsuleColliderProxy : MirroringProxy {
    bool isTrigger = false;
    Vec3 center;
    float radius = 0, height = 0;
    int direction = 0;
};

struct SphereColliderProxy : MirroringProxy {
    bool isTrigger = false;
    Vec3 center;
    float radius = 0;
};

struct MeshColliderProxy : MirroringProxy {
    bool convex = false, isTrigger = false;
};

struct MeshFilterProxy : MirroringProxy {
    AssetPtr<Mesh> mesh;
};

struct MeshRendererProxy : MirroringProxy {
    bool receiveShadows = false, useLightProbes = false;
};

struct CharacterControllerProxy : MirroringProxy {
    float slopeLimit = 0;
    Vec3 center;
    float radius = 0, height = 0, stepOffset = 0;
};

/// Only older records hold one: a live agent is named "AI.NavMeshAgent", for which a capture finds no class.
struct NavMeshAgentProxy : MirroringProxy {
    float radius = 0, height = 0, baseOffset = 0, speed = 0, angularSpeed = 0, acceleration = 0, stoppingDistance = 0;
    bool autoBraking = false;
    ObstacleAvoidance obstacleAvoidanceType{};
    int avoidancePriority = 0;
    bool autoTraverseOffMeshLink = false, autoRepath = false;
    int areaMask = 0;
};

struct AudioSourceProxy : MirroringProxy {
    bool mute = false, bypassEffects = false, bypassListenerEffects = false, bypassReverbZones = false;
    bool playOnAwake = false, loop = false;
    int priority = 0;
    float volume = 0, pitch = 0, spatialBlend = 0, reverbZoneMix = 0, dopplerLevel = 0;
    AudioRolloffMode rolloffMode{};
    float minDistance = 0, maxDistance = 0, spread = 0;
};

struct AnimatorProxy : MirroringProxy {
    Vec3 bodyPosition;
};

namespace TransformExtension {

/// Takes the record as the local pose, and then moves under `parent` without moving in the world.
void Set(Transform& transform, const TransformProxy& proxy, Handle<Transform> parent);
/// By their local poses.
bool Matches(const Transform& subject, const Handle<Transform>& target);

}  // namespace TransformExtension

namespace RigidbodyExtension {

void Set(Rigidbody& body, const RigidbodyProxy& proxy);
bool Matches(const Rigidbody& subject, const Handle<Rigidbody>& target);

}  // namespace RigidbodyExtension

}  // namespace quarry
