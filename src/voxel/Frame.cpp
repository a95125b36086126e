/*
 * Holds a frame's voxels and answers reads and edits by array or world position. The grid is
 * loaded on first use, from stored bytes or a model, so access goes through `Voxels()` before
 * `voxels_` is used directly. An edit of a single voxel queues the chunks it touches, which the
 * frame callback then hands over for meshing. Operations on the whole grid replace or rewrite it,
 * and several end by saving it, which only takes effect in a template.
 */
#include "voxel/Frame.h"

#include "engine/base/Log.h"
#include "engine/content/Node.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Base64.h"
#include "voxel/FrameStorage.h"
#include "voxel/Volume.h"
#include "voxel/VoxelModel.h"

namespace Kubrix {
namespace {

/// Alpha does not count, nor does anything about a voxel that cannot be seen.
bool IsVisibleChange(Voxel before, Voxel after) {
    if (!before.Active()) return after.Active();
    after.Color.a = before.Color.a;
    return after != before;
}

}  // namespace

REFLECT_ENUM(FillMode, AllVoxels, BaseOnly, None);
REFLECT(Frame, CONFIGURED(ChunkPrefab), WITHIN(XSize, 0, 4096), WITHIN(YSize, 0, 4096), WITHIN(ZSize, 0, 4096),
        CONFIGURED(bserializedVoxels, model, modelFrame), STATE(ParentVolume),
        OPERATIONS(CreateChunks, UpdateAllChunks, UpdateAllChunksNextFrame, UpdateChunks, GenerateMeshColliders,
                   DestroyMeshColliders, UpdatePivot, GenerateBasic, Rebuild, ScrollX, ScrollY, ScrollZ));

Frame::StoredVoxels Frame::StoredVoxels::FromNode(const Node& node) {
    std::optional<std::string> bytes = Base64::Decode(node.Text());
    if (!bytes) node.Fail("stored voxels are written in Base64");
    return {std::move(*bytes)};
}

void Frame::OnCreate() {
    transform().Watch(*this);
    UpdateAllChunks();
}

void Frame::OnFrame() {
    UpdateChunks(false);
}

Handle<Volume> Frame::ParentVolume() const {
    if (!volume_ && transform().Parent()) volume_ = transform().Parent()->Get<Volume>();
    return volume_;
}

VoxelGrid& Frame::Voxels() {
    if (!loaded_) LoadVoxels();
    return voxels_;
}

void Frame::LoadVoxels() {
    // Set before the attempt, so that a failed load is logged once and leaves the grid empty,
    // instead of being tried again at each access. Stored bytes win over a model.
    loaded_ = true;
    try {
        if (!bserializedVoxels.bytes.empty()) {
            FromCompressedByteArray(bserializedVoxels.bytes);
        } else if (model) {
            SetVoxels(model->frames.at(modelFrame));
        }
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        Log::Error("Couldn't deserialise something");
    }
}

void Frame::SetVoxels(VoxelGrid voxels) {
    // Chunks are laid out for one grid size, so a different size makes them useless. With the same
    // size they stay, and are not meshed again until the caller asks for an update.
    if (!chunks_.empty() && voxels.Size() != voxels_.Size()) DestroyChunks();
    voxels_ = std::move(voxels);
    loaded_ = true;
    XSize = voxels_.Size().X;
    YSize = voxels_.Size().Y;
    ZSize = voxels_.Size().Z;
}

const Affine& Frame::ToLocal() {
    // While the game is not running, the cached matrix is not relied on, and the pose is read at
    // each call.
    if (!transformMatrix_ || !Running()) transformMatrix_ = transform().ToWorld().Inverse();
    return *transformMatrix_;
}

std::optional<Voxel> Frame::GetVoxelAtArrayPosition(KubrixPoint position) {
    return Voxels().Contains(position) ? std::optional(voxels_[position]) : std::nullopt;
}

std::optional<Voxel> Frame::GetVoxelAtWorldPosition(Vec3 position) {
    // The test is symmetric about the origin, so it only turns away far positions, and the array
    // lookup decides the rest. In a frame 32 voxels wide with voxels of 1, x = -0.5 truncates to 0
    // and finds the first voxel, while -1.5 becomes -1 and finds none.
    if (!IsLocalPositionInBounds(ToLocal().Point(position))) return std::nullopt;
    return GetVoxelAtArrayPosition(GetVoxelArrayPosition(position));
}

bool Frame::IsLocalPositionInBounds(Vec3 local) const {
    const Vec3 extent = Size().ToVector3() * ParentVolume()->VoxelSize;
    return std::abs(local.x) <= extent.x && std::abs(local.y) <= extent.y && std::abs(local.z) <= extent.z;
}

Bounds Frame::LookupBounds() const {
    const float voxelSize = ParentVolume()->VoxelSize;
    // Starts one voxel below zero, because truncation maps that space to index 0 as well.
    return transform().ToWorld().Around({Vec3(-voxelSize), Size().ToVector3() * voxelSize});
}

KubrixPoint Frame::GetVoxelArrayPosition(Vec3 worldPosition) {
    return KubrixPoint::Truncate(ToLocal().Point(worldPosition) / ParentVolume()->VoxelSize);
}

Vec3 Frame::GetVoxelWorldPosition(KubrixPoint position) const {
    return transform().TransformPoint((position.ToVector3() + 0.5f) * ParentVolume()->VoxelSize);
}

void Frame::SetVoxelAtArrayPosition(KubrixPoint position, Voxel voxel) {
    if (!Voxels().Contains(position)) return;
    if (IsVisibleChange(std::exchange(voxels_[position], voxel), voxel)) MarkVoxel(position);
}

void Frame::SetVoxelStateAtArrayPosition(KubrixPoint position, VoxelState state) {
    if (!Voxels().Contains(position)) return;
    if (std::exchange(voxels_[position].State, state) != state) MarkVoxel(position);
}

Vec3 Frame::SetVoxelAtWorldPosition(Vec3 position, Voxel voxel) {
    SetVoxelAtArrayPosition(GetVoxelArrayPosition(position), voxel);
    return GetVoxelPosition(position);
}

Vec3 Frame::SetVoxelStateAtWorldPosition(Vec3 position, VoxelState state) {
    SetVoxelStateAtArrayPosition(GetVoxelArrayPosition(position), state);
    return GetVoxelPosition(position);
}

void Frame::GenerateNewFrame() {
    SetVoxels(VoxelGrid(Size(), {.Value = Voxel::kDefaultValue}));
    SaveForSerialize();
}

void Frame::GenerateNewFrame(Frame& sourceFrame) {
    VoxelGrid copy(Size());
    Helper::CopyVoxelsInBox(sourceFrame.Voxels(), copy, false);
    SetVoxels(std::move(copy));
    // Needs the new grid in place, since the chunks are laid out and meshed from it. In a template
    // this does nothing and the save takes effect; in a scene it is the other way round.
    CreateChunks();
    SaveForSerialize();
}

void Frame::GenerateBasic(FillMode fillMode) {
    const Color32 color = TruncateToColor32(ParentVolume()->PaletteColors.at(0));
    SetVoxels(VoxelGrid(Size(), {VoxelState::Inactive, Voxel::kDefaultValue, color}));
    ForEachPoint(Size(), [&](KubrixPoint p) {
        const bool filled = fillMode == FillMode::AllVoxels || (fillMode == FillMode::BaseOnly && p.Y == 0);
        if (filled) voxels_[p].State = VoxelState::Active;
    });
    SaveForSerialize();
}

void Frame::Rebuild() {
    for (Voxel& voxel : Voxels().All()) {
        if (voxel.State == VoxelState::Hidden) voxel.State = VoxelState::Active;
    }
    // The states were written without `MarkVoxel`, so no chunk was queued for them, and all are
    // queued here.
    UpdateAllChunksNextFrame();
}

void Frame::Scroll(int axis, int amount) {
    Helper::Scroll(Voxels(), axis, amount);
    UpdateAllChunks();
    SaveForSerialize();
}

std::string Frame::ToCompressedByteArray() {
    return CompressVoxels(Voxels());
}

void Frame::FromCompressedByteArray(std::string_view compressed) {
    // The bytes carry no dimensions, so the frame's size must already match them. Decompression
    // finishes before `SetVoxels` starts, so a throw leaves the old grid.
    SetVoxels(DecompressVoxels(compressed, Size()));
}

void Frame::SaveForSerialize() {
    if (!object().IsTemplate()) return;
    if (Voxels().Empty()) return Log::Error("Voxels are null upon saving!");
    try {
        // Assigned only after compression succeeds, so a failure keeps the bytes saved before.
        bserializedVoxels.bytes = ToCompressedByteArray();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

}  // namespace Kubrix
