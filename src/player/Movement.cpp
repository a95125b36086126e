/*
 * Drives the player's body from the stick axes. Each frame it mirrors the stick as four directions
 * into `UIInputManager`, and each physics step it pushes the body unless the walker has no control
 * or slides. A popup zeroes the axes through `InputControl::StickHeld`.
 */
#include "player/Movement.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "player/BounceEffect.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/UIInputManager.h"

namespace quarry {
namespace {

// Deflections up to this size press no direction.
constexpr float kLeastPush = 0.05f;
constexpr float kSpringSpeed = 10;
/// Keeps rounding from making a body that coasts at full speed look slow enough to be driven again.
constexpr float kSpeedTolerance = 0.999f;

}  // namespace

REFLECT(Movement, CONFIGURED(speed, dashing), OPERATIONS(Jump));

float Movement::Axis::Horizontal() {
    return InputControl::StickHeld() ? 0 : Input::RawAxis("Horizontal") * *horizontal;
}

float Movement::Axis::Vertical() {
    return InputControl::StickHeld() ? 0 : Input::RawAxis("Vertical") * *vertical;
}

Vec3 Movement::Axis::Both() {
    // Clamped so that a diagonal is no faster: (1, 1) becomes about (0.71, 0.71).
    return ClampLength(Vec3(Horizontal(), 0, Vertical()), 1);
}

StickDirections Movement::Axis::Directions() {
    const Vec3 stick = Both();
    return {.left = (stick.x < -kLeastPush),
            .right = (stick.x > kLeastPush),
            .forward = (stick.z > kLeastPush),
            .back = (stick.z < -kLeastPush)};
}

void Movement::OnStart() {
    walker_ = Get<FPSRigidBodyWalker>();
    bounce_ = Get<BounceEffect>();
}

void Movement::OnFrame() {
    const auto buttons = UIInputManager::Instance();
    if (!buttons) return;
    const StickDirections stick = Axis::Directions();
    buttons->getLeft = stick.left;
    buttons->getRight = stick.right;
    buttons->getForward = stick.forward;
    buttons->getBack = stick.back;
}

void Movement::OnPhysicsStep() {
    if (!walker_->InControl() || walker_->Sliding()) return;
    const Quat facing = walker_->rigidbody()->Rotation();
    if (!bounce_->IsBouncing()) {
        Drive(facing * (dashing ? kForward : Axis::Both()));
    } else if (walker_->grounded) {
        // In a bounce the push is mirrored at the surface that was hit, and in mid-air there is
        // none.
        Drive(Reflect(facing * Axis::Both(), bounce_->Normal()));
    }
}

void Movement::Drive(Vec3 direction) {
    Rigidbody& body = *walker_->rigidbody();
    const Vec3 push = direction * speed;
    // Only tops up a body that is too slow: with a push of 3, one at 2.9 gets it and one at 3
    // coasts. A centred stick gives a push of 0 and so never brakes.
    if (Length(body.Velocity()) < Length(push) * kSpeedTolerance) body.AddForce(push, ForceMode::VelocityChange);
}

void Movement::Jump() {
    Rigidbody& body = *walker_->rigidbody();
    // The latch gives one impulse, however long the key is held.
    if (Input::Held("Jump") && !jump_) {
        body.AddForce(kUp * kSpringSpeed, ForceMode::VelocityChange);
        jump_ = true;
    }
    if (Approximately(body.Velocity().y, 0)) jump_ = false;
}

}  // namespace quarry
