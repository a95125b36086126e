#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// Blows a hole into every volume near its object, and scatters the voxels as particles.
class Exploder : public Component {
public:
    /// "Self" is any volume under the same root object.
    enum class ExplodeTargets { All, AllButSelf, SelfOnly };

    float ExplosionRadius = 2;
    /// A particle's speed is its distance from the centre times this, give or take 1.
    float ParticleVelocity = 2;
    ExplodeTargets ExplodeTarget = ExplodeTargets::All;
    ExplodeValueFilterOperation ValueFilterOperation = ExplodeValueFilterOperation::GreaterThanOrEqualTo;
    int ValueFilter = 0;

    void Explode(Vec3 additionalVelocity = kZero);

private:
    bool Targets(const Volume& volume) const;
    bool Reaches(const Volume& volume) const;
};

}  // namespace Kubrix
