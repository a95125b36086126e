/*
 * Fills cubes of voxels from a test on the position, as fixed input for the meshers. The mesher
 * tests hold digests of both shapes, so any change here changes those figures.
 */
#pragma once

#include <cmath>

#include "voxel/VoxelGrid.h"

namespace Kubrix {

/// A cube of voxels in bands of red, green and blue.
template <class IsSolid>
VoxelGrid Banded(int size, int bandHeight, IsSolid isSolid) {
    constexpr Color32 kBands[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    VoxelGrid grid({size, size, size});
    ForEachPoint(grid.Size(), [&](KubrixPoint p) {
        // With bands of 4, y = 13 gives 13 / 4 % 3 = 0, red again.
        if (isSolid(p)) grid[p] = {VoxelState::Active, 0, kBands[p.Y / bandHeight % 3]};
    });
    return grid;
}

inline VoxelGrid Hills() {
    return Banded(62, 6, [](KubrixPoint p) { return p.Y < 24 + 8 * std::sin(0.2 * p.X) + 8 * std::cos(0.17 * p.Z); });
}

inline VoxelGrid Ball() {
    return Banded(32, 4, [](KubrixPoint p) { return SqrLength(p.ToVector3() - 16.f) <= 200; });
}

}  // namespace Kubrix
