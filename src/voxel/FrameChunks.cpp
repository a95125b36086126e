/*
 * Cuts a frame's grid into chunk objects and keeps their meshes up to date. The objects sit under
 * a common holder and are found again by name, or all spawned anew if one is missing. Edits put
 * chunk coordinates on an update list, and `UpdateChunks` works it off, on workers or at once; a
 * full update meshes every chunk immediately. `chunks_`, `chunkSize_` and `chunkCounts_` describe
 * one layout and have to change together.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "voxel/Chunk.h"
#include "voxel/Frame.h"
#include "voxel/Volume.h"

namespace Kubrix {
namespace {

std::string ChunkName(KubrixPoint coordinates) {
    return fmt::format("Chunk ({},{},{})", coordinates.X, coordinates.Y, coordinates.Z);
}

Transform& ChunkHolder(const Frame& frame) {
    constexpr const char* kName = "Chunks";
    const Handle<Transform> holder = frame.transform().Find(kName);
    return holder ? *holder : Object::Create(kName, frame.transform())->transform();
}

}  // namespace

bool Frame::CanHaveChunks() {
    // Also loads the grid on first use, so code that runs after this check can read `voxels_`
    // directly.
    return !Voxels().Empty() && ParentVolume() && !object().IsTemplate();
}

bool Frame::EnsureChunks() {
    if (chunks_.empty()) UpdateAllChunks();
    return !chunks_.empty();
}

void Frame::LayOutChunks() {
    // Each chunk is an object of its own, so sides of a voxel or two would cut a large frame into millions. At most
    // 16 along each axis keeps a frame under 4096 chunks: the largest model shipped has 4 along each.
    constexpr KubrixPoint kMostChunks{16, 16, 16};
    // Subtracting one before dividing and adding it after rounds up. A side of 100 voxels gives 99
    // / 16 + 1 = 7 as the smallest chunk; with a `ChunkSize()` of 4 the chunks become 7 long, and
    // 99 / 7 + 1 = 15 of them cover the side.
    const KubrixPoint smallest = (voxels_.Size() - kOneVoxel) / kMostChunks + kOneVoxel;
    chunkSize_ = Max(ParentVolume()->ChunkSize(), smallest);
    chunkCounts_ = (voxels_.Size() - kOneVoxel) / chunkSize_ + kOneVoxel;
}

/// The copy of a living frame comes with its chunk objects.
bool Frame::GetChunkReferences() {
    LayOutChunks();
    const Transform& holder = ChunkHolder(*this);
    ForEachPoint(chunkCounts_, [&](KubrixPoint coordinates) {
        const Handle<Transform> child = holder.Find(ChunkName(coordinates));
        // A missing chunk still takes its place, as null, and makes the result false; the caller
        // then spawns the whole set.
        chunks_.push_back(child ? child->Get<Chunk>() : nullptr);
    });
    return std::ranges::find(chunks_, Handle<Chunk>()) == chunks_.end();
}

void Frame::SpawnChunks() {
    // Also clears the handles that a failed `GetChunkReferences` left in `chunks_`, which would
    // shift the index of each new chunk.
    DestroyChunks();
    LayOutChunks();
    const Volume& volume = *ParentVolume();
    const Handle<Object> prefab =
        ChunkPrefab ? ChunkPrefab : LoadTemplate(volume.object().IsStatic() ? "voxel/static-chunk" : "voxel/chunk");
    Transform& holder = ChunkHolder(*this);
    ForEachPoint(chunkCounts_, [&](KubrixPoint coordinates) {
        Object& chunk = *Spawn(prefab, holder);
        chunk.SetName(ChunkName(coordinates));
        chunk.SetLayer(volume.ChunkLayer);
        chunk.transform().SetLocalPosition((coordinates * chunkSize_).ToVector3() * volume.VoxelSize);
        // As the frame is turned and scaled: turned or scaled again, chunks would overlap their neighbours.
        chunk.transform().SetLocalRotation(Quat());
        chunk.transform().SetLocalScale(Vec3(1));
        MeshRenderer& renderer = *chunk.Get<MeshRenderer>();
        renderer.shadowCastingMode = volume.CastShadows;
        renderer.receiveShadows = volume.ReceiveShadows;
        chunks_.push_back(chunk.Get<Chunk>());
    });
    // Colliders come before any meshing, so that each chunk finds its collider when it gets its
    // first mesh.
    FitColliders();
}

void Frame::DestroyChunks() {
    for (const Handle<Transform>& child : ChunkHolder(*this).Children()) {
        if (child->Get<Chunk>()) DestroyNow(child->object());
    }
    chunks_.clear();
    chunksToUpdate_.clear();
}

Chunk& Frame::ChunkAt(KubrixPoint coordinates) const {
    // Z runs fastest. With counts of 2, 3 and 4, the chunk (1,2,3) has the index (1 * 3 + 2) * 4 +
    // 3 = 23, the last of 24. The coordinates have to lie within the counts.
    return *chunks_[(coordinates.X * chunkCounts_.Y + coordinates.Y) * chunkCounts_.Z + coordinates.Z];
}

void Frame::CreateChunks() {
    if (!CanHaveChunks()) return;
    SpawnChunks();
    UpdateAllChunks();
}

void Frame::UpdateAllChunks() {
    if (!CanHaveChunks()) return;
    if (chunks_.empty() && !GetChunkReferences()) SpawnChunks();
    ForEachPoint(chunkCounts_, [&](KubrixPoint coordinates) { MeshChunk(coordinates, true); });
}

void Frame::UpdateAllChunksNextFrame() {
    if (EnsureChunks()) ForEachPoint(chunkCounts_, [&](KubrixPoint coordinates) { AddChunkToUpdateList(coordinates); });
}

void Frame::SetChunkAtVoxelPositionDirty(KubrixPoint position) {
    if (Voxels().Contains(position) && EnsureChunks()) AddChunkToUpdateList(position / chunkSize_);
}

/// Chunks that touch the voxel only at an edge or a corner are left alone.
void Frame::MarkVoxel(KubrixPoint position) {
    if (!EnsureChunks()) return;
    AddChunkToUpdateList(position / chunkSize_);
    for (int axis = 0; axis < 3; ++axis) {
        for (int step : {-1, 1}) {
            const KubrixPoint neighbour = position + KubrixPoint::Along(axis, step);
            // With chunks of 16, a change at x = 15 also queues the chunk that holds x = 16, while
            // a neighbour within the same chunk adds nothing new.
            if (voxels_.Contains(neighbour)) AddChunkToUpdateList(neighbour / chunkSize_);
        }
    }
}

void Frame::AddChunkToUpdateList(KubrixPoint coordinates) {
    if (!std::exchange(ChunkAt(coordinates).IsUpdated, true)) chunksToUpdate_.push_back(coordinates);
}

void Frame::UpdateChunks(bool immediate) {
    if (chunksToUpdate_.empty() || !CanHaveChunks()) return;
    // Emptying the list first lets busy chunks be put back during the loop. They keep `IsUpdated`,
    // so a further edit does not list them twice.
    for (KubrixPoint coordinates : std::exchange(chunksToUpdate_, {})) {
        Chunk& chunk = ChunkAt(coordinates);
        if (!immediate && chunk.IsBusy()) {
            chunksToUpdate_.push_back(coordinates);
        } else {
            chunk.IsUpdated = false;
            MeshChunk(coordinates, immediate);
        }
    }
}

void Frame::MeshChunk(KubrixPoint coordinates, bool immediate) {
    const KubrixPoint offset = coordinates * chunkSize_;
    // The last chunk on an axis may be shorter: in a side of 100 with chunks of 16, the one at 96
    // gets 4 voxels.
    ChunkVoxels voxels(voxels_, offset, Min(chunkSize_, voxels_.Size() - offset));
    if (immediate) {
        ChunkAt(coordinates).GenerateMesh(voxels, *ParentVolume());
    } else {
        ChunkAt(coordinates).GenerateThreaded(std::move(voxels), *ParentVolume());
    }
}

void Frame::GenerateMeshColliders() {
    if (ParentVolume()->CollisionMode == CollisionMode::None) return DestroyMeshColliders();
    FitColliders();
    UpdateAllChunks();
}

void Frame::FitColliders() {
    const Volume& volume = *ParentVolume();
    if (volume.CollisionMode == CollisionMode::None) return;
    for (const Handle<Transform>& child : ChunkHolder(*this).Children()) {
        Handle<MeshCollider> collider = child->Get<MeshCollider>();
        if (!collider) collider = child->object().Add<MeshCollider>();
        collider->material = volume.PhysicMaterial;
        collider->SetConvex(volume.CollisionMode == CollisionMode::MeshColliderConvex);
        collider->SetTrigger(volume.CollisionTrigger);
    }
}

void Frame::DestroyMeshColliders() {
    for (const Handle<Transform>& child : ChunkHolder(*this).Children()) DestroyNow(child->Get<MeshCollider>());
}

void Frame::UpdatePivot() {
    // Moves the holder alone, so the chunks keep their local positions.
    ChunkHolder(*this).SetLocalPosition(-ParentVolume()->Pivot);
}

}  // namespace Kubrix
