#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Flies an arrow, a bolt or a tracer from the player's eye to where the shot has already landed. It drives itself,
/// so that putting the weapon away leaves nothing hanging in the air. Its first child is its looks.
class VisibleProjectile : public Behaviour {
public:
    Vec3 target;
    /// Its travel in one frame.
    Vec3 step;
    /// The looks set off this far from the eye, and close in on the true path as they go.
    Vec3 muzzleOffset;
    /// Left at the target for `impactDuration` seconds.
    Handle<Object> impactObj;
    float impactDuration = 0;

private:
    void OnCreate() override;

    Routine Fly();
    void ShowImpact() const;
};

}  // namespace quarry
