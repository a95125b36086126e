#pragma once

#include "engine/content/Asset.h"
#include "level/Charge.h"

namespace quarry {

class AudioClip;

/// A mine is two objects with one of these each: the body, which explodes, and below it a trigger sphere, which
/// notices who comes near. The blast reaches half as far again as the trigger, at full strength, but not round corners.
class MineExplosion : public Charge {
public:
    /// True on the trigger.
    bool isRadiusCollider = false;
    AssetPtr<AudioClip> explosionFX;
    AssetPtr<AudioClip> beepFx;
    /// The ground that it settles on.
    LayerMask initPosMask;

    /// Any hit sets the body off.
    void ApplyDamage(float damage);
    void AlignToGround();

    void OnTriggerEnter(Collider& other) override;

private:
    enum class Cause { Footstep, Hit };

    void OnStart() override;
    void OnPhysicsStep() override { RemoveWhenSilent(); }

    void SetOff(Cause cause);
    Routine Detonate(Cause cause);
    void Burst();
    void Blast(Object& target);

    float radius_ = 0;
};

}  // namespace quarry
