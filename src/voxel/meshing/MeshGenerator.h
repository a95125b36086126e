#pragma once

#include <vector>

#include "voxel/meshing/ChunkVoxels.h"

namespace Kubrix {

enum class MeshingMode {
    Greedy,    ///< faces that look alike merge into rectangles
    Culled,    ///< one quad for each visible face
    Marching,  ///< bevelled, by marching cubes; the frame's first layer on each axis counts as empty
};

struct MeshSettings {
    MeshingMode mode = MeshingMode::Greedy;
    float voxelSize = 1;
    /// Each quad grows by this many units on every side, to hide cracks. Marching cubes ignores it.
    float overlapAmount = 0;
    /// How much a corner next to another voxel is darkened, from 0 to 1. Marching cubes ignores it.
    float selfShadeIntensity = 0;
};

/// Triangles in a chunk's own space.
struct MeshBuffers {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    std::vector<Color32> colors;
    std::vector<int> indexes;

    void Clear();
    bool operator==(const MeshBuffers&) const = default;
};

/// Each of these replaces what `mesh` holds. They touch nothing but their arguments, so any thread may call them.
namespace MeshGenerator {

void Generate(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings);

void GenerateGreedy(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings);
void GenerateCulled(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings);
void GenerateMarching(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings);

}  // namespace MeshGenerator
}  // namespace Kubrix
