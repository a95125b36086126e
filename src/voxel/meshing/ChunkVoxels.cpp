/*
 * Copies a chunk and its border out of the frame row by row, with empty voxels for whatever lies
 * outside.
 */
#include "voxel/meshing/ChunkVoxels.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace Kubrix {
namespace {

static_assert(std::is_trivially_copyable_v<Voxel> && std::is_aggregate_v<Voxel>);

/// Copies `count` voxels of the frame's row from `first` on to `to`, with empty ones for those outside the frame.
void CopyRow(Voxel* to, const VoxelGrid& frame, KubrixPoint first, int count) {
    // With a frame 16 wide and a first x of -1, a row of 18 gets one empty voxel, 16 copied ones
    // and one empty. A row outside on y or z is all empty.
    const bool rowInFrame = frame.Contains({0, first.Y, first.Z});
    const int begin = rowInFrame ? std::clamp(-first.X, 0, count) : count;
    const int end = rowInFrame ? std::clamp(frame.Size().X - first.X, begin, count) : count;
    static constexpr Voxel kEmpty;
    std::fill_n(to, begin, kEmpty);
    if (begin < end) {
        std::memcpy(to + begin, &frame[first + KubrixPoint::Along(0, begin)], (end - begin) * sizeof(Voxel));
    }
    std::fill_n(to + end, count - end, kEmpty);
}

}  // namespace

ChunkVoxels::ChunkVoxels(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size)
    : offset_(offset), padded_(size + kOneVoxel + kOneVoxel) {
    voxels_.reset(static_cast<Voxel*>(std::malloc(VoxelGrid::CountFor(padded_) * sizeof(Voxel))));
    if (!voxels_) throw std::bad_alloc();
    Voxel* row = voxels_.get();
    // x runs fastest, then y, then z, which is the order that `Stride` relies on.
    for (int z = -1; z <= size.Z; ++z) {
        for (int y = -1; y <= size.Y; ++y, row += padded_.X) {
            CopyRow(row, frame, offset + KubrixPoint{-1, y, z}, padded_.X);
        }
    }
}

}  // namespace Kubrix
