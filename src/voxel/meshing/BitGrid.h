#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "voxel/meshing/ChunkVoxels.h"

namespace Kubrix {

/// One bit for each position of a grid, in rows along x, so that 64 neighbours are compared in one operation.
class BitGrid {
public:
    using Word = std::uint64_t;
    static constexpr unsigned kWordBits = 64;

    /// Every row ends in a spare word, so that a `Run` may reach past its end.
    explicit BitGrid(KubrixPoint size)
        : rows_(size.Y), rowWords_(size.X / kWordBits + 2), words_(std::size_t(rowWords_) * size.Y * size.Z) {}

    /// Sets the bits of `run` from `p` on; they must not cross a multiple of 64.
    void Set(KubrixPoint p, Word run = 1) { words_[WordOf(p)] |= run << p.X % kWordBits; }

    bool Test(KubrixPoint p) const { return words_[WordOf(p)] >> p.X % kWordBits & 1; }

    /// The bit at `p` and the 63 after it.
    Word Run(KubrixPoint p) const {
        const Word* word = &words_[WordOf(p)];
        const unsigned shift = p.X % kWordBits;
        return word[0] >> shift | word[1] << 1 << (kWordBits - 1 - shift);
    }

private:
    std::size_t WordOf(KubrixPoint p) const { return std::size_t(p.Z * rows_ + p.Y) * rowWords_ + p.X / kWordBits; }

    int rows_;
    unsigned rowWords_;
    std::vector<Word> words_;
};

/// Visits, row by row, the positions of layer `z` of a grid whose bits are set; `runAt(p)` gives the 64 bits from p on.
template <class RunAt, class Visit>
void ForEachBitInLayer(KubrixPoint size, int z, RunAt runAt, Visit visit) {
    for (int y = 0; y < size.Y; ++y) {
        for (int start = 0; start < size.X; start += BitGrid::kWordBits) {
            for (BitGrid::Word run = runAt(KubrixPoint{start, y, z}); run != 0; run &= run - 1) {
                const int x = start + std::countr_zero(run);
                if (x >= size.X) break;
                visit(KubrixPoint{x, y, z});
            }
        }
    }
}

/// Which voxels of a chunk and of its border are active.
class Occupancy {
public:
    /// Voxels below `first` on any axis count as empty.
    explicit Occupancy(const ChunkVoxels& voxels, KubrixPoint first = {-1, -1, -1});

    bool Active(KubrixPoint p) const { return bits_.Test(p + kOneVoxel); }
    BitGrid::Word Run(KubrixPoint p) const { return bits_.Run(p + kOneVoxel); }

private:
    BitGrid bits_;
};

}  // namespace Kubrix
