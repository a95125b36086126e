#pragma once

#include "engine/scene/Event.h"
#include "voxel/Volume.h"

namespace Kubrix {

/// Tells the volume, its solid voxel, and the point in the world that lies in it.
using OnVoxelCollision = Event<Volume&, Voxel, Vec3>;

/// Probes a few points around its object for the solid voxels of tagged volumes, without any collider.
class CollisionDetector : public Behaviour {
public:
    struct Hit {
        Handle<Volume> volume;
        Voxel voxel;
    };

    /// Offsets along the world's axes: they neither turn nor scale with the object.
    std::vector<Vec3> DetectionPoints{kZero};
    /// Raised in every physics step, once for each volume that a point is in, with the first such point. While
    /// nothing listens, no volume is probed.
    OnVoxelCollision Collided;

    void ClearEvents() { Collided.Clear(); }

    /// The first solid voxel at a point, among the volumes tagged "KubrixObject".
    static std::optional<Hit> DetectCollision(Vec3 worldPosition);

private:
    void OnPhysicsStep() override;
    void Probe(Volume& volume);
};

}  // namespace Kubrix
