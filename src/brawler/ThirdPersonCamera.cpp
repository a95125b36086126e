/*
 * Keeps the poses of the last two physics steps: each step eases from the newer one towards the
 * marker, and each frame shows a blend of the two. What is seen therefore trails the eased pose by
 * up to one step.
 */
#include "brawler/ThirdPersonCamera.h"

#include "brawler/Facing.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ThirdPersonCamera, CONFIGURED(smooth));

void ThirdPersonCamera::OnCreate() {
    if (const Handle<Object> marker = FindByName("CamPos")) pos_ = marker->transform();
    previous_ = latest_ = Here();
}

void ThirdPersonCamera::OnPhysicsStep() {
    if (!pos_) return;
    const float share = Time::Delta() * smooth;
    // Starts from the stored pose, not the transform's, because OnLateFrame has since moved that
    // to a blend.
    transform().SetPose(Lerp(latest_.position, pos_->Position(), share), latest_.rotation);
    EaseForward(transform(), pos_->Forward(), share);
    previous_ = std::exchange(latest_, Here());
}

void ThirdPersonCamera::OnLateFrame() {
    if (!pos_) return;
    // With a step of 0.02 seconds, a frame 0.005 seconds after the last step shows a quarter of
    // the way between the two.
    const float share = (Time::Now() - latest_.time) / Time::Step();
    transform().SetPose(Lerp(previous_.position, latest_.position, share),
                        Lerp(previous_.rotation, latest_.rotation, share));
}

ThirdPersonCamera::Step ThirdPersonCamera::Here() const {
    return {transform().Position(), transform().Rotation(), Time::Now()};
}

}  // namespace quarry
