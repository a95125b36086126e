/*
 * Changes a volume's voxels over time, either in a growing sphere or at random positions. The
 * sphere's frame callback counts time, widens the radius and calls the subclass's step, which
 * visits the voxels within reach, edits the current frame and hands the touched chunks over for
 * meshing. The constructor copies back from a grid that it took at its start, while the destructor
 * hides voxels and may turn them into debris.
 */
#include "voxel/Deformers.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "voxel/Cadence.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {

REFLECT(GrowingSphere, CONFIGURED(KubrixVolume, StepDelay, StartRadius, StopRadius), STATE(radius));
REFLECT(Constructor, BASE(GrowingSphere), OPERATIONS(Construct));
REFLECT(Destructor, BASE(GrowingSphere), CONFIGURED(CreateParticles), OPERATIONS(Destruct));
REFLECT(RandomDeformer, CONFIGURED(ConstrainBox, ConstrainToBox, AddVoxels, Interval), WITHIN(NumVoxels, 0, 2560));

void GrowingSphere::OnStart() {
    radius = StartRadius;
    object().SetActive(false);
}

void GrowingSphere::OnFrame() {
    if (!KubrixVolume) return;
    if (IntervalPassed(currentTime_, StepDelay)) {
        // The radius grows before the step. With `StartRadius` 0, voxels of 0.5 and a `StopRadius`
        // of 1, there is a step at 0.5 and one at 1, and then the object is switched off.
        radius += KubrixVolume->VoxelSize;
        Step();
    }
    if (radius >= StopRadius) object().SetActive(false);
}

void GrowingSphere::ForEachVoxelInside(FunctionRef<void(KubrixPoint, Vec3)> visit) const {
    const Affine centers = KubrixVolume->VoxelCenters(transform().Rotation());
    const Vec3 middle = transform().Position();
    ForEachPoint(KubrixVolume->GetCurrentFrame().Voxels().Size(), [&](KubrixPoint p) {
        const Vec3 center = centers.Point(p.ToVector3());
        if (Distance(center, middle) <= radius) visit(p, center);
    });
}

void Constructor::OnStart() {
    if (!KubrixVolume) return;
    VoxelGrid& voxels = KubrixVolume->GetCurrentFrame().Voxels();
    // Swaps in a fresh grid of the same size without marking any voxel, which is why all chunks
    // are meshed right after.
    originalVoxels_ = std::exchange(voxels, VoxelGrid(voxels.Size()));
    KubrixVolume->UpdateAllChunks();
    GrowingSphere::OnStart();
}

void Constructor::Construct() {
    if (!KubrixVolume) return;
    Frame& frame = KubrixVolume->GetCurrentFrame();
    VoxelGrid& voxels = frame.Voxels();
    ForEachVoxelInside([&](KubrixPoint p, Vec3) {
        if (voxels[p].Active() || !originalVoxels_.Contains(p) || !originalVoxels_[p].Active()) return;
        voxels[p] = originalVoxels_[p];
        frame.SetChunkAtVoxelPositionDirty(p);
    });
    frame.UpdateChunks(false);
}

void Destructor::Destruct() {
    if (!KubrixVolume) return;
    Frame& frame = KubrixVolume->GetCurrentFrame();
    const VoxelGrid& voxels = frame.Voxels();
    const Color tint = KubrixVolume->Tint();
    Batch batch{KubrixVolume};
    ForEachVoxelInside([&](KubrixPoint p, Vec3 center) {
        if (!voxels[p].Active()) return;
        // Has to come before the voxel is hidden, because `voxels` refers to the live grid. As
        // hidden, not inactive, the voxel can be brought back by `Frame::Rebuild`.
        batch.Add(Tinted(voxels[p], tint), p, center);
        frame.SetVoxelStateAtArrayPosition(p, VoxelState::Hidden);
    });
    frame.UpdateChunks(false);

    if (!CreateParticles) return;
    SpawnDebris(batch, [&](Vec3 start) { return transform().Position() - (start + Random().InsideUnitSphere()); });
}

void RandomDeformer::OnStart() {
    voxelObject_ = Get<Volume>();
}

void RandomDeformer::OnFrame() {
    if (!voxelObject_ || !IntervalPassed(currentTime_, Interval)) return;

    const auto [low, high] = ConstrainToBox ? ConstrainBox : KubrixBox({}, voxelObject_->Size());
    const VoxelState state = AddVoxels ? VoxelState::Active : VoxelState::Hidden;
    // Past a few dozen changes for each voxel in the box, more would only repeat one another; a huge count would
    // stall the game.
    constexpr double kMostChangesPerVoxel = 32;
    const KubrixPoint size = voxelObject_->Size();
    const auto side = [](int from, int to, int end) {
        return std::max(0.0, double(std::min(to, end)) - std::max(from, 0));
    };
    // Counts the voxels of the box that lie in the volume; a box outside it gives 0, and so no
    // changes. A box of 2 by 2 by 2 holds 8, so at most 256 changes are made, however large
    // `NumVoxels` is.
    const double inBox = side(low.X, high.X, size.X) * side(low.Y, high.Y, size.Y) * side(low.Z, high.Z, size.Z);
    const int changes = static_cast<int>(std::min(double(NumVoxels), kMostChangesPerVoxel * inBox));
    for (int i = 0; i < changes; ++i) {
        // Braces evaluate from left to right, so X, Y and Z take their numbers from the random
        // sequence in a fixed order.
        const KubrixPoint position{Random().Int(low.X, high.X), Random().Int(low.Y, high.Y),
                                   Random().Int(low.Z, high.Z)};
        voxelObject_->SetVoxelAtArrayPosition(position, {state, 0, RandomVoxelColor()});
    }
}

Color32 RandomVoxelColor() {
    return TruncateToColor32({Random().Real(), Random().Real(), Random().Real(), 1});
}

}  // namespace Kubrix
