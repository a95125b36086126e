/*
 * Builds the mesh of one chunk directly from the frame, voxel by voxel. Generate picks the mode:
 * the culled and greedy ways both ask FaceOf which faces show and hand them to AddQuad, while
 * marching samples a lattice twice as fine as the voxels. Positions are local to the chunk, and
 * the offset is added only to read the frame. The tests compare whole buffers, so the order in
 * which vertices and indexes are emitted is part of the result.
 */
#pragma once

#include <optional>

#include "voxel/meshing/MeshGenerator.h"
#include "voxel/meshing/TriangleTable.h"

namespace Kubrix {

/// The three meshers written the obvious way, straight on the frame: the tests' oracle and the benchmarks' baseline.
class PlainMesher {
public:
    PlainMesher(const VoxelGrid& frame, KubrixPoint offset, KubrixPoint size, MeshSettings settings)
        : frame_(frame), offset_(offset), size_(size), settings_(settings) {}

    // The returned reference points into this object: the next call overwrites it, and it ends
    // with the mesher.
    const MeshBuffers& Generate() {
        mesh_.Clear();
        switch (settings_.mode) {
            case MeshingMode::Greedy: Greedy(); break;
            case MeshingMode::Culled: InMemoryOrder(size_, &PlainMesher::CullVoxel); break;
            // Two cells to a voxel on each axis, hence the doubled size.
            case MeshingMode::Marching: InMemoryOrder(size_ + size_, &PlainMesher::MarchCell); break;
        }
        return mesh_;
    }

private:
    // Greedy merging compares whole faces, so two cells join only if colour, alpha and all four
    // corner shades agree.
    struct Face {
        Color32 color;
        std::array<bool, 4> shaded{};
        bool operator==(const Face&) const = default;
    };

    // Builds a step from parts along axis d and the two axes that follow it in a circle. For d = 1
    // these are y, z and x, so Step(1, 1, -1, 0) is {0, 1, -1}.
    static KubrixPoint Step(int d, int alongD, int alongU, int alongV) {
        return KubrixPoint::Along(d, alongD) + KubrixPoint::Along((d + 1) % 3, alongU) +
               KubrixPoint::Along((d + 2) % 3, alongV);
    }

    // Looks past the chunk into the rest of the frame, so no face is made between two solid
    // chunks. Outside the frame everything is empty, which closes the surface there.
    bool Solid(KubrixPoint p) const { return frame_.Contains(p + offset_) && frame_[p + offset_].Active(); }

    void InMemoryOrder(KubrixPoint size, void (PlainMesher::*visit)(KubrixPoint)) {
        // ForEachPoint runs X slowest; exchanging X and Z on the way in and out makes Z the
        // slowest.
        ForEachPoint({size.Z, size.Y, size.X}, [&](KubrixPoint p) { (this->*visit)({p.Z, p.Y, p.X}); });
    }

    std::optional<Face> FaceOf(KubrixPoint p, int d, int sign) const {
        if (!Solid(p)) return std::nullopt;
        Face face{frame_[p + offset_].Color};
        // Without shading all corners stay unshaded, which also lets more faces merge.
        for (int corner = 0; corner < 4 && settings_.selfShadeIntensity > 0; ++corner) {
            const int u = corner < 2 ? -1 : 1, v = corner % 2 == 0 ? -1 : 1;
            // A corner is dark when any of the three voxels that touch it in the layer before the
            // face is solid: the two beside it or the diagonal one.
            face.shaded[corner] =
                Solid(p + Step(d, sign, u, 0)) || Solid(p + Step(d, sign, u, v)) || Solid(p + Step(d, sign, 0, v));
        }
        return Solid(p + Step(d, sign, 0, 0)) ? std::nullopt : std::optional(face);
    }

    void AddQuad(KubrixPoint p, int d, int sign, int width, int height, const Face& face) {
        const int first = static_cast<int>(mesh_.vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const int u = corner / 2, v = corner % 2;
            // A face on the positive side lies one voxel further along d: the top of {2, 2, 2} is
            // at y = 3. The overlap then pushes each corner outwards within the plane of the quad.
            mesh_.vertices.push_back((p + Step(d, sign > 0, u * width, v * height)).ToVector3() * settings_.voxelSize +
                                     Step(d, 0, 2 * u - 1, 2 * v - 1).ToVector3() * settings_.overlapAmount);
            const float light = face.shaded[corner] ? 1 - settings_.selfShadeIntensity : 1;
            mesh_.colors.push_back(TruncateToColor32(ToColor(face.color) * Color{light, light, light, 1}));
            mesh_.uvs.emplace_back(v, u);
        }
        // Counts the shaded corners on the diagonals 0-3 and 1-2. The quad is cut so that a corner
        // that differs from the other three gets a triangle of its own: with only corner 0 shaded,
        // a = 1 and b = 0, and the cut runs from 1 to 2.
        const int a = face.shaded[0] + face.shaded[3], b = face.shaded[1] + face.shaded[2];
        const bool otherCut = b > a ? a + b > 2 : a + b == 1;
        const std::array back = otherCut ? std::array{2, 0, 1, 1, 3, 2} : std::array{3, 2, 0, 0, 1, 3};
        const std::array front = otherCut ? std::array{2, 3, 1, 1, 0, 2} : std::array{3, 1, 0, 0, 2, 3};
        // The two orders wind opposite ways, so that faces on both sides of a voxel look outwards.
        for (int corner : sign < 0 ? back : front) mesh_.indexes.push_back(first + corner);
    }

