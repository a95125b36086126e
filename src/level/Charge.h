#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// What barrels and mines share: each goes off once, and is gone when the sound of its explosion has ended.
class Charge : public Behaviour {
public:
    float explosionDamage = 200;
    /// Seconds from being set off to the blast.
    float damageDelay = 0.2f;
    /// The push for each unit of mass.
    float blastForce = 15;
    /// What the blast searches, and what can stand in its way.
    LayerMask blastMask;
    /// Raised with the sound, for content to show the explosion.
    Event<> onExplosion;

    bool detonated = false;

protected:
    void SoundExplosion();
    void RemoveWhenSilent();
    /// Throws `target` into the air, if it has a body.
    void Push(const Object& target, float radius) const;

private:
    bool audioPlayed_ = false;
};

}  // namespace quarry
