/*
 * Adds each frame's look input to a running yaw and pitch, joins the recoil to them, and eases the
 * object towards the result. Start must run first, because it finds the input source and stores
 * the starting yaw from which later headings are measured. Accumulating comes before the turn,
 * since it produces the pitch that the turn reads.
 */
#include "player/SmoothMouseLook.h"

#include "core/Locator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/InputControl.h"

namespace quarry {
namespace {

float ClampAngle(float angle, float min, float max) {
    // The remainder keeps its sign, so 370 becomes 10 and -370 becomes -10; with limits of -360
    // and 360 the yaw therefore never stops.
    return Clamp(std::fmod(angle, 360.f), min, max);
}

/// Recoil that has piled up to the limit becomes part of the aim.
void FoldRecoil(float& rotation, float& recoil, float room) {
    if (room < recoil) rotation += std::exchange(recoil, 0);
}

}  // namespace

REFLECT(SmoothMouseLook, CONFIGURED(sensitivity, minimumX, maximumX, minimumY, maximumY, smoothSpeed),
        STATE(sensitivityAmt, rotationX, rotationY, recoilX, recoilY, inputY, isSnapping, currentEnemy));
REFLECT(SmoothMouseLookKeyboard, BASE(SmoothMouseLook));

void SmoothMouseLook::OnStart() {
    const auto player = Locator::Get<FPSPlayer>();
    input_ = player ? player->InputComponent : FindFirst<InputControl>();
    if (const auto body = Get<Rigidbody>()) body->FreezeRotation(true);
    originalRotation_ = Euler(0, Camera::Main()->transform().Angles().y, 0);
    sensitivityAmt = sensitivity;
}

void SmoothMouseLook::OnFrame() {
    if (Time::Delta() <= 0 || Time::Scale() <= 0) return;
    Accumulate(Vec2(input_->lookX, input_->lookY) * (sensitivityAmt * Time::Scale()));
    // Input and recoil have already been added here, so they still count while a snapping look has
    // no active enemy and the object holds its rotation.
    if (Snaps() && !(currentEnemy && currentEnemy->Active())) return;

    const Quat heading = Snaps() ? LookRotation(Flat(currentEnemy->transform().Position() - transform().Position()))
                                 : originalRotation_ * AngleAxis(rotationX + recoilX, kUp);
    const float ease = smoothSpeed * Time::Delta() * 60 / Time::Scale();
    const Vec3 angles = EulerAngles(Slerp(transform().Rotation(), heading * AngleAxis(inputY, kLeft), ease));
    transform().SetAngles({angles.x, angles.y, 0});
}

void SmoothMouseLook::Accumulate(Vec2 turn) {
    rotationX += turn.x;
    rotationY += turn.y;
    FoldRecoil(rotationX, recoilX, maximumX - turn.x);
    FoldRecoil(rotationY, recoilY, maximumY - turn.y);
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits move by the recoil so that the sum stays in range: with limits of -85 and 85 and
    // a recoil of 5, the rotation may run from -90 to 80.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
}

}  // namespace quarry
