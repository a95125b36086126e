#pragma once

#include <cstddef>
#include <cstdint>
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
class Batch {
public:
    /// Enough for an explosion of a few voxels' radius without growing.
    static constexpr std::size_t kDefaultRoom = 10000;

    /// Its voxel size sizes the particles.
    Handle<Volume> VoxelObject;
    /// In the order of collection.
    std::vector<BatchVoxel> Voxels;
    /// Nothing reads or writes it.
    std::int32_t v = 0;

    Batch() = default;
    /// With room for `room` voxels.
    explicit Batch(Handle<Volume> volume, std::size_t room = kDefaultRoom) : VoxelObject(std::move(volume)) {
        Voxels.reserve(room);
    }

    void Add(Voxel voxel, int arrayX, int arrayY, int arrayZ, Vec3 worldPosition) {
        Add(voxel, {arrayX, arrayY, arrayZ}, worldPosition);
    }
    void Add(Voxel voxel, KubrixPoint arrayPosition, Vec3 worldPosition) {
        Voxels.push_back({voxel, arrayPosition, worldPosition});
    }
    /// Keeps the room for the next use.
    void Clear() { Voxels.clear(); }
    /// Gives the room back as well.
    void Dispose() { Voxels = {}; }
};

}  // namespace Kubrix
