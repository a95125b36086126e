// Marching cubes on a lattice of half voxels: lattice point p samples voxel p / 2.

#include "voxel/meshing/BitGrid.h"
#include "voxel/meshing/MeshGenerator.h"
#include "voxel/meshing/TriangleTable.h"

namespace Kubrix::MeshGenerator {
namespace {

/// Numbered as the triangle table expects.
constexpr KubrixPoint kCorners[8] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0},
                                     {0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 1, 0}};
constexpr int kEdgeEnds[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                  {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

constexpr KubrixPoint VoxelOf(KubrixPoint latticePoint) {
    return latticePoint / KubrixPoint{2, 2, 2};
}

/// The voxels, from `x` on, in which the row of cells (j, k) may have both occupied and empty corners.
BitGrid::Word SurfaceRun(const Occupancy& solid, int x, int j, int k) {
    BitGrid::Word any = 0, all = ~BitGrid::Word{0};
    for (KubrixPoint corner : kCorners) {
        const BitGrid::Word run = solid.Run(VoxelOf(KubrixPoint{2 * x + 1, j, k} + corner));
        any |= run;
        all &= run;
    }
    return any & ~all;
}

unsigned CornerPattern(const Occupancy& solid, KubrixPoint cell) {
    unsigned pattern = 0;
    for (int corner = 0; corner < 8; ++corner) pattern |= solid.Active(VoxelOf(cell + kCorners[corner])) << corner;
    return pattern;
}

Color32 CellColor(const ChunkVoxels& voxels, KubrixPoint cell) {
    static constexpr KubrixPoint kCandidates[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                                  {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    for (KubrixPoint step : kCandidates) {
        if (const Voxel& voxel = voxels[VoxelOf(cell) + step]; voxel.Active()) return voxel.Color;
    }
    return ToColor32(kRed);
}

/// The vertex on a cell's edge is not blended between the ends: it is the empty one.
KubrixPoint VertexInterp(int edge, unsigned pattern) {
    const auto [first, second] = kEdgeEnds[edge];
    return kCorners[pattern >> first & 1 ? second : first];
}

void AddCell(MeshBuffers& mesh, const ChunkVoxels& voxels, KubrixPoint cell, unsigned pattern, float voxelSize) {
    const std::string_view edges = triTable[pattern];
    if (edges.empty()) return;

    const Color32 color = CellColor(voxels, cell);
    for (char edge : edges) {
        mesh.vertices.push_back((cell + VertexInterp(EdgeNamed(edge), pattern)).ToVector3() * voxelSize * 0.5f);
        mesh.colors.push_back(color);
    }
}

}  // namespace

void GenerateMarching(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    mesh.Clear();
    // Leaving out the frame's first layers closes the mesh on its lower faces.
    const Occupancy solid(voxels, Max(kOneVoxel - voxels.Offset(), {}));
    // A bit stands for a voxel, and so for two cells along x.
    const KubrixPoint pairs = voxels.Size() * KubrixPoint{1, 2, 2};
    const auto onSurface = [&](KubrixPoint pair) { return SurfaceRun(solid, pair.X, pair.Y, pair.Z); };
    const auto addCells = [&](KubrixPoint pair) {
        for (int i : {2 * pair.X, 2 * pair.X + 1}) {
            const KubrixPoint cell{i, pair.Y, pair.Z};
            AddCell(mesh, voxels, cell, CornerPattern(solid, cell), settings.voxelSize);
        }
    };
    for (int k = 0; k < pairs.Z; ++k) ForEachBitInLayer(pairs, k, onSurface, addCells);

    // No vertex is shared, and the table winds its triangles the other way round.
    mesh.uvs.resize(mesh.vertices.size());
    for (int first = 0; first < std::ssize(mesh.vertices); first += 3) {
        for (int corner : {2, 1, 0}) mesh.indexes.push_back(first + corner);
    }
}

}  // namespace Kubrix::MeshGenerator
