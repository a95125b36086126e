/*
 * Moves a character over voxels by probing single points, and lets a camera glide after it. In
 * each frame the walker turns, steps, looks for support, and then falls or climbs. The order
 * matters: support is tested where the step has ended, and the last phase acts on that result,
 * while `Walk` still goes by the `falling` and `climbing` of the frame before.
 */
#include "voxel/demos/Walker.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "voxel/BasicAnimator.h"

namespace Kubrix {
namespace {

constexpr float kStride = 0.075f;
constexpr float kClimbStep = 0.1f;
constexpr float kStickDeadZone = 0.1f;
constexpr float kCameraEasing = 0.1f;
constexpr float kZoomStep = 0.5f;

}  // namespace

REFLECT(RPGCharacterController, CONFIGURED(TopAnimator, BottomAnimator), STATE(falling, climbing));
REFLECT_ENUM(RPGCamera::CameraType, Orthographic, Isometric);
REFLECT(RPGCamera, CONFIGURED(Character, Type, OffsetOrthographic, MinOrthographic, MaxOrthographic, OffsetIsometric,
                              MinIsometric, MaxIsometric));

void RPGCharacterController::OnFrame() {
    const Vec2 stick{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    Face(stick);
    // The stronger axis only decides whether to walk; the stride is the same for a slight push and
    // a full one.
    Walk(std::max(std::abs(stick.x), std::abs(stick.y)) >= kStickDeadZone && !falling && !climbing);
    CheckFallCollisions();
    FallOrClimb();
}

void RPGCharacterController::Face(Vec2 stick) {
    // Vertical input wins, so a diagonal stick walks along z.
    if (stick.y != 0) {
        transform().SetAngles({0, stick.y > 0 ? 0 : 180, 0});
    } else if (stick.x != 0) {
        transform().SetAngles({0, stick.x > 0 ? 90 : 270, 0});
    }
}

void RPGCharacterController::Walk(bool walking) {
    if (walking) transform().Translate(CheckCollisions(kForward * kStride));
    for (const Handle<BasicAnimator>& animator : {TopAnimator, BottomAnimator}) {
        walking ? animator->Play() : animator->Pause();
    }
}

Vec3 RPGCharacterController::CheckCollisions(Vec3 speed) const {
    // Five strides ahead, from the knees to the top of the head. Anything lower is walked into, and then climbed.
    for (int tenths = 8; tenths < 20; ++tenths) {
        // The probes sit at heights from 0.8 to 1.9, and 0.375 ahead for a stride of 0.075.
        if (IsVoxelAtPoint(transform().TransformPoint(speed * 5.f + kUp * (tenths / 10.f)))) return kZero;
    }
    return speed;
}

void RPGCharacterController::CheckFallCollisions() {
    // These are world directions, whichever way the character faces. The probe above makes one
    // that has sunk into the ground count as supported, so that it climbs out instead of falling.
    const auto supports = [&](Vec3 direction) { return IsVoxelAtPoint(transform().Position() + direction * 0.2f); };
    const bool supported = std::ranges::any_of(std::array{kLeft, kRight, kDown, kUp}, supports);
    // Resets the speed just when support is lost. The first step down is then 0.11, the next 0.12,
    // and so on.
    if (!supported && !falling) fallSpeed_ = 0.1f;
    falling = !supported;
}

void RPGCharacterController::FallOrClimb() {
    if (falling) {
        fallSpeed_ += 0.01f;
        return transform().Translate(kDown * fallSpeed_, Space::World);
    }
    climbing = IsVoxelAtPoint(transform().Position() + kUp * kClimbStep);
    if (climbing) transform().Translate(kUp * kClimbStep, Space::World);
}

bool RPGCharacterController::IsVoxelAtPoint(Vec3 point) const {
    return std::ranges::any_of(Volume::Tagged(), [&](const Handle<Volume>& volume) {
        // Compares the direct parent alone; without this the character's own body would block and
        // support it.
        return volume->transform().Parent().Find() != &transform() && volume->IsSolidAt(point);
    });
}

void RPGCamera::OnFrame() {
    const bool isometric = Type == CameraType::Isometric;
    if (isometric) {
        Follow(OffsetIsometric, {MinIsometric, MaxIsometric}, 45);
    } else {
        Follow(OffsetOrthographic, {MinOrthographic, MaxOrthographic}, 0);
    }
    Zoom();
    // Comes after the move, so the new view takes effect in the next frame.
    if (Input::Pressed(Key::Space)) Type = isometric ? CameraType::Orthographic : CameraType::Isometric;
}

void RPGCamera::Follow(Vec3 offset, Bounds limits, float yaw) {
    const Vec3 goal = limits.ClosestPoint(Character->Position() + offset);
    // Covers a tenth of the remaining way per frame: a distance of 10 shrinks to 9, then to 8.1.
    transform().SetPose(Lerp(transform().Position(), goal, kCameraEasing),
                        Lerp(transform().Rotation(), Euler(45, yaw, 0), kCameraEasing));
}

void RPGCamera::Zoom() {
    const float wheel = Input::Axis("Mouse ScrollWheel");
    float& size = Get<Camera>()->orthographicSize;
    if (wheel < 0) size += kZoomStep;
    // Keeps the size above zero: 1 goes to 0.5, and there zooming in stops.
    if (wheel > 0 && size > kZoomStep) size -= kZoomStep;
}

}  // namespace Kubrix
