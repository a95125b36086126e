/*
 * Takes voxels out of the current frame and gathers them, tinted, in a batch with their world
 * positions. An explosion probes a sphere at half-voxel steps and leaves the batch to its caller,
 * while a destruction walks the whole grid and turns its batch into debris at once. Both record a
 * voxel before hiding it, so that the batch gets it in its active state.
 */
#include "engine/math/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "voxel/Volume.h"
#include "voxel/VoxelParticleSystem.h"

namespace Kubrix {
namespace {

/// Where an explosion probes one axis of the grid, and the voxel that it finds there.
struct Sample {
    float position;
    int index;
};

/// Every half voxel from `center - radius` to `center + radius`, as far as that falls on the `length` voxels.
/// Indexes are truncated, so the first voxel also takes the samples just before it.
std::vector<Sample> SamplesAlong(float center, float radius, float voxelSize, int length) {
    const double step = voxelSize / 2, start = center - radius;
    // Skips whole steps that lie more than a voxel before the grid, so the bounded loop below is
    // long enough for any radius. With voxels of 1, centre 0 and radius 10, it starts at -1
    // instead of -10.
    const double firstUseful = start + step * std::max(0.0, std::floor((-voxelSize - start) / step));
    std::vector<Sample> samples;
    for (int i = 0; i < 2 * (length + 2); ++i) {
        const auto position = static_cast<float>(firstUseful + step * i);
        // Written as a negation so that a NaN ends the loop too; a negative radius gives no
        // samples either.
        if (!(position <= center + radius)) break;
        const int index = TruncateToInt(position / voxelSize);
        if (index >= 0 && index < length) samples.push_back({position, index});
    }
    return samples;
}

}  // namespace

REFLECT_ENUM(ExplodeValueFilterOperation, LessThan, LessThanOrEqualTo, EqualTo, GreaterThanOrEqualTo, GreaterThan);

bool Volume::FilterExplosion(int value, int valueFilter, ExplodeValueFilterOperation operation) {
    switch (operation) {
        case ExplodeValueFilterOperation::LessThan: return value < valueFilter;
        case ExplodeValueFilterOperation::LessThanOrEqualTo: return value <= valueFilter;
        case ExplodeValueFilterOperation::EqualTo: return value == valueFilter;
        // Value is an unsigned byte, so the defaults of Explode, this comparison with 0, let every
        // voxel through.
        case ExplodeValueFilterOperation::GreaterThanOrEqualTo: return value >= valueFilter;
        case ExplodeValueFilterOperation::GreaterThan: return value > valueFilter;
    }
    return false;
}

Batch Volume::Explode(Vec3 position, float explosionRadius, int valueFilter, ExplodeValueFilterOperation operation) {
    Batch batch{this};
    // SamplesAlong divides by the voxel size.
    if (!(VoxelSize > 0)) return batch;

    Frame& frame = GetCurrentFrame();
    const VoxelGrid& voxels = frame.Voxels();
    const Color tint = Tint();
    // At a scale of 1 this is the centre as seen from the grid's lowest corner, which is also
    // where the samples are counted from.
    const Vec3 center = transform().InverseTransformPoint(position + transform().Rotation() * Pivot);
    const auto along = [&](int axis) {
        return SamplesAlong(center[axis], explosionRadius, VoxelSize, voxels.Size()[axis]);
    };
    const std::vector<Sample> xs = along(0), ys = along(1), zs = along(2);

    for (const Sample& x : xs) {
        for (const Sample& y : ys) {
            for (const Sample& z : zs) {
                const KubrixPoint index{x.index, y.index, z.index};
                const Voxel& voxel = voxels[index];
                if (!voxel.Active() || !FilterExplosion(voxel.Value, valueFilter, operation)) continue;

                const Vec3 sample{x.position, y.position, z.position};
                // Cuts the probed cube down to a sphere. One sample within the radius is enough to
                // take the voxel, even if its centre lies outside.
                if (Distance(sample, center) > explosionRadius) continue;
                batch.Add(Tinted(voxel, tint), index, transform().TransformPoint(sample - Pivot));
                // Samples are half a voxel apart, so a voxel comes up several times; once hidden,
                // it fails the Active test above and is not added again.
                frame.SetVoxelStateAtArrayPosition(index, VoxelState::Hidden);
            }
        }
    }
    return batch;
}

Affine Volume::VoxelCenters(Quat pivotTurn) const {
    const Transform& place = transform();
    // The half voxel moves from corner to centre: with no turn, pivot or offset and voxels of 0.1,
    // position (3, 0, 0) lands at (0.35, 0.05, 0.05).
    return {place.Right() * VoxelSize, place.Up() * VoxelSize, place.Forward() * VoxelSize,
            place.Position() + pivotTurn * (Vec3(VoxelSize / 2) - Pivot)};
}

void Volume::Destruct(float particleVelocity, bool actuallyDestroyVoxels) {
    Frame& frame = GetCurrentFrame();
    const VoxelGrid& voxels = frame.Voxels();
    const Affine centers = VoxelCenters(transform().Rotation());
    const Color tint = Tint();
    ForEachPoint(voxels.Size(), [&](KubrixPoint p) {
        if (!voxels[p].Active()) return;
        destructBatch_.Add(Tinted(voxels[p], tint), p, centers.Point(p.ToVector3()));
        if (actuallyDestroyVoxels) frame.SetVoxelStateAtArrayPosition(p, VoxelState::Hidden);
    });

    SpawnDebris(destructBatch_, [&](Vec3 start) {
        // Speeds spread evenly from 0 to twice the velocity, which averages out at the velocity
        // itself.
        return Normalize(start - transform().Position()) * Random().Real(0, 2 * particleVelocity);
    });
    // The batch is a member that is used again, so voxels left in it would burst a second time.
    destructBatch_.Clear();
}

}  // namespace Kubrix
