#pragma once

#include "engine/render/MeshRenderer.h"
#include "voxel/Batch.h"
#include "voxel/Frame.h"
#include "voxel/meshing/MeshGenerator.h"

namespace quarry {
class BoxCollider;
class Material;
struct PhysicsMaterial;
}  // namespace quarry

namespace Kubrix {

enum class CollisionMode { None, MeshColliderConvex, MeshColliderConcave };

/// How an explosion compares a voxel's `Value` with its filter.
enum class ExplodeValueFilterOperation { LessThan, LessThanOrEqualTo, EqualTo, GreaterThanOrEqualTo, GreaterThan };

/// The tag of the volumes that detectors, particles and the demos look for.
inline constexpr std::string_view kVolumeTag = "KubrixVolume";

/// A voxel model with one or more frames, of which one is shown. Reads and writes go to that frame, and throw when
/// there is none. project.yaml has volumes wake first, so that other components find their frames in place.
class Volume : public Behaviour {
public:
    /// Gives a volume without `Frames` its size and its frames.
    AssetPtr<VoxelModel> model;
    std::vector<Handle<Frame>> Frames;
    int CurrentFrame = 0;
    /// An object with a `Frame`; with none, the stock template.
    Handle<Object> FramePrefab;

    int XSize = 32, YSize = 32, ZSize = 32;
    int XChunkSize = 16, YChunkSize = 16, ZChunkSize = 16;
    float VoxelSize = 0.1f;
    /// The point of the grid, in units from its lowest corner, that lies at the object's origin.
    Vec3 Pivot;

    Kubrix::MeshingMode MeshingMode = Kubrix::MeshingMode::Greedy;
    float OverlapAmount = 0;
    float SelfShadingIntensity = 0.2f;
    /// Its "_Tint" also colours the voxels that fly off.
    AssetPtr<quarry::Material> Material;
    int ChunkLayer = 0;
    /// Given to every chunk's renderer, as it is made.
    ShadowCastingMode CastShadows = ShadowCastingMode::On;
    bool ReceiveShadows = true;
    /// Chunks only while the game runs. A volume in a template never has any, so this holds either way.
    bool RuntimOnlyMesh = false;
    /// The first one fills a generated frame.
    std::vector<Color> PaletteColors = std::vector<Color>(25, kClear);

    Kubrix::CollisionMode CollisionMode = Kubrix::CollisionMode::None;
    /// The colliders get meshes of their own, which only meshing at once renews: explosions leave them whole.
    bool GenerateMeshColliderSeparately = false;
    Kubrix::MeshingMode MeshColliderMeshingMode = Kubrix::MeshingMode::Greedy;
    AssetPtr<PhysicsMaterial> PhysicMaterial;
    bool CollisionTrigger = false;

    /// The box around the grid, on the child "Hitbox". A volume without that child gets one that is switched off.
    Handle<BoxCollider> Hitbox;

    /// The volumes on the active objects that have the tag, oldest first.
    static std::vector<Handle<Volume>> Tagged(std::string_view tag = kVolumeTag);

    KubrixPoint Size() const { return {XSize, YSize, ZSize}; }
    KubrixPoint ChunkSize() const { return {XChunkSize, YChunkSize, ZChunkSize}; }
    int ActiveVoxelCount() const;

    int NumFrames() const { return static_cast<int>(Frames.size()); }
    Frame& GetCurrentFrame() const { return *Frames.at(CurrentFrame); }
    /// Ignores a frame that does not exist.
    void SetFrame(int frame);
    void NextFrame();
    void PrevFrame();
    /// Inserts a copy of the current frame, or an empty one if it is the first, and shows it.
    void AddFrame(int where);
    /// Never the only one.
    void DeleteFrame();
    void MoveFrameLeft() { SwapFrameWith(CurrentFrame - 1); }
    void MoveFrameRight() { SwapFrameWith(CurrentFrame + 1); }

