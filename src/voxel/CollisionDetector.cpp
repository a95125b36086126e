/*
 * Finds solid voxels by asking tagged volumes for the voxel at a point, either on demand for a
 * single position or in each physics step for the detection points, volume by volume, with an
 * event for the hit.
 */
#include "voxel/CollisionDetector.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace Kubrix {

REFLECT(CollisionDetector, CONFIGURED(DetectionPoints), OPERATIONS(ClearEvents));

std::optional<CollisionDetector::Hit> CollisionDetector::DetectCollision(Vec3 worldPosition) {
    for (const Handle<Volume>& volume : Volume::Tagged("KubrixObject")) {
        if (volume->IsSolidAt(worldPosition)) return Hit{volume, *volume->GetVoxelAtWorldPosition(worldPosition)};
    }
    return std::nullopt;
}

void CollisionDetector::OnPhysicsStep() {
    if (DetectionPoints.empty() || Collided.Empty()) return;
    for (const Handle<Volume>& volume : Volume::Tagged()) {
        // A listener may have removed a later volume, or switched it off.
        if (volume && volume->object().ActiveSelf() && &volume->object() != &object()) Probe(*volume);
    }
}

void CollisionDetector::Probe(Volume& volume) {
    for (Vec3 offset : DetectionPoints) {
        const Vec3 probe = transform().Position() + offset;
        const std::optional<Voxel> voxel = volume.GetVoxelAtWorldPosition(probe);
        // Returning here ends the probe at the first point that hits, so the order of
        // `DetectionPoints` decides which one is reported.
        if (voxel && voxel->Active()) return Collided.Raise(volume, *voxel, probe);
    }
}

}  // namespace Kubrix
