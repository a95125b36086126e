#include "enemies/vehicle/FlyerTilts.h"

#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr std::string_view kLevelling = "ReturnToOriginalRotation";

}  // namespace

REFLECT(FlyerTilts, CONFIGURED(helicopterTransform, frontTiltDegrees, backTiltDegrees, sidesTiltDegrees),
        OPERATIONS(StartFrontTilt, StartBackTilt, StartLeftTilt, StartRightTilt, StopTilts));
REFLECT(HelicopterAnimations, BASE(FlyerTilts));
REFLECT(FlyingObjectAnimations, BASE(FlyerTilts),
        CONFIGURED(startFrontTilt, startBackTilt, startLeftTilt, startRightTilt, returnToOriginalRotation));

void FlyerTilts::StartTilt(std::string_view name, int axis, float degrees) {
    if (helicopterTransform) Start(name, Tilt(name, axis, degrees));
}

void FlyerTilts::StopTilts() {
    if (helicopterTransform) Start(kLevelling, ReturnToOriginalRotation());
}

Routine FlyerTilts::Tilt(std::string_view name, int axis, float degrees) {
    tilted_[axis] = true;
    for (float lean = 0;; ++lean) {
        Vec3 angles = helicopterTransform->Angles();
        angles[axis] = lean * Sign(degrees);
        helicopterTransform->SetAngles(angles);
        if (lean >= std::abs(degrees)) break;
        co_await WaitForEndOfFrame();
    }
    Stop(name);
}

Routine FlyerTilts::ReturnToOriginalRotation() {
    for (;;) {
        Vec3 angles = helicopterTransform->Angles();
        for (const int axis : {kPitch, kRoll}) {
            angles[axis] = tilted_[axis] ? MoveTowards(DeltaAngle(0, angles[axis]), 0, 1) : 0;
        }
        helicopterTransform->SetAngles(angles);
        if (angles[kPitch] == 0 && angles[kRoll] == 0) break;
        co_await WaitForEndOfFrame();
    }
    tilted_ = {};
    Stop(kLevelling);
}

void HelicopterAnimations::OnCreate() {
    if (!helicopterTransform) helicopterTransform = transform().Find("Helicopter_anim");
}

void FlyingObjectAnimations::OnFrame() {
    if (std::exchange(startFrontTilt, false)) StartFrontTilt();
    if (std::exchange(startBackTilt, false)) StartBackTilt();
    if (std::exchange(startLeftTilt, false)) StartLeftTilt();
    if (std::exchange(startRightTilt, false)) StartRightTilt();
    if (std::exchange(returnToOriginalRotation, false)) StopTilts();
}

}  // namespace quarry
