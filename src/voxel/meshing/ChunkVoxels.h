#pragma once

#include <cstdlib>
#include <memory>

#include "voxel/VoxelGrid.h"

namespace Kubrix {

/// A copy of all that meshing one chunk looks at: its voxels, and a border of one voxel on every side that is empty
/// outside the frame. A worker can therefore mesh it while the frame is being edited, and needs no bounds tests.
class ChunkVoxels {
public:
    ChunkVoxels(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size);

    /// Where the chunk's first voxel lies in the frame.
    KubrixPoint Offset() const { return offset_; }
    KubrixPoint Size() const { return padded_ - kOneVoxel - kOneVoxel; }

    /// Counted from the chunk's first voxel: each coordinate runs from -1 to the size.
    const Voxel& operator[](KubrixPoint p) const { return voxels_[Stride(p + kOneVoxel)]; }
    /// How far in memory a neighbour lies.
    int Stride(KubrixPoint step) const { return step.X + padded_.X * (step.Y + padded_.Y * step.Z); }

private:
    struct Free {
        void operator()(Voxel* voxels) const { std::free(voxels); }
    };

    KubrixPoint offset_, padded_;
    /// Not a vector, which would set every voxel before the copy sets it again: that took as long as the copy. Voxels
    /// are trivially copyable, so copying bytes into plain memory makes them.
    std::unique_ptr<Voxel[], Free> voxels_;
};

}  // namespace Kubrix
