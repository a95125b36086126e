#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"

struct btDbvtNode;

namespace quarry {

struct Body;
struct Pair;

/// The simulation's side of a collider.
struct Solid {
    /// What has happened to the collider since the world last caught up with it.
    enum Change { kMoved = 1, kReshaped = 2, kRegrouped = 4 };

    explicit Solid(Collider& owner) : collider(owner) {}
    static Solid& Of(const Collider& collider) { return *collider.solid_; }

    Placed Where() const { return {shape->Bullet(), pose}; }
    bool IsDynamic() const;
    /// Whether a script on its object, or on its body's, could take a contact call.
    bool HasAudience();

    Collider& collider;

    bool enabled = false;
    int changes = 0;

    Body* body = nullptr;
    int layer = 0;
    bool trigger = false;
    bool character = false;

    /// With none the collider is empty or broken, and takes no part.
    std::unique_ptr<Shape> shape;
    /// The scale that the shape was made for.
    Vec3 scale;
    /// From the body's pose, or from the world's origin.
    btTransform offset = btTransform::getIdentity();
    btTransform pose = btTransform::getIdentity();
    btDbvtNode* leaf = nullptr;

    std::vector<Pair*> pairs;
    /// Whether it is on the lists of those to be paired anew, and to be tested against triggers.
    bool awaitsPairing = false;
    bool awaitsTriggers = false;

private:
    bool hasAudience_ = false;
    std::uint64_t audienceSerial_ = 0;
};

}  // namespace quarry