    std::optional<Voxel> GetVoxelAtArrayPosition(KubrixPoint p) const {
        return GetCurrentFrame().GetVoxelAtArrayPosition(p);
    }
    std::optional<Voxel> GetVoxelAtWorldPosition(Vec3 p) const { return GetCurrentFrame().GetVoxelAtWorldPosition(p); }
    bool IsSolidAt(Vec3 worldPosition) const {
        return GetVoxelAtWorldPosition(worldPosition).value_or(Voxel()).Active();
    }
    Vec3 GetVoxelPosition(Vec3 p) const { return GetCurrentFrame().GetVoxelPosition(p); }
    KubrixPoint GetVoxelArrayPosition(Vec3 p) const { return GetCurrentFrame().GetVoxelArrayPosition(p); }
    Vec3 GetVoxelWorldPosition(KubrixPoint p) const { return GetCurrentFrame().GetVoxelWorldPosition(p); }
    void SetVoxelAtArrayPosition(KubrixPoint p, Voxel voxel) { GetCurrentFrame().SetVoxelAtArrayPosition(p, voxel); }
    void SetVoxelStateAtArrayPosition(KubrixPoint p, VoxelState state) {
        GetCurrentFrame().SetVoxelStateAtArrayPosition(p, state);
    }
    Vec3 SetVoxelAtWorldPosition(Vec3 p, Voxel voxel) { return GetCurrentFrame().SetVoxelAtWorldPosition(p, voxel); }
    Vec3 SetVoxelStateAtWorldPosition(Vec3 p, VoxelState state) {
        return GetCurrentFrame().SetVoxelStateAtWorldPosition(p, state);
    }
    void UpdateChunks(bool immediate) { GetCurrentFrame().UpdateChunks(immediate); }
    void UpdateAllChunks() { GetCurrentFrame().UpdateAllChunks(); }
    void UpdateAllChunksNextFrame() { GetCurrentFrame().UpdateAllChunksNextFrame(); }

    /// These work on every frame.
    void CreateChunks();
    void UpdatePivot();
    void Rebuild();
    void RotateX() { Rotate(YSize, ZSize, Helper::RotateVoxelArrayX); }
    void RotateY() { Rotate(XSize, ZSize, Helper::RotateVoxelArrayY); }
    void RotateZ() { Rotate(XSize, YSize, Helper::RotateVoxelArrayZ); }
    void ChangeCollisionMode(Kubrix::CollisionMode mode);
    void SaveForSerialize();

    void ScrollX(int amount, bool allFrames) { Scroll(&Frame::ScrollX, amount, allFrames); }
    void ScrollY(int amount, bool allFrames) { Scroll(&Frame::ScrollY, amount, allFrames); }
    void ScrollZ(int amount, bool allFrames) { Scroll(&Frame::ScrollZ, amount, allFrames); }
    /// Adds a new first frame.
    void GenerateBasic(FillMode fillMode);

    /// White without a material.
    Color Tint() const;
    /// Gives the volume a tinted copy of its material, which each chunk takes when it is next meshed.
    void SetTint(Color tint);

    /// Hides the voxels within a sphere that pass the filter, and returns them. It makes no particles.
    Batch Explode(Vec3 position, float explosionRadius, int valueFilter = 0,
                  ExplodeValueFilterOperation operation = ExplodeValueFilterOperation::GreaterThanOrEqualTo);
    static bool FilterExplosion(int value, int valueFilter, ExplodeValueFilterOperation operation);
    /// Bursts the whole frame into particles that fly outwards at `particleVelocity` on average.
    void Destruct(float particleVelocity, bool actuallyDestroyVoxels);
    /// Takes an array position to the centre of its voxel in the world, ignoring the object's scale.
    /// `pivotTurn` is the rotation of the way from the object to the first voxel.
    Affine VoxelCenters(Quat pivotTurn) const;

private:
    void OnCreate() override;
    void LoadModel();
    Frame& SpawnFrame();
    void RenameFrames();
    void SwapFrameWith(int other);
    void UpdateHitbox();
    void Rotate(int& size, int& swappedSize, void (*rotate)(VoxelGrid&));
    void Scroll(void (Frame::*scroll)(int), int amount, bool allFrames);

    Batch destructBatch_;
};

}  // namespace Kubrix
