/*
 * Holds the shared arithmetic for aiming and turning. The turning functions move a body by one
 * frame's share, scaled by the frame time, so they have to be called every frame until it faces
 * its target.
 */
#include "enemies/vehicle/Gunnery.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

std::optional<RaycastHit> Glance(Transform& eye, Vec3 target, float range, LayerMask layers) {
    constexpr float kRadiansASecond = 10;
    // Taken before `LookAt` changes the forward direction, or the ray would have no lag. A frame
    // of 0.02 seconds allows 0.2 radians, about 11.5 degrees.
    const Vec3 sight = RotateTowards(eye.Forward(), target - eye.Position(), Degrees(kRadiansASecond * Time::Delta()));
    eye.LookAt(target);
    return Physics::Raycast(eye.Position(), sight, range, layers);
}

void AimMuzzle(Transform& muzzle, Vec3 shooter, Vec3 target, float inaccuracy, const Handle<Transform>& ghost) {
    // At a distance of 50, an inaccuracy of 2 degrees gives an offset of about 1.75.
    const float miss = Distance(shooter, target) * std::tan(Radians(inaccuracy));
    const Vec3 side{Random().Int(-1, 2), Random().Int(-1, 2), 0};
    const Vec3 aimPoint = target + side * miss;
    muzzle.LookAt(aimPoint);
    if (ghost) ghost->SetPose(aimPoint, LookRotation(shooter - aimPoint));
}

float GunDepression(Vec3 flyer, Vec3 target, float heightOffset) {
    return Degrees(std::atan2(flyer.y - (target.y + heightOffset), Distance(flyer, target)));
}

float EaseTowards(Transform& body, Vec3 direction, float rate) {
    const Quat target = LookRotation(direction);
    body.SetRotation(Slerp(body.Rotation(), target, rate * Time::Delta()));
    return Angle(body.Rotation(), target);
}

void SwivelTowards(Transform& body, Vec3 direction, float rate) {
    const Vec3 heading = Flat(body.Forward());
    const float most = Degrees(rate * Time::Delta());
    const float turn = Clamp(SignedAngle(heading, Flat(direction), kUp), -most, most);
    // Rebuilding from the flat heading also removes pitch and roll. The clamp lets a small
    // remaining turn finish exactly, without overshooting.
    body.SetRotation(AngleAxis(turn, kUp) * LookRotation(heading));
}

}  // namespace quarry
