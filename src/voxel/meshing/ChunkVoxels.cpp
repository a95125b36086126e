#include "voxel/meshing/ChunkVoxels.h"

namespace Kubrix {

ChunkVoxels::ChunkVoxels(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size)
    : offset_(offset), padded_(size + kOneVoxel + kOneVoxel) {
    const KubrixPoint first = Max(offset - kOneVoxel, {});
    const KubrixPoint last = Min(offset + size, frame.Size() - kOneVoxel);
    for (int z = first.Z; z <= last.Z; ++z) {
        for (int y = first.Y; y <= last.Y; ++y) {
            const KubrixPoint row{first.X, y, z};
            std::copy_n(&frame[row], last.X - first.X + 1, &padded_[row - offset + kOneVoxel]);
        }
    }
}

}  // namespace Kubrix
