/*
 * Routes a request for a mesh to the generator that `settings.mode` names; each case returns
 * directly, so a new MeshingMode needs its own case here.
 */
#include "voxel/meshing/MeshGenerator.h"

namespace Kubrix {

void MeshBuffers::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    indexes.clear();
}

void MeshGenerator::Generate(MeshBuffers& mesh, const ChunkVoxels& voxels, const MeshSettings& settings) {
    switch (settings.mode) {
        case MeshingMode::Greedy: return GenerateGreedy(mesh, voxels, settings);
        case MeshingMode::Culled: return GenerateCulled(mesh, voxels, settings);
        case MeshingMode::Marching: return GenerateMarching(mesh, voxels, settings);
    }
}

}  // namespace Kubrix
