/*
 * On request, goes through the volumes in the scene, keeps those that the target setting admits
 * and whose hitbox or voxels the blast reaches, and turns what each explosion returns into flying
 * debris.
 */
#include "voxel/Exploder.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {

REFLECT_ENUM(Exploder::ExplodeTargets, All, AllButSelf, SelfOnly);
REFLECT(Exploder, WITHIN(ExplosionRadius, 0, 32),
        CONFIGURED(ParticleVelocity, ExplodeTarget, ValueFilterOperation, ValueFilter), OVERLOAD(Explode));

void Exploder::Explode(Vec3 additionalVelocity) {
    const Vec3 center = transform().Position();
    const auto scatter = [&](Vec3 start) {
        const Vec3 away = start + Random().InsideUnitSphere() - center;
        // `away` is not normalised, so debris from farther out flies faster: with
        // `ParticleVelocity` 2, an `away` of length 3 gives speeds from 3 to 9 before the
        // additional velocity.
        return away * Random().Real(ParticleVelocity - 1, ParticleVelocity + 1) + additionalVelocity;
    };
    for (const Handle<Volume>& volume : FindAll<Volume>()) {
        if (!Targets(*volume) || !Reaches(*volume)) continue;
        SpawnDebris(volume->Explode(center, ExplosionRadius, ValueFilter, ValueFilterOperation), scatter);
    }
}

bool Exploder::Targets(const Volume& volume) const {
    if (ExplodeTarget == ExplodeTargets::All) return true;
    const bool self = &volume.transform().Root() == &transform().Root();
    // One comparison serves both remaining settings: `SelfOnly` wants `self` true, `AllButSelf`
    // wants it false.
    return self == (ExplodeTarget == ExplodeTargets::SelfOnly);
}

bool Exploder::Reaches(const Volume& volume) const {
    if (volume.NumFrames() == 0) return false;
    const Vec3 center = transform().Position();
    return Distance(volume.Hitbox->WorldBounds().ClosestPoint(center), center) <= ExplosionRadius ||
           volume.GetVoxelAtWorldPosition(center);
}

}  // namespace Kubrix
