#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "voxel/meshing/MeshGenerator.h"

namespace quarry {
class Mesh;
}

namespace Kubrix {

class Volume;

/// Draws one block of a frame through the `MeshFilter` of its object, and feeds its `MeshCollider` if it has one.
class Chunk : public Behaviour {
public:
    enum class ChunkStatus { NoChange, CalculatingMesh, Ready };

    /// It waits on its frame's update list.
    bool IsUpdated = false;

    /// A chunk has at most one job, and is busy from queueing it until the result is shown.
    ChunkStatus Status() const { return status_; }
    bool IsBusy() const { return status_ != ChunkStatus::NoChange; }

    /// Meshes on the calling thread. The result of a job that is under way is then out of date, and dropped.
    void GenerateMesh(const ChunkVoxels& voxels, const Volume& volume);
    /// Meshes on a worker, and shows the result in a later frame. Does nothing while it is busy.
    void GenerateThreaded(ChunkVoxels voxels, const Volume& volume);

private:
    struct Job;

    void OnFrame() override;
    void SetMesh(const AssetPtr<Mesh>& mesh, const Volume& volume);
    void SetColliderMesh(const AssetPtr<Mesh>& mesh);

    /// Only the main thread touches the status: the pool's hand-over orders it after the worker's writes.
    ChunkStatus status_ = ChunkStatus::NoChange;
    /// None while the status is not `NoChange` means that the job's result is no longer wanted.
    std::shared_ptr<Job> job_;
};

}  // namespace Kubrix
