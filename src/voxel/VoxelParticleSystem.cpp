/*
 * Emits particles for removed voxels and, each frame, bounces them off tagged volumes. A batch is
 * thinned by taking voxels at a fixed step. For collisions the particles are sorted by x anew,
 * each volume picks the ones near its bounds, and `Bounce` tests those once for each chosen
 * direction. Only velocities change during that pass, so the order by x holds until it ends.
 */
#include "voxel/VoxelParticleSystem.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "voxel/Instance.h"

namespace Kubrix {
namespace {

/// Nearly every particle is far from nearly every volume. In order of x, each volume tests only its own slice.
class ParticlesByX {
public:
    explicit ParticlesByX(ParticleSystem& system) {
        for (Particle& particle : system.Particles()) {
            // A NaN would break the ordering that the sort and the binary search rely on.
            if (IsFinite(particle.position)) particles_.push_back(&particle);
            largest_ = std::max(largest_, system.CurrentSize(particle));
        }
        std::ranges::sort(particles_, {}, XOf);
    }

    /// Visits at least those that lie within their own size of the box.
    void ForEachNear(const Bounds& box, FunctionRef<void(Particle&)> visit) const {
        // Widened by the largest size: a box from 10 to 12 with a largest size of 0.5 takes x from
        // 9.5 to 12.5.
        const Bounds reach{box.min - largest_, box.max + largest_};
        auto next = std::ranges::lower_bound(particles_, reach.min.x, {}, XOf);
        for (; next != particles_.end() && XOf(*next) <= reach.max.x; ++next) {
            if (reach.Contains((*next)->position)) visit(**next);
        }
    }

private:
    static float XOf(const Particle* particle) { return particle->position.x; }

    std::vector<Particle*> particles_;
    float largest_ = 0;
};

}  // namespace

REFLECT(VoxelParticleSystem, CONFIGURED(ParticleLifetime), WITHIN(MaxBatchParticles, -1, 4800),
        CONFIGURED(CollisionTag, CollideNegativeX, CollidePositiveX, CollideNegativeY, CollidePositiveY,
                   CollideNegativeZ, CollidePositiveZ, BounceMultiplier),
        STATE(System));

void VoxelParticleSystem::OnStart() {
    System = Get<ParticleSystem>();
    BecomeInstance(*this);
}

void VoxelParticleSystem::SpawnSingle(Vec3 worldPosition, Voxel voxel, float voxelSize, Vec3 velocity) {
    System->Emit(Particle{worldPosition, velocity, voxelSize, ToColor(voxel.Color), ParticleLifetime});
}

void VoxelParticleSystem::SpawnBatch(const Batch& batch, VelocityFunction velocityFunction) {
    constexpr std::size_t kDefaultMost = 100;
    const std::size_t most = MaxBatchParticles < 0 ? kDefaultMost : MaxBatchParticles;
    // Rounds down, so 250 voxels at a limit of 100 give a step of 2 and 125 particles, and 199
    // give a step of 1 and all 199. A limit of 0 must not reach the division.
    const std::size_t step = most == 0 ? 1 : std::max<std::size_t>(batch.Voxels.size() / most, 1);
    for (std::size_t i = 0; i < batch.Voxels.size(); i += step) {
        const BatchVoxel& entry = batch.Voxels[i];
        SpawnSingle(entry.WorldPosition, entry.Voxel, batch.VoxelObject->VoxelSize,
                    velocityFunction(entry.WorldPosition));
    }
}

void VoxelParticleSystem::OnFrame() {
    // The loop below derives axis and sign from this order: side 3 is axis 1, y, and an odd side
    // is positive.
    const std::array collides{CollideNegativeX, CollidePositiveX, CollideNegativeY,
                              CollidePositiveY, CollideNegativeZ, CollidePositiveZ};
    if (System->ParticleCount() == 0 || std::ranges::count(collides, true) == 0) return;

    const ParticlesByX particles(*System);
    for (const Handle<Volume>& volume : Volume::Tagged(CollisionTag)) {
        particles.ForEachNear(volume->GetCurrentFrame().LookupBounds(), [&](Particle& particle) {
            for (int side = 0; side < std::ssize(collides); ++side) {
                if (collides[side]) Bounce(particle, *volume, side / 2, side % 2 == 0 ? -1 : 1);
            }
        });
    }
}

void VoxelParticleSystem::Bounce(Particle& particle, const Volume& volume, int axis, float direction) const {
    // A particle that has bounced already moves away from this side; without the test it would be
    // turned back while its probe is still inside the voxel.
    if (particle.velocity[axis] * direction <= 0) return;
    Vec3 probe = particle.position;
    probe[axis] += direction * System->CurrentSize(particle);
    if (volume.IsSolidAt(probe)) particle.velocity[axis] *= -BounceMultiplier;
}

void SpawnDebris(const Batch& batch, VelocityFunction velocityFunction) {
    if (VoxelParticleSystem::Instance) VoxelParticleSystem::Instance->SpawnBatch(batch, velocityFunction);
}

}  // namespace Kubrix
