/*
 * Drives a car from the player's input or a simple chaser, blasts voxels at every collision, and
 * rights the car after it rolls over. Each frame one source yields `Controls`, `Apply` passes them
 * to the wheels, and then the countdown and the lift run. While `resetting` is set, the controls
 * are zero and `TurnUpright` moves the body by hand. The chaser's decisions rest on its target,
 * steering and timers, which carry over from frame to frame.
 */
#include "voxel/demos/DerbyCar.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "voxel/Exploder.h"

namespace Kubrix {
namespace {

/// A chaser loses interest once in so many frames, on average.
constexpr int kFramesPerTarget = 500;
/// A target this close to the line of travel counts as straight ahead.
constexpr float kAimTolerance = 2;
constexpr float kStuckSpeed = 1, kStuckSeconds = 3, kReverseSeconds = 5;
constexpr float kRolledOverDegrees = 80, kSecondsBeforeReset = 3;

}  // namespace

REFLECT(DerbyCar::AxleInfo, CONFIGURED(leftWheel, rightWheel, motor, steering));
REFLECT(DerbyCar, CONFIGURED(Color, IsPlayerControlled, axleInfos, maxMotorTorque, maxSteeringAngle),
        STATE(steerAmount, stuckTime, reverseTime, targetCar, resetting));
REFLECT(DerbyShadow);

void DerbyCar::OnCreate() {
    exploder_ = transform().Find("Exploder")->Get<Exploder>();
    rigidBody_ = Get<Rigidbody>();
    InitPhysics();

    Volume& body = *transform().Find("Body")->Get<Volume>();
    body.SetTint(Color);
    body.UpdateAllChunks();

    if (!IsPlayerControlled) return;
    mainCamera_ = transform().Find("Main Camera");
    cameraStartPosition_ = mainCamera_->LocalPosition();
}

/// The wheels start just clear of the ground.
void DerbyCar::InitPhysics() {
    transform().Translate(kUp * 0.01f);
}

void DerbyCar::OnFrame() {
    Apply(resetting ? Controls() : IsPlayerControlled ? DriveByPlayer() : Chase());
    CountDownToReset();
    if (resetting) TurnUpright();
}

DerbyCar::Controls DerbyCar::DriveByPlayer() {
    const float easing = 10 * Time::Delta();
    const Vec3 swing = kRight * (steerAmount * Length(rigidBody_->Velocity()) * 0.1f);
    mainCamera_->SetLocalPosition(Slerp(mainCamera_->LocalPosition(), cameraStartPosition_ + swing, easing));
    mainCamera_->SetLocalRotation(RotateTowards(mainCamera_->LocalRotation(), Euler(20, 0, steerAmount * 5), easing));
    return {Input::Axis("Horizontal"), Input::Axis("Vertical")};
}

DerbyCar::Controls DerbyCar::Chase() {
    Controls controls;
    if (targetCar) {
        SteerAtTarget();
        // Backing off only reverses the throttle; the wheels go on steering at the target.
        controls = {steerAmount, reverseTime > 0 ? -1.f : 1.f};
    } else {
        PickTarget();
    }
    BackOffWhenStuck();
    if (Random().Int(0, kFramesPerTarget) == 0) targetCar = nullptr;
    return controls;
}

void DerbyCar::PickTarget() {
    const std::vector<Handle<Object>> cars = FindAllByTag("Car");
    if (cars.empty()) return;
    // Picking itself leaves the target empty, so the car coasts and draws again next frame.
    if (const Object& car = *Random().Pick(cars); &car != &object()) targetCar = car.Get<DerbyCar>();
}

void DerbyCar::SteerAtTarget() {
    // With a forward of length 1 this is the sideways offset in world units, positive to the
    // right. Facing along z with the target at an offset of (3, 0, 10), it is 3, which exceeds the
    // tolerance.
    const float toTheRight = Cross(transform().Forward(), targetCar->transform().Position() - transform().Position()).y;
    if (std::abs(toTheRight) > kAimTolerance) {
        // From the middle it takes 40 frames to reach full lock, and 10 to come back.
        steerAmount += 0.025f * Sign(toTheRight);
    } else if (steerAmount != 0) {
        steerAmount -= 0.1f * Sign(steerAmount);
    }
    steerAmount = Clamp(steerAmount, -1, 1);
}

void DerbyCar::BackOffWhenStuck() {
    if (Length(rigidBody_->Velocity()) > kStuckSpeed) {
        stuckTime = 0;
    } else if ((stuckTime += Time::Delta()) > kStuckSeconds) {
        stuckTime = 0;
        // The stuck timer keeps running while the car backs off, so one that still cannot move
        // after another three seconds starts the five seconds again.
        reverseTime = kReverseSeconds;
    }
    if (reverseTime > 0) reverseTime -= Time::Delta();
}

void DerbyCar::Apply(Controls controls) {
    const float angle = controls.steering * maxSteeringAngle;
    for (const AxleInfo& axle : axleInfos) {
        for (const Handle<WheelCollider>& wheel : {axle.leftWheel, axle.rightWheel}) {
            if (axle.steering) wheel->steerAngle = angle;
            if (axle.motor) wheel->motorTorque = controls.throttle * maxMotorTorque;
        }
    }
    // These two children turn with the steering angle whatever the axles' flags say.
    for (const char* wheel : {"Wheels/WheelFL", "Wheels/WheelFR"}) {
        transform().Find(wheel)->SetLocalAngles({0, angle, 0});
    }
}

float DerbyCar::Roll() const {
    return std::abs(DeltaAngle(transform().Angles().z, 0));
}

/// Once begun, it runs out even if the car falls back on its wheels.
void DerbyCar::CountDownToReset() {
    // A running countdown or lift must not be started afresh.
    if (Roll() > kRolledOverDegrees && resetTime_ <= 0 && !resetting) resetTime_ = kSecondsBeforeReset;
    if (resetTime_ <= 0) return;

    resetTime_ -= Time::Delta();
    if (resetTime_ > 0) return;
    resetting = true;
    targetResetPosition_ = transform().Position() + kUp * 2.f;
    // Pitch and heading stay; only the roll is cleared.
    targetResetRotation_ = Euler(transform().Angles().x, transform().Angles().y, 0);
}

void DerbyCar::TurnUpright() {
    // Physics is held off while the pose is set by hand, or gravity would pull against the lift.
    rigidBody_->Sleep();
    rigidBody_->SetUseGravity(false);
    const float easing = 5 * Time::Delta();
    transform().SetPose(Slerp(transform().Position(), targetResetPosition_, easing),
                        Lerp(transform().Rotation(), targetResetRotation_, easing));
    // Easing only approaches its goal, so being within 0.2 units and 5 degrees counts as arrived.
    if (Distance(transform().Position(), targetResetPosition_) > 0.2f || Roll() > 5) return;

    resetting = false;
    rigidBody_->WakeUp();
    rigidBody_->SetUseGravity(true);
}

void DerbyCar::OnCollisionEnter(const Collision& collision) {
    Vec3 sum;
    for (const ContactPoint& contact : collision.contacts) sum += contact.point;
    // At least 1, so that a collision without contacts does not divide by zero.
    const Vec3 middle = sum / std::max(static_cast<float>(collision.contacts.size()), 1.f);
    exploder_->transform().SetPosition(middle + kUp * 0.25f);
    exploder_->Explode({0, 7, 0});
}

void DerbyShadow::OnLateFrame() {
    constexpr float kClearOfFloor = 0.03f;
    const Transform& car = *transform().Parent();
    // The pose is built from the car's heading and its place on the floor alone, so pitch, roll
    // and height do not reach the shadow.
    transform().SetPose(Flat(car.Position()) + kUp * kClearOfFloor, Euler(90, car.Angles().y, 0));
}

}  // namespace Kubrix
