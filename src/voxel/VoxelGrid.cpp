/*
 * Limits how large a grid may be, and copies, turns and scrolls its voxels. Turning and scrolling
 * differ only in the function that maps an old position to a new one; a shared helper fills a
 * fresh grid through it and then replaces the old one.
 */
#include "voxel/VoxelGrid.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Kubrix {
namespace {

/// About 100 MB, and far from where an index would overflow.
constexpr double kMostVoxels = 1 << 24;
/// A long, thin grid has few voxels but would be cut into a great many chunks.
constexpr int kLongestSide = 4096;

// `destination` must give each voxel a place of its own within `newSize`, since the grid's
// indexing is unchecked. Working in place would overwrite voxels that are still to be read.
template <class Destination>
void Rearrange(VoxelGrid& grid, KubrixPoint newSize, Destination destination) {
    VoxelGrid result(newSize);
    ForEachPoint(grid.Size(), [&](KubrixPoint p) { result[destination(p)] = grid[p]; });
    grid = std::move(result);
}

}  // namespace

std::size_t VoxelGrid::CountFor(KubrixPoint size) {
    const KubrixPoint atLeastOne = Max(size, kOneVoxel);
    const bool sidesFit = Min(size, {}) == KubrixPoint{} && std::max({size.X, size.Y, size.Z}) <= kLongestSide;
    // Multiplied as doubles, because 4096 x 4096 x 4096 would overflow an int; past this check the
    // product below fits. A side of 0 gives an empty grid.
    if (!sidesFit || double(atLeastOne.X) * atLeastOne.Y * atLeastOne.Z > kMostVoxels) {
        throw std::length_error(fmt::format("no grid can be {} x {} x {} voxels", size.X, size.Y, size.Z));
    }
    return size.X * size.Y * size.Z;
}

void Helper::CopyVoxelsInBox(const VoxelGrid& from, VoxelGrid& to, KubrixBox box, KubrixPoint target, bool activeOnly) {
    // Taken from the corner before clipping, so a box from -2 with target 0 still puts position 0
    // at 2.
    const KubrixPoint shift = target - box.BottomLeftFront;
    ForEachPoint(Max(box.BottomLeftFront, {}), Min(box.TopRightBack, from.Size() - kOneVoxel), [&](KubrixPoint p) {
        if ((!activeOnly || from[p].Active()) && to.Contains(p + shift)) to[p + shift] = from[p];
    });
}

void Helper::CopyVoxelsInBox(const VoxelGrid& from, VoxelGrid& to, bool activeOnly) {
    CopyVoxelsInBox(from, to, {{}, from.Size() - kOneVoxel}, {}, activeOnly);
}

void Helper::RotateVoxelArrayX(VoxelGrid& grid) {
    const KubrixPoint size = grid.Size();
    // With a depth of 4, the voxel at y 1, z 0 moves to y 3, z 1.
    Rearrange(grid, {size.X, size.Z, size.Y}, [&](KubrixPoint p) { return KubrixPoint{p.X, size.Z - 1 - p.Z, p.Y}; });
}

void Helper::RotateVoxelArrayY(VoxelGrid& grid) {
    const KubrixPoint size = grid.Size();
    Rearrange(grid, {size.Z, size.Y, size.X}, [&](KubrixPoint p) { return KubrixPoint{p.Z, p.Y, size.X - 1 - p.X}; });
}

void Helper::RotateVoxelArrayZ(VoxelGrid& grid) {
    const KubrixPoint size = grid.Size();
    Rearrange(grid, {size.Y, size.X, size.Z}, [&](KubrixPoint p) { return KubrixPoint{p.Y, size.X - 1 - p.X, p.Z}; });
}

void Helper::Scroll(VoxelGrid& grid, int axis, int amount) {
    const int length = grid.Size()[axis];
    Rearrange(grid, grid.Size(), [&](KubrixPoint p) {
        // The remainder can be negative, so the length is added before the last one: at length 8,
        // position 1 scrolled by -11 lands on 6.
        p[axis] = (p[axis] + amount % length + length) % length;
        return p;
    });
}

}  // namespace Kubrix
