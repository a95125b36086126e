#pragma once

#include "level/Charge.h"

namespace quarry {

class Stats;

/// A barrel, or the charge that an enemy carries. Its blast weakens with distance, and sets off its neighbours.
class ExplosiveObject : public Charge {
public:
    /// Without health, only `Explode` sets it off.
    Handle<Stats> stats;
    float radius = 7;

    /// Only the level records read these two.
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;

    void Damage(float damage);
    void Explode();

private:
    void OnStart() override;
    void OnFrame() override { RemoveWhenSilent(); }

    void Dead();
    Routine Detonate();
    void HideBody();
    void Blast(const Object& target);
};

}  // namespace quarry
