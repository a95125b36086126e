/*
 * Keeps the frames of a voxel model as child objects and shows one by switching its object on and
 * the others off. On creation the frames come from the model if the list is empty; later calls
 * insert, delete and swap them there. Edits go either to the frame at CurrentFrame or to the whole
 * list. The grid size, voxel size and pivot also place the hit box, so a change to them must be
 * followed by a call that updates it.
 */
#include "voxel/Volume.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"
#include "voxel/VoxelModel.h"

namespace Kubrix {
namespace {

constexpr std::string_view kTintProperty = "_Tint";

Handle<BoxCollider> FindOrAddHitbox(Transform& volume) {
    constexpr const char* kName = "Hitbox";
    if (const Handle<Transform> child = volume.Find(kName)) return child->Get<BoxCollider>();
    return Object::Create(kName, volume)->Add<BoxCollider>([](BoxCollider& box) { box.SetEnabled(false); });
}

}  // namespace

REFLECT_ENUM(MeshingMode, Greedy, Culled, Marching);
REFLECT_ENUM(CollisionMode, None, MeshColliderConvex, MeshColliderConcave);
// Sizes within these ranges can still hold too many voxels: CountFor accepts 256 x 256 x 256 but
// throws for 257 x 256 x 256.
REFLECT(Volume, CONFIGURED(model, Frames, CurrentFrame, FramePrefab), WITHIN(XSize, 0, 4096), WITHIN(YSize, 0, 4096),
        WITHIN(ZSize, 0, 4096), WITHIN(XChunkSize, 1, 4096), WITHIN(YChunkSize, 1, 4096), WITHIN(ZChunkSize, 1, 4096),
        WITHIN(VoxelSize, 0.001, 8),
        CONFIGURED(Pivot, MeshingMode, OverlapAmount, SelfShadingIntensity, Material, ChunkLayer, CastShadows,
                   ReceiveShadows, PaletteColors, RuntimOnlyMesh, CollisionMode, GenerateMeshColliderSeparately,
                   MeshColliderMeshingMode, PhysicMaterial, CollisionTrigger),
        STATE(Hitbox, NumFrames, ActiveVoxelCount),
        OPERATIONS(SetFrame, NextFrame, PrevFrame, AddFrame, DeleteFrame, MoveFrameLeft, MoveFrameRight, UpdateChunks,
                   UpdateAllChunks, UpdateAllChunksNextFrame, CreateChunks, UpdatePivot, Rebuild, RotateX, RotateY,
                   RotateZ, ChangeCollisionMode, ScrollX, ScrollY, ScrollZ, GenerateBasic, Destruct));

void Volume::OnCreate() {
    if (model && Frames.empty()) LoadModel();
    // Comes after loading, which may change the size that is counted here.
    destructBatch_ = Batch(this, VoxelGrid::CountFor(Size()));
    UpdatePivot();
    // Showing each frame once has it meshed now, rather than in the middle of an animation.
    for (int i = 0; i < NumFrames(); ++i) NextFrame();
}

void Volume::LoadModel() {
    const KubrixPoint size = model->frames.front().Size();
    XSize = size.X;
    YSize = size.Y;
    ZSize = size.Z;
    for (const VoxelGrid& voxels : model->frames) {
        Frame& frame = SpawnFrame();
        frame.model = model;
        // Read before the push below, so the count is this frame's index in the model, starting at
        // 0.
        frame.modelFrame = NumFrames();
        frame.SetVoxels(voxels);
        frame.UpdateAllChunks();
        Frames.push_back(frame);
    }
    RenameFrames();
}

std::vector<Handle<Volume>> Volume::Tagged(std::string_view tag) {
    std::vector<Handle<Volume>> volumes;
    for (const Handle<Object>& object : FindAllByTag(tag)) {
        if (const Handle<Volume> volume = object->Get<Volume>()) volumes.push_back(volume);
    }
    return volumes;
}

int Volume::ActiveVoxelCount() const {
    return static_cast<int>(std::ranges::count_if(GetCurrentFrame().Voxels().All(), &Voxel::Active));
}

void Volume::SetFrame(int frame) {
    if (frame < 0 || frame >= NumFrames()) return;
    CurrentFrame = frame;
    // Runs even when the index is unchanged, because after an insertion or deletion it can stand
    // for another frame.
    for (int i = 0; i < NumFrames(); ++i) Frames[i]->object().SetActive(i == frame);
}

void Volume::NextFrame() {
    if (NumFrames() > 1) SetFrame((CurrentFrame + 1) % NumFrames());
}

void Volume::PrevFrame() {
    // Adding the count first keeps the remainder from going negative: from frame 0 of 4 this gives
    // 3.
    if (NumFrames() > 1) SetFrame((CurrentFrame + NumFrames() - 1) % NumFrames());
}

Frame& Volume::SpawnFrame() {
    Object& spawned = *Spawn(FramePrefab ? FramePrefab : LoadTemplate("voxel/frame"), transform());
    spawned.SetLayer(object().Layer());
    spawned.transform().SetLocalPosition(-Pivot);
    // Turned and scaled as the volume is, which the volume's own transform already gives it: a turn or scale of the
    // template's own would draw the grid apart from where the volume and its hit box find its voxels.
    spawned.transform().SetLocalRotation(Quat());
    spawned.transform().SetLocalScale(Vec3(1));

    Frame& frame = *spawned.Get<Frame>();
    frame.XSize = XSize;
    frame.YSize = YSize;
    frame.ZSize = ZSize;
    return frame;
}

void Volume::AddFrame(int where) {
    Frame& frame = SpawnFrame();
    Frames.empty() ? frame.GenerateNewFrame() : frame.GenerateNewFrame(GetCurrentFrame());

    where = Clamp(where, 0, NumFrames());
    // The copy above has to be made before this, while CurrentFrame still points at the frame to
    // copy.
    Frames.insert(Frames.begin() + where, frame);
    SetFrame(where);
    RenameFrames();
}

void Volume::DeleteFrame() {
    if (NumFrames() < 2) return;
    // The object goes first, since it is found through its entry in the list.
    DestroyNow(GetCurrentFrame().object());
    Frames.erase(Frames.begin() + CurrentFrame);
    // Deleting the last of 3 frames leaves index 2 past the end, so 1 is shown instead.
    SetFrame(std::min(CurrentFrame, NumFrames() - 1));
    RenameFrames();
}

void Volume::SwapFrameWith(int other) {
    if (other < 0 || other >= NumFrames()) return;
    std::swap(Frames.at(CurrentFrame), Frames[other]);
    // The index follows the frame to its new place, so the same frame stays shown without a call
    // to SetFrame.
    CurrentFrame = other;
    RenameFrames();
}

void Volume::RenameFrames() {
    for (int i = 0; i < NumFrames(); ++i) Frames[i]->object().SetName(fmt::format("Frame {}", i + 1));
}

void Volume::CreateChunks() {
    for (const Handle<Frame>& frame : Frames) {
        if (frame) frame->CreateChunks();
    }
    UpdateHitbox();
}

void Volume::UpdatePivot() {
    for (const Handle<Frame>& frame : Frames) frame->transform().SetLocalPosition(-Pivot);
    UpdateHitbox();
}

void Volume::UpdateHitbox() {
    const Vec3 size = Size().ToVector3() * VoxelSize;
    Hitbox = FindOrAddHitbox(transform());
    Hitbox->SetSize(size);
    Hitbox->SetCenter(size / 2.f);
    // With the child at -Pivot, the box starts at the grid's lowest corner: 32 voxels of 0.1 give
    // a size of 3.2 and a centre at 1.6.
    Hitbox->transform().SetLocalPosition(-Pivot);
}

void Volume::Rebuild() {
    for (const Handle<Frame>& frame : Frames) frame->Rebuild();
}

void Volume::Rotate(int& size, int& swappedSize, void (*rotate)(VoxelGrid&)) {
    // These are the volume's own sizes, swapped once for all frames: RotateX turns 32 x 16 x 8
    // into 32 x 8 x 16. CreateChunks below fits the hit box to them.
    std::swap(size, swappedSize);
    for (const Handle<Frame>& frame : Frames) {
        VoxelGrid turned = frame->Voxels();
        rotate(turned);
        frame->SetVoxels(std::move(turned));
    }
    CreateChunks();
    SaveForSerialize();
}

void Volume::ChangeCollisionMode(Kubrix::CollisionMode mode) {
    CollisionMode = mode;
    for (const Handle<Frame>& frame : Frames) frame->GenerateMeshColliders();
}

void Volume::SaveForSerialize() {
    for (const Handle<Frame>& frame : Frames) frame->SaveForSerialize();
}

void Volume::Scroll(void (Frame::*scroll)(int), int amount, bool allFrames) {
    for (int i = 0; i < NumFrames(); ++i) {
        if (allFrames || i == CurrentFrame) (*Frames[i].*scroll)(amount);
    }
}

void Volume::GenerateBasic(FillMode fillMode) {
    // Makes the new frame the current one, so the fill below leaves the other frames alone.
    AddFrame(0);
    GetCurrentFrame().GenerateBasic(fillMode);
    UpdateHitbox();
}

Color Volume::Tint() const {
    return Material ? Material->GetColor(kTintProperty) : kWhite;
}

void Volume::SetTint(Color tint) {
    // Copying keeps the tint away from other volumes that share the material. The type needs its
    // namespace here because the member of the same name hides it.
    Material = Material ? Material->Copy() : std::make_shared<quarry::Material>();
    Material->SetColor(kTintProperty, tint);
}

}  // namespace Kubrix
