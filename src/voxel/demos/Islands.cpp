/*
 * Lets the player fly about and edit volumes with the mouse. One button blasts a hole at the first
 * solid voxel along the view, the other adds a voxel just before it. Both march along the ray in
 * small steps and stop at the first solid point within `kReach`.
 */
#include "voxel/demos/Islands.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "voxel/Deformers.h"
#include "voxel/VoxelParticleSystem.h"
#include "voxel/demos/DemoKeys.h"

namespace Kubrix {
namespace {

constexpr float kReach = 50;
constexpr float kBlastRadius = 2;
constexpr float kAddingStep = 0.05f;
constexpr float kSteepestPitch = 85;

void BlowHole(Ray aim) {
    const std::optional<RaycastHit> hit = Physics::Raycast(aim.origin, aim.direction);
    const Handle<Volume> volume = hit ? hit->collider->GetInParents<Volume>() : nullptr;
    // A size of zero would keep the march below from ever advancing; the negated test also turns
    // away NaN.
    if (!volume || !(volume->VoxelSize > 0)) return;

    // The collider may only be a box around the voxels.
    const Ray inside{hit->point, aim.direction};
    // Goes half a voxel a step; at a size of 0.1 that is up to 1000 steps.
    for (float distance = 0; distance < kReach; distance += volume->VoxelSize / 2) {
        const Vec3 center = inside.At(distance);
        if (!volume->IsSolidAt(center)) continue;

        SpawnDebris(volume->Explode(center, kBlastRadius),
                    [&](Vec3 start) { return (start - center) * Random().Real(0, 2); });
        return PlayDebrisSound();
    }
}

void AddVoxel(Ray aim) {
    const std::vector<Handle<Volume>> volumes = Volume::Tagged();
    for (float distance = 0; distance < kReach; distance += kAddingStep) {
        const auto struck =
            std::ranges::find_if(volumes, [&](const auto& volume) { return volume->IsSolidAt(aim.At(distance)); });
        if (struck == volumes.end()) continue;

        const Vec3 before = aim.At(distance - kAddingStep);
        // The point one step back must hold an empty voxel of the same volume; otherwise the click
        // adds nothing.
        if (const std::optional<Voxel> there = (*struck)->GetVoxelAtWorldPosition(before); there && !there->Active()) {
            (*struck)->SetVoxelAtWorldPosition(before, {VoxelState::Active, Voxel::kDefaultValue, RandomVoxelColor()});
        }
        return;
    }
}

}  // namespace

REFLECT(IslandsClickBoom);
REFLECT(IslandsFlight, CONFIGURED(speed, sensitivity));

void IslandsClickBoom::OnFrame() {
    const Ray aim{transform().Position(), transform().Forward()};
    if (Input::Pressed(Key::Mouse1)) BlowHole(aim);
    if (Input::Pressed(Key::Mouse2)) AddVoxel(aim);
}

void IslandsFlight::OnFrame() {
    const Vec3 angles = transform().Angles();
    // Angles may come back as 350 for 10 degrees up; `DeltaAngle` makes that -10, where the clamp
    // would otherwise cut it to 85.
    const float pitch = DeltaAngle(0, angles.x) - Input::Axis("Mouse Y") * sensitivity;
    const float yaw = angles.y + Input::Axis("Mouse X") * sensitivity;
    transform().SetAngles({Clamp(pitch, -kSteepestPitch, kSteepestPitch), yaw, 0});
    transform().Translate(Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")) * (speed * Time::Delta()));
}

}  // namespace Kubrix
