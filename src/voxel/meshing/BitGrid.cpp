/*
 * Packs the active flags of a chunk and its border into words, a run at a time.
 */
#include "voxel/meshing/BitGrid.h"

namespace Kubrix {
namespace {

BitGrid::Word ActiveBits(const Voxel* voxels, int count) {
    BitGrid::Word run = 0;
#pragma GCC unroll 8
    // Goes backwards so that the first voxel lands in bit 0.
    for (int i = count - 1; i >= 0; --i) run = run * 2 + voxels[i].Active();
    return run;
}

}  // namespace

Occupancy::Occupancy(const ChunkVoxels& voxels, KubrixPoint first) : bits_(voxels.Size() + kOneVoxel + kOneVoxel) {
    const KubrixPoint last = voxels.Size();
    for (int z = first.Z; z <= last.Z; ++z) {
        for (int y = first.Y; y <= last.Y; ++y) {
            for (int x = first.X; x <= last.X;) {
                // Ends each run at a word's edge, as `Set` demands; x = -1 is bit 0, so a full
                // first run ends at 62.
                const int count = std::min<int>(last.X - x + 1, BitGrid::kWordBits - (x + 1) % BitGrid::kWordBits);
                bits_.Set(KubrixPoint{x, y, z} + kOneVoxel, ActiveBits(&voxels[{x, y, z}], count));
                x += count;
            }
        }
    }
}

}  // namespace Kubrix