    void CullVoxel(KubrixPoint p) {
        for (auto [d, sign] : {std::pair{2, -1}, {2, 1}, {0, 1}, {0, -1}, {1, 1}, {1, -1}}) {
            if (const auto face = FaceOf(p, d, sign)) AddQuad(p, d, sign, 1, 1, *face);
        }
    }

    // All negative sides come before the positive ones, axis by axis and layer by layer.
    void Greedy() {
        for (int sign : {-1, 1}) {
            for (int d = 0; d < 3; ++d) {
                for (int layer = 0; layer < size_[d]; ++layer) MergeLayer(d, sign, layer);
            }
        }
    }

    void MergeLayer(int d, int sign, int layer) {
        const int columns = size_[(d + 1) % 3], cells = columns * size_[(d + 2) % 3];
        // A cell number counts along u first: with 5 columns, cell 7 is u = 2, v = 1.
        const auto voxelOf = [&](int cell) { return Step(d, layer, cell % columns, cell / columns); };
        std::vector<std::optional<Face>> mask(cells);
        for (int cell = 0; cell < cells; ++cell) mask[cell] = FaceOf(voxelOf(cell), d, sign);

        for (int cell = 0; cell < cells; ++cell) {
            // A copy, because the fill below empties the very cell it was read from.
            const std::optional<Face> face = mask[cell];
            if (!face) continue;
            int width = 1, height = 0;
            while (cell % columns + width < columns && mask[cell + width] == face) ++width;
            // The width is settled first, then whole rows are added while all their cells match.
            // The starting row matches by construction, so the height is at least 1.
            for (int row = cell; row < cells; row += columns, ++height) {
                if (std::count(&mask[row], &mask[row] + width, face) < width) break;
                // Cells already covered are emptied, so the outer loop does not start a second
                // quad on them.
                std::fill_n(&mask[row], width, std::nullopt);
            }
            AddQuad(voxelOf(cell), d, sign, width, height, *face);
        }
    }

    // Lattice points 2n and 2n + 1 both fall into voxel n. Unlike Solid, this counts voxels at
    // frame coordinate 0 on any axis as empty.
    bool Sample(KubrixPoint latticePoint) const {
        const KubrixPoint voxel = latticePoint / KubrixPoint{2, 2, 2}, inFrame = voxel + offset_;
        return inFrame.X > 0 && inFrame.Y > 0 && inFrame.Z > 0 && Solid(voxel);
    }

    Color32 CellColor(KubrixPoint cell) const {
        // The bits are steps along x, y and z: 0b110 is one on in x and y. The cell's own voxel
        // goes first, then the nearer neighbours, and the first solid one gives the colour.
        for (int steps : {0b000, 0b100, 0b010, 0b001, 0b110, 0b101, 0b011, 0b111}) {
            const KubrixPoint voxel = cell / KubrixPoint{2, 2, 2} + KubrixPoint{steps / 4, steps / 2 % 2, steps % 2};
            if (Solid(voxel)) return frame_[voxel + offset_].Color;
        }
        return {255, 0, 0, 255};
    }

    void MarchCell(KubrixPoint cell) {
        // Corners 0 to 3 go round the lower square from {0, 0, 1} by way of {1, 0, 1} and {1, 0,
        // 0} to {0, 0, 0}; 4 to 7 lie above them.
        const auto corner = [&](int n) { return cell + KubrixPoint{n % 4 == 1 || n % 4 == 2, n / 4, n % 4 < 2}; };
        int pattern = 0;
        for (int n = 0; n < 8; ++n) pattern |= Sample(corner(n)) << n;

        for (char digit : MeshGenerator::triTable[pattern]) {
            const int edge = MeshGenerator::EdgeNamed(digit), count = static_cast<int>(mesh_.vertices.size());
            // Edges 0 to 3 and 4 to 7 follow the two squares, so edge 7 runs from corner 7 back to
            // 4. Edges 8 to 11 stand upright, so edge 9 joins 1 and 5.
            const KubrixPoint from = corner(edge % 8), to = corner(edge < 8 ? edge / 4 * 4 + (edge + 1) % 4 : edge - 4);
            // The vertex sits on the empty end of the edge, not halfway along it.
            mesh_.vertices.push_back((Sample(from) ? to : from).ToVector3() * settings_.voxelSize * 0.5f);
            // Reverses each triangle: vertices 0, 1, 2 get the indexes 2, 1, 0.
            mesh_.indexes.push_back(count + 2 - 2 * (count % 3));
            mesh_.colors.push_back(CellColor(cell));
            mesh_.uvs.emplace_back();
        }
    }

    // Only a reference is kept, so the frame must outlive the mesher.
    const VoxelGrid& frame_;
    KubrixPoint offset_, size_;
    MeshSettings settings_;
    MeshBuffers mesh_;
};

}  // namespace Kubrix
