#include "voxel/meshing/ChunkVoxels.h"

namespace Kubrix {
namespace {

/// Appends `count` voxels of the frame's row from `first` on; those outside the frame stay empty.
void AppendRow(std::vector<Voxel>& to, const VoxelGrid& frame, KubrixPoint first, int count) {
    to.resize(to.size() + count);
    if (!frame.Contains({0, first.Y, first.Z})) return;
    const int begin = std::max(-first.X, 0), end = std::min(frame.Size().X - first.X, count);
    if (begin < end) std::copy_n(&frame[first + KubrixPoint::Along(0, begin)], end - begin, &to.end()[-count + begin]);
}

/// Row by row, so that a row is still in the cache when the copy overwrites it. Emptying the whole grid first and
/// then copying into it took half as long again.
VoxelGrid PaddedCopy(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size) {
    const KubrixPoint padded = size + kOneVoxel + kOneVoxel;
    std::vector<Voxel> voxels;
    voxels.reserve(VoxelGrid::CountFor(padded));
    for (int z = -1; z <= size.Z; ++z) {
        for (int y = -1; y <= size.Y; ++y) AppendRow(voxels, frame, offset + KubrixPoint{-1, y, z}, padded.X);
    }
    return VoxelGrid::FromVoxels(padded, std::move(voxels));
}

}  // namespace

ChunkVoxels::ChunkVoxels(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size)
    : offset_(offset), padded_(PaddedCopy(frame, offset, size)) {}

}  // namespace Kubrix
