#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "voxel/Volume.h"

namespace quarry {
class ParticleSystem;
struct Particle;
}  // namespace quarry

namespace Kubrix {

/// Gives a particle its velocity, from where in the world it starts.
using VelocityFunction = FunctionRef<Vec3(Vec3)>;

/// Turns removed voxels into particles of the `ParticleSystem` on its object. The first to start in a scene serves
/// all of it; any other destroys its object.
class VoxelParticleSystem : public Behaviour {
public:
    static inline Handle<VoxelParticleSystem> Instance;

    /// Seconds.
    float ParticleLifetime = 2;
    /// A larger batch is thinned to between this many particles and twice as many. 0 thins nothing; below 0 is 100.
    int MaxBatchParticles = 100;

    /// Particles that fly in one of the chosen directions bounce off the solid voxels of the volumes with this tag.
    std::string CollisionTag{kVolumeTag};
    bool CollideNegativeX = false, CollidePositiveX = false;
    bool CollideNegativeY = false, CollidePositiveY = false;
    bool CollideNegativeZ = false, CollidePositiveZ = false;
    float BounceMultiplier = 0.5f;

    Handle<ParticleSystem> System;

    void SpawnSingle(Vec3 worldPosition, Voxel voxel, float voxelSize, Vec3 velocity);
    void SpawnBatch(const Batch& batch, VelocityFunction velocityFunction);

private:
    void OnStart() override;
    void OnFrame() override;
    void Bounce(Particle& particle, const Volume& volume, int axis, float direction) const;
};

/// Hands a batch to the scene's `VoxelParticleSystem`, if it has one.
void SpawnDebris(const Batch& batch, VelocityFunction velocityFunction);

}  // namespace Kubrix
