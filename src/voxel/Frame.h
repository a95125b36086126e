#pragma once

#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "voxel/VoxelGrid.h"

namespace Kubrix {

class Chunk;
class Volume;
class VoxelModel;

enum class FillMode { AllVoxels, BaseOnly, None };

/// One animation frame of a volume, on a child of the volume's object: a grid of voxels, and the chunks that draw it.
/// Edits queue the chunks that they touch, which are meshed on workers once a frame.
///
/// A frame inside a template is being authored: it has no chunks, and operations on the whole grid are saved for
/// the template's copies. In a scene, the stored voxels never change.
class Frame : public Behaviour {
public:
    /// Content writes the bytes in Base64.
    struct StoredVoxels {
        std::string bytes;
        static StoredVoxels FromNode(const Node& node);
    };

    /// A `Chunk` with a `MeshFilter` and a `MeshRenderer`; with none, the stock template.
    Handle<Object> ChunkPrefab;
    int XSize = 32, YSize = 32, ZSize = 32;
    /// What the frame starts with: these bytes (see FrameStorage.h), or else a frame of a model.
    StoredVoxels bserializedVoxels;
    AssetPtr<VoxelModel> model;
    int modelFrame = 0;

    Handle<Volume> ParentVolume() const;
    KubrixPoint Size() const { return {XSize, YSize, ZSize}; }

    /// Empty when none could be loaded. After writing into them, ask for an update of the chunks.
    VoxelGrid& Voxels();
    /// Takes the grid's size too. Nothing is meshed.
    void SetVoxels(VoxelGrid voxels);

    /// None outside the frame.
    std::optional<Voxel> GetVoxelAtArrayPosition(KubrixPoint position);
    std::optional<Voxel> GetVoxelAtWorldPosition(Vec3 position);
    bool IsLocalPositionInBounds(Vec3 local) const;
    /// A box in the world outside which no position finds a voxel.
    Bounds LookupBounds() const;
    /// Truncated, so the first voxel on each axis also answers for the space just before it.
    KubrixPoint GetVoxelArrayPosition(Vec3 worldPosition);
    Vec3 GetVoxelPosition(Vec3 worldPosition) { return GetVoxelArrayPosition(worldPosition).ToVector3(); }
    /// The voxel's centre.
    Vec3 GetVoxelWorldPosition(KubrixPoint position) const;

    /// Writes outside the frame do nothing. The last two return the array position.
    void SetVoxelAtArrayPosition(KubrixPoint position, Voxel voxel);
    void SetVoxelStateAtArrayPosition(KubrixPoint position, VoxelState state);
    Vec3 SetVoxelAtWorldPosition(Vec3 position, Voxel voxel);
    Vec3 SetVoxelStateAtWorldPosition(Vec3 position, VoxelState state);

    /// Replaces the chunk objects, and meshes them at once.
    void CreateChunks();
    void UpdateAllChunks();
    void UpdateAllChunksNextFrame();
    /// Queues the voxel's own chunk, and no neighbour.
    void SetChunkAtVoxelPositionDirty(KubrixPoint position);
    /// Hands the queued chunks over for meshing. One that is still busy stays queued.
    void UpdateChunks(bool immediate);
    /// Chunk coordinates, oldest first.
    const std::vector<KubrixPoint>& ChunksToUpdate() const { return chunksToUpdate_; }
    /// Makes the chunks' colliders agree with the volume's settings, and meshes them at once.
    void GenerateMeshColliders();
    void DestroyMeshColliders();
    void UpdatePivot();
    /// Has the next lookup by world position read the frame's pose afresh. A frame does this itself when it moves.
    void UpdateTransformMatrix() { transformMatrix_.reset(); }

    void GenerateNewFrame();
    void GenerateNewFrame(Frame& sourceFrame);
    /// In the first colour of the volume's palette. Nothing is meshed.
    void GenerateBasic(FillMode fillMode);
    /// Brings back every hidden voxel.
    void Rebuild();
    void ScrollX(int amount) { Scroll(0, amount); }
    void ScrollY(int amount) { Scroll(1, amount); }
    void ScrollZ(int amount) { Scroll(2, amount); }

    std::string ToCompressedByteArray();
    /// Throws for a damaged buffer or an impossible size, and then changes nothing.
    void FromCompressedByteArray(std::string_view compressed);
    /// Only has an effect in a template.
    void SaveForSerialize();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateTransformMatrix(); }
    void OnFrame() override;
    void OnMoved() override { UpdateTransformMatrix(); }

    void LoadVoxels();
    void Scroll(int axis, int amount);
    const Affine& ToLocal();

    bool CanHaveChunks();
    /// Builds the grid of chunks if there is none yet, and returns whether there is one.
    bool EnsureChunks();
    void LayOutChunks();
    bool GetChunkReferences();
    void SpawnChunks();
    void DestroyChunks();
    void FitColliders();
    Chunk& ChunkAt(KubrixPoint coordinates) const;
    void MarkVoxel(KubrixPoint position);
    void AddChunkToUpdateList(KubrixPoint coordinates);
    void MeshChunk(KubrixPoint coordinates, bool immediate);

    VoxelGrid voxels_;
    bool loaded_ = false;
    mutable Handle<Volume> volume_;
    /// From the world into the frame, kept until the frame moves.
    std::optional<Affine> transformMatrix_;

    /// In the order of `ForEachPoint`, for the chunk size that they were made with.
    std::vector<Handle<Chunk>> chunks_;
    KubrixPoint chunkSize_;
    KubrixPoint chunkCounts_;
    std::vector<KubrixPoint> chunksToUpdate_;
};

}  // namespace Kubrix
