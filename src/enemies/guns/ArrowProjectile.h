#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Rigidbody;

/// An enemy's arrow. It hurts only the player, and sticks for a moment in anything else.
class ArrowProjectile : public Behaviour {
public:
    /// Impulse for each unit of distance, so that every flight takes the same time.
    float ShotForce = 1;
    float LifeSpan = 5;
    float StickTime = 0.75f;
    Handle<Rigidbody> Body;

    int Damage = 1;
    bool Hit = false;

    /// Fires a copy of a template, and returns whether that is an arrow.
    static bool Loose(const Handle<Object>& arrow, const Transform& shooter, float damage, Vec3 aimPoint);
    void Fire(const Transform& shooter, int damage, Vec3 aimPoint);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnStart() override { Destroy(object(), LifeSpan); }
    void OnFrame() override;
};

}  // namespace quarry
