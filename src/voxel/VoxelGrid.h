#pragma once

#include <vector>

#include "voxel/KubrixPoint.h"
#include "voxel/Voxel.h"

namespace Kubrix {

/// A block of voxels in one flat array, x varying fastest.
class VoxelGrid {
public:
    VoxelGrid() = default;
    /// Throws for a size that `CountFor` refuses.
    explicit VoxelGrid(KubrixPoint size, Voxel fill = {}) : size_(size), voxels_(CountFor(size), fill) {}

    /// How many voxels a grid of that size holds. Throws for a size that is negative or absurdly large.
    static std::size_t CountFor(KubrixPoint size);

    KubrixPoint Size() const { return size_; }
    bool Empty() const { return voxels_.empty(); }
    bool Contains(KubrixPoint p) const {
        return p.X >= 0 && p.Y >= 0 && p.Z >= 0 && p.X < size_.X && p.Y < size_.Y && p.Z < size_.Z;
    }
    /// Also the distance in the array that a step of `p` covers.
    int IndexOf(KubrixPoint p) const { return p.X + size_.X * (p.Y + size_.Y * p.Z); }

    /// Unchecked.
    Voxel& operator[](KubrixPoint p) { return voxels_[IndexOf(p)]; }
    const Voxel& operator[](KubrixPoint p) const { return voxels_[IndexOf(p)]; }

    std::span<Voxel> All() { return voxels_; }
    std::span<const Voxel> All() const { return voxels_; }

    bool operator==(const VoxelGrid&) const = default;

private:
    KubrixPoint size_;
    std::vector<Voxel> voxels_;
};

namespace Helper {

/// Copies `box` so that its lowest corner lands on `target`, skipping what lies outside either grid. The two grids
/// may be the same one: voxels are copied one by one in the order of `ForEachPoint`.
void CopyVoxelsInBox(const VoxelGrid& from, VoxelGrid& to, KubrixBox box, KubrixPoint target, bool activeOnly);
void CopyVoxelsInBox(const VoxelGrid& from, VoxelGrid& to, bool activeOnly);

/// A quarter turn, which swaps the sizes of the other two axes.
void RotateVoxelArrayX(VoxelGrid& grid);
void RotateVoxelArrayY(VoxelGrid& grid);
void RotateVoxelArrayZ(VoxelGrid& grid);

/// Moves the contents along an axis; what leaves one end comes back in at the other.
void Scroll(VoxelGrid& grid, int axis, int amount);

}  // namespace Helper
}  // namespace Kubrix
