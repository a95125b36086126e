/*
 * Builds a chunk's mesh from its voxels and hands it to the filter, renderer and collider.
 * GenerateMesh does so at once. GenerateThreaded gives the building to a worker through a shared
 * Job, whose end sets the status to Ready, and the next OnFrame then puts the result in place.
 */
#include "voxel/Chunk.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Workers.h"
#include "voxel/Volume.h"

namespace Kubrix {
namespace {

MeshSettings SettingsOf(const Volume& volume, MeshingMode mode) {
    return {mode, volume.VoxelSize, volume.OverlapAmount, volume.SelfShadingIntensity};
}

/// Always a new mesh, so that one which a copy of the chunk shares never changes. None for an empty chunk.
AssetPtr<Mesh> BuildMesh(const ChunkVoxels& voxels, const MeshSettings& settings) {
    MeshBuffers buffers;
    MeshGenerator::Generate(buffers, voxels, settings);
    // SetMesh passes this null on to the filter, which clears what an emptied chunk showed before.
    if (buffers.vertices.empty()) return nullptr;

    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(buffers.vertices));
    mesh->SetColors(std::move(buffers.colors));
    mesh->SetUvs(std::move(buffers.uvs));
    mesh->SetTriangles(std::move(buffers.indexes));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

/// Shared with the worker, which may outlive the chunk.
struct Chunk::Job {
    ChunkVoxels voxels;
    // Copied from the volume beforehand, so that the worker never has to read the volume itself.
    MeshSettings settings;
    AssetPtr<Mesh> result;
};

REFLECT(Chunk, STATE(IsUpdated, IsBusy));

void Chunk::GenerateMesh(const ChunkVoxels& voxels, const Volume& volume) {
    // Drops a threaded result still on its way, which would otherwise replace this newer mesh. The
    // worker keeps its own reference and finishes undisturbed.
    job_.reset();
    const AssetPtr<Mesh> mesh = BuildMesh(voxels, SettingsOf(volume, volume.MeshingMode));
    SetMesh(mesh, volume);

    if (volume.CollisionMode == CollisionMode::None || !volume.GenerateMeshColliderSeparately) return;
    const MeshingMode colliderMode = volume.MeshColliderMeshingMode;
    // With equal modes the visible mesh serves as collider too, which saves a second build.
    SetColliderMesh(colliderMode == volume.MeshingMode ? mesh : BuildMesh(voxels, SettingsOf(volume, colliderMode)));
}

void Chunk::GenerateThreaded(ChunkVoxels voxels, const Volume& volume) {
    // A request during a running job is dropped, not queued.
    if (IsBusy()) return;

    status_ = ChunkStatus::CalculatingMesh;
    job_ = std::make_shared<Job>(Job{std::move(voxels), SettingsOf(volume, volume.MeshingMode)});
    const auto work = [job = job_] { job->result = BuildMesh(job->voxels, job->settings); };
    // Holds a handle and not a bare pointer, since the chunk may be gone by the time the work
    // ends.
    const auto finish = [chunk = Handle<Chunk>(this)] {
        if (chunk) chunk->status_ = ChunkStatus::Ready;
    };
    // If the workers refuse the job, it runs right here, and the result still waits for OnFrame.
    if (Workers::TrySubmit(work, finish)) return;
    work();
    finish();
}

void Chunk::OnFrame() {
    if (status_ != ChunkStatus::Ready) return;

    status_ = ChunkStatus::NoChange;
    const std::shared_ptr<Job> job = std::move(job_);
    // The job is null if GenerateMesh ran in the meantime; then the status is cleared and the mesh
    // stays.
    if (const Handle<Volume> volume = GetInParents<Volume>(); job && volume) SetMesh(job->result, *volume);
}

void Chunk::SetMesh(const AssetPtr<Mesh>& mesh, const Volume& volume) {
    Get<MeshFilter>()->mesh = mesh;
    Get<MeshRenderer>()->SetSharedMaterial(volume.Material);
    // A separately generated collider is left to GenerateMesh.
    if (volume.CollisionMode != CollisionMode::None && !volume.GenerateMeshColliderSeparately) SetColliderMesh(mesh);
}

void Chunk::SetColliderMesh(const AssetPtr<Mesh>& mesh) {
    // Given no mesh at all, a collider would follow the filter's.
    if (const auto collider = Get<MeshCollider>()) collider->SetSharedMesh(mesh ? mesh : std::make_shared<Mesh>());
}

}  // namespace Kubrix
