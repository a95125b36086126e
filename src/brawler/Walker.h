#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Animator;

/// A dummy that its clips walk about until a limb strikes it or its time is up; it goes once it has fallen.
class Walker : public Behaviour {
public:
    /// Seconds left.
    float lifeTime = 5;
    /// Made at each point of a hit.
    Handle<Object> impactVFX;
    bool shouldDie = false;

    void OnCollisionEnter(const Collision& collision) override { Examine(collision); }
    void OnCollisionStay(const Collision& collision) override { Examine(collision); }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Examine(const Collision& collision);
    void Die();
    void FollowDeath();

    Handle<Animator> animController_;
};

}  // namespace quarry
