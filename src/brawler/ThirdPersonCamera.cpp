#include "brawler/ThirdPersonCamera.h"

#include "brawler/Facing.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ThirdPersonCamera, CONFIGURED(smooth));

void ThirdPersonCamera::OnCreate() {
    if (const Handle<Object> marker = FindByName("CamPos")) marker_ = marker->transform();
}

void ThirdPersonCamera::OnPhysicsStep() {
    if (!marker_) return;
    const float share = Time::Delta() * smooth;
    transform().SetPosition(Lerp(transform().Position(), marker_->Position(), share));
    EaseForward(transform(), marker_->Forward(), share);
}

}  // namespace quarry
