#pragma once

#include "voxel/VoxelGrid.h"

namespace Kubrix {

/// A copy of all that meshing one chunk looks at: its voxels, and a border of one voxel on every side that is empty
/// outside the frame. A worker can therefore mesh it while the frame is being edited, and needs no bounds tests.
class ChunkVoxels {
public:
    ChunkVoxels(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size);

    /// Where the chunk's first voxel lies in the frame.
    KubrixPoint Offset() const { return offset_; }
    KubrixPoint Size() const { return padded_.Size() - kOneVoxel - kOneVoxel; }

    /// Counted from the chunk's first voxel: each coordinate runs from -1 to the size.
    const Voxel& operator[](KubrixPoint p) const { return padded_[p + kOneVoxel]; }
    /// How far in memory a neighbour lies.
    int Stride(KubrixPoint step) const { return padded_.IndexOf(step); }

private:
    KubrixPoint offset_;
    VoxelGrid padded_;
};

}  // namespace Kubrix
