/*
 * Moves the camera's parent after the body each late frame, then rebuilds the camera's local
 * angles, and last works out the landing dip of the weapon. Clips, bobs and the walker only leave
 * numbers in fields; they take effect here, in that order. Kicks and jolts need no undoing,
 * because each frame eases the local rotation back towards level.
 */
#include "player/CameraKick.h"

#include "core/Locator.h"
#include "engine/animation/Animation.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/WorldRecenter.h"

namespace quarry {
namespace {

/// Seconds after the world has been shifted for which the camera does not trail.
constexpr float kSnapSeconds = 0.3f;
/// On a platform a long trail would leave the camera behind.
constexpr float kRidingTrailSeconds = 0.025f;
constexpr float kKickRate = 75;
/// Degrees of roll for each unit of lean.
constexpr float kLeanRoll = 3;

}  // namespace

REFLECT(CameraKick, CONFIGURED(playerObj, weaponObj, camSmoothSpeed, landTime, landAmt),
        STATE(gun, CameraYawAmt, CameraPitchAmt, CameraRollAmt, gunDown), OPERATIONS(Respawn));
REFLECT(GameCamera);

Handle<CameraKick> CameraKick::OnMainCamera() {
    const auto camera = Camera::Main();
    return camera ? camera->Get<CameraKick>() : nullptr;
}

void CameraKick::OnCreate() {
    Locator::Add(this);
}

void CameraKick::OnStart() {
    player_ = playerObj->Get<FPSPlayer>();
    walker_ = playerObj->Get<FPSRigidBodyWalker>();
    sights_ = playerObj->Get<Ironsights>();
    recenter_ = playerObj->Get<WorldRecenter>();
    spawnPointParent_ = transform().Parent()->Position();
    spawnRotation_ = transform().Rotation();
    tempLerpPos_ = playerObj->transform().Position();
}

void CameraKick::Kick(std::string_view clip, float fadeSeconds) {
    Animation& clips = *Get<Animation>();
    // A clip that is still playing would otherwise carry on from where it is instead of starting
    // over.
    clips.Rewind(clip);
    clips.CrossFade(clip, fadeSeconds, Stopping::All);
}

void CameraKick::Jolt(float up, float left, float share) {
    // With 4 degrees up and a share of 0.5, the view rises by about 2 degrees.
    const Quat target = Euler(transform().LocalAngles() - Vec3(up, left, 0));
    transform().SetLocalRotation(Slerp(transform().LocalRotation(), target, share));
}

void CameraKick::Respawn() {
    tempLerpPos_ = spawnPointParent_ + kUp * walker_->standingCamHeight;
    // Speed left over from before the jump would swing the camera past its new place.
    dampVel_ = kZero;
    PlaceAt(tempLerpPos_);
    transform().SetRotation(spawnRotation_);
}

void CameraKick::OnLateFrame() {
    // Follow divides by the time scale, so a paused game must not get that far.
    if (Time::Delta() <= 0 || Time::Scale() <= 0) return;
    // The amounts are turning rates, so a value left behind by a finished clip would go on turning
    // the view.
    if (!Get<Animation>()->IsPlaying()) CameraYawAmt = CameraPitchAmt = CameraRollAmt = 0;
    Follow();
    Turn();
    DipOnLanding();
}

void CameraKick::Follow() {
    const Transform& body = playerObj->transform();
    if (Time::Now() < recenter_->worldRecenterTime + kSnapSeconds / Time::Scale()) {
        tempLerpPos_ = body.Position();
    } else {
        // The trail changes by no more than the frame's own time, so boarding a platform takes
        // 0.05 seconds to go from 0.075 to 0.025, without a jump.
        lerpSpeedAmt_ =
            MoveTowards(lerpSpeedAmt_, walker_->Riding() ? kRidingTrailSeconds : camSmoothSpeed, Time::Delta());
        const Vec3 target = body.Position() + body.Right() * walker_->leanPos;
        tempLerpPos_ = SmoothDamp(tempLerpPos_, target, dampVel_, lerpSpeedAmt_, Time::Delta());
    }
    // The bob is added after the smoothing and not stored in the smoothed position, or it would be
    // damped and pile up.
    PlaceAt(tempLerpPos_ + body.Right() * dampOriginX + kUp * dampOriginY);
}

void CameraKick::PlaceAt(Vec3 position) {
    transform().Parent()->SetPosition(position);
    transform().SetLocalPosition(kZero);
}

void CameraKick::Turn() {
    const float returnSpeed = Time::SinceSceneLoad() < 1 ? 32 : 4;
    const float ease = returnSpeed * Time::Delta();
    const Vec3 angles = EulerAngles(Slerp(transform().LocalRotation(), Quat(), ease));

    const Vec3 bob{-bobAngles.x, bobAngles.y, -bobAngles.z};
    const Vec3 kick = Vec3(CameraPitchAmt, CameraYawAmt, CameraRollAmt) * (kKickRate * Time::Delta());
    const float strafeRoll = walker_->sprintActive ? sights_->sprintStrafeRoll : sights_->walkStrafeRoll;
    // Easing takes away the same share of the old roll that is added here, so the roll settles at
    // the full amount at any frame rate: a lean of 1 without strafing ends at 3 degrees.
    const float roll = (kLeanRoll * walker_->leanAmt + strafeRoll * walker_->inputX) * ease;
    transform().SetLocalAngles(angles + bob + kick - Vec3(0, 0, roll));
}

void CameraKick::DipOnLanding() {
    const float elapsed = Time::Now() - landStartTime_;
    if (walker_->fallingDistance < 1.25f && !walker_->jumping) {
        // The exchange starts the dip once for each landing. The state is armed again only in the
        // air, and only after the last dip has run its full time.
        if (!std::exchange(landState_, true)) landStartTime_ = Time::Now();
    } else if (elapsed >= landTime) {
        landState_ = false;
    }

    const float direction = elapsed < landTime / 2 ? -1 : 1;
    // The value falls for the first half and climbs back in the second: 20 a second for 0.175
    // seconds reaches about -3.5. Setting it to 0 afterwards clears what uneven frames leave over.
    landValue_ = elapsed < landTime ? landValue_ + direction * landAmt * Time::Delta() : 0;
    gunDown = sights_->jumpAmt = landValue_ / (player_->zoomed ? 192 : 96);
}

void GameCamera::OnCreate() {
    Locator::Add(this);
}

}  // namespace quarry
