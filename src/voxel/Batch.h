#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "voxel/KubrixPoint.h"
#include "voxel/Voxel.h"

namespace Kubrix {

class Volume;

struct BatchVoxel {
    /// As it was, with the volume's tint multiplied into its colour.
    Kubrix::Voxel Voxel;
    KubrixPoint ArrayPosition;
    Vec3 WorldPosition;
};

/// Voxels that have left a volume, on their way to becoming particles.
struct Batch {
    Handle<Volume> VoxelObject;
    std::vector<BatchVoxel> Voxels;

    void Add(Voxel voxel, KubrixPoint arrayPosition, Vec3 worldPosition) {
        Voxels.push_back({voxel, arrayPosition, worldPosition});
    }
    void Clear() { Voxels.clear(); }
};

}  // namespace Kubrix
