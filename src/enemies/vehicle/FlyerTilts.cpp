#include "enemies/vehicle/FlyerTilts.h"

#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr std::string_view kLevelling = "ReturnToOriginalRotation";

/// One degree back the way that its tilt leaned, or level at once when it is nearly so or no tilt leaned it. An angle
/// reads from 0 to 360, so a backward lean comes back up through 360. Returns whether it is level.
bool Unlean(float& angle, bool leanedUp, bool leanedDown) {
    if (angle > 1 && (leanedUp || leanedDown)) {
        angle += leanedUp ? -1 : 1;
        return false;
    }
    angle = 0;
    return true;
}

}  // namespace

REFLECT(FlyerTilts, CONFIGURED(helicopterTransform, frontTiltDegrees, backTiltDegrees, sidesTiltDegrees),
        STATE(frontTilt, backTilt, leftTilt, rightTilt),
        OPERATIONS(StartFrontTilt, StartBackTilt, StartLeftTilt, StartRightTilt, StopTilts));
REFLECT(HelicopterAnimations, BASE(FlyerTilts));
REFLECT(FlyingObjectAnimations, BASE(FlyerTilts),
        CONFIGURED(startFrontTilt, startBackTilt, startLeftTilt, startRightTilt, returnToOriginalRotation));

void FlyerTilts::StartTilt(std::string_view name, int axis, float degrees, bool FlyerTilts::*tilted) {
    if (helicopterTransform) Start(name, Tilt(name, axis, degrees, tilted));
}

void FlyerTilts::StopTilts() {
    if (helicopterTransform) Start(kLevelling, ReturnToOriginalRotation());
}

/// A positive lean counts up from 0, a negative one down from 360.
Routine FlyerTilts::Tilt(std::string_view name, int axis, float degrees, bool FlyerTilts::*tilted) {
    this->*tilted = true;
    const bool back = axis == kPitch && degrees < 0;
    const Vec3 start = helicopterTransform->Angles();
    const float last = degrees > 0 ? degrees : 360 + degrees;
    for (float lean = degrees > 0 ? 0 : 360;; lean += Sign(degrees)) {
        Vec3 angles = back ? start : helicopterTransform->Angles();
        angles[axis] = lean;
        helicopterTransform->SetAngles(angles);
        if (degrees > 0 ? lean >= last : lean <= last) break;
        co_await WaitForEndOfFrame();
    }
    Stop(name);
}

Routine FlyerTilts::ReturnToOriginalRotation() {
    for (;;) {
        Vec3 angles = helicopterTransform->Angles();
        const bool pitchLevel = Unlean(angles[kPitch], frontTilt, backTilt);
        const bool rollLevel = Unlean(angles[kRoll], leftTilt, rightTilt);
        helicopterTransform->SetAngles(angles);
        if (pitchLevel && rollLevel) break;
        co_await WaitForEndOfFrame();
    }
    frontTilt = backTilt = leftTilt = rightTilt = false;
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
