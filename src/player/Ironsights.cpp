/*
 * Moves the weapon in view and the field of view smoothly towards targets, and picks new targets
 * every frame. `OnFrame` eases towards last frame's targets first, then `ChooseStance` turns the
 * walker's state into offsets, breathing and bob strength. `SightsUp` decides which of two poses
 * combines these into `nextPos_`, and the pose also passes bob amounts to the head. The stance
 * must be chosen before the pose, which reads it and may overrule its field of view. Parts of the
 * stance carry over between frames, so that they can change gradually.
 */
#include "player/Ironsights.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HeadBob.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

/// Seconds for which a shot pushes the weapon back, and which it takes to follow.
constexpr float kKickBackSeconds = 0.1f;
constexpr float kKickBackSmoothing = 0.25f;
/// Units a second at which the weapon swings across for a sprint.
constexpr float kSprintShiftSpeed = 16;
constexpr float kSprintLift = 0.015f;
/// Where the weapon goes when the player is low.
constexpr Vec2 kCrouchedOffset{-0.0125f, -0.005f};
/// The weapon's share of the head's bob, before the stance divides it.
constexpr float kWeaponBobGain = 12;
/// A strong scope would otherwise leave the weapon camera no field of view at all.
constexpr float kNarrowestWeaponFov = 5;

}  // namespace

REFLECT(BobPose, CONFIGURED(horizontal, vertical, pitch, roll, yaw, speed));
REFLECT(Ironsights,
        CONFIGURED(CameraObj, WeapCameraObj, AimingSmoothMouseLookComponent, defaultFov, sprintFov, weaponCamFovDiff,
                   zoomMode, zoomSensitivity, sightsUpSnd, sightsDownSnd, sprintStrafeRoll, walkStrafeRoll,
                   cameraIdleBob, cameraSwimBob, walkBob, crouchBob, proneBob, zoomBob, sprintBob),
        STATE(weapon, reloading, switchMove, climbMove, jumpAmt, side, raise, nextFov));

void Ironsights::OnStart() {
    player_ = Get<FPSPlayer>();
    walker_ = Get<FPSRigidBodyWalker>();
    verticalBob_ = Get<VerticalBob>();
    horizontalBob_ = Get<HorizontalBob>();
    look_ = CameraObj->Get<SmoothMouseLook>();
    camera_ = CameraObj->GetInChildren<Camera>();
    weaponCamera_ = WeapCameraObj->Get<Camera>();
}

void Ironsights::OnFrame() {
    // With no weapon there is nothing to pose, and while time stands still there is nothing to
    // ease.
    if (!weapon || Time::Delta() <= 0) return;
    MoveWeapon();
    EaseFieldOfView();
    ChooseStance();
    SetSightsUp(SightsUp());
    if (sightsUp_) {
        PoseAtSights();
    } else {
        PoseAtHip();
    }
}

void Ironsights::MoveWeapon() {
    const float across = sightsUp_ ? 0.09f : player_->weaponManager->switching ? 0.2f : 0.18f;
    // Raised sights make the weapon follow faster sideways and up, but slower in depth.
    const Vec3 seconds{across, across, sightsUp_ ? 0.15f : 0.1f};
    for (int axis = 0; axis < 3; ++axis) {
        newPos_[axis] = SmoothDamp(newPos_[axis], nextPos_[axis], dampVel_[axis], seconds[axis], Time::Delta());
    }

    // The kick is aimed for during 0.1 seconds after a shot, less than the smoothing time, so a
    // single shot covers only part of it. Quick fire keeps the target up and pushes the weapon
    // further.
    const bool justFired = Time::Now() < weapon->shootStartTime + kKickBackSeconds;
    const float kickBack = player_->zoomed ? weapon->kickBackAmtZoom : weapon->kickBackAmtUnzoom;
    zPosRec_ = SmoothDamp(zPosRec_, justFired ? kickBack : 0, recZDamp_, kKickBackSmoothing, Time::Delta());
    // The kick is added on top and kept out of `newPos_`, or it would feed back into the
    // smoothing.
    gun->SetLocalPosition(newPos_ + kForward * zPosRec_);
}

void Ironsights::EaseFieldOfView() {
    float& fov = camera_->fieldOfView;
    // Uses the view as it was before this frame's easing. With a difference of 20, a view of 75
    // gives 55, while a scope's 15 would give -5 and is held at 5.
    weaponCamera_->fieldOfView = std::max(fov - weaponCamFovDiff, kNarrowestWeaponFov);
    fov = SmoothDamp(fov, nextFov, dampFOV_, sightsUp_ ? 0.09f : 0.18f, Time::Delta());
}

bool Ironsights::Upright() const {
    // Someone rising from a crouch counts as low until 85 percent of the standing height is
    // reached.
    return !walker_->crouched && walker_->midPos >= 0.85f * walker_->standingCamHeight;
}

bool Ironsights::AimsFirearm() const {
    // A melee weapon can be zoomed too, but has no sights to look through.
    return player_->zoomed && !weapon->IsMelee();
}

void Ironsights::ChooseStance() {
    // Field of view and breath start afresh each frame; offset, swing and sprint shift keep their
    // values unless the chosen stance sets them.
    nextFov = defaultFov;
    stance_.breath = {0, 0};
    if (!walker_->moving) {
        StandStill();
    } else if (CarriesLow()) {
        CarryLow();
    } else {
        Walk();
    }
}

void Ironsights::StandStill() {
    // Dropping the shift at once causes no jump, since `MoveWeapon` smooths the way to the new
    // pose.
    stance_.sprintShift = 0;
    stance_.bobDivisor = 96;
    stance_.offset = reloading || Upright() || player_->zoomed ? Vec2(0) : kCrouchedOffset;
    // A divisor, so larger means steadier: 800 sways the weapon by up to 0.00125 units, aiming by
    // a sixth of that, and swimming by twice as much.
    const float calm = AimsFirearm() ? 4800 : walker_->swimming ? 400 : 800;
    // The two rates differ, so the weapon wanders in a loop that repeats only about every 25
    // seconds instead of along a line.
    stance_.breath = Vec2(std::sin(Time::Now() * 1.25f), std::sin(Time::Now() * 1.5f)) / calm;
}

void Ironsights::Walk() {
    stance_.swing = {1, 1};
    stance_.sprintShift = MoveTowards(stance_.sprintShift, 0, kSprintShiftSpeed * Time::Delta());
    // Aiming passes on more of the head's bob, 12 / 96 against 12 / 216, but with the sights up
    // the head itself bobs far less, by `zoomBob`.
    stance_.bobDivisor = AimsFirearm() && !reloading ? 96 : 216;
    if (reloading || AimsFirearm()) {
        stance_.offset = {0, 0};
    } else {
        stance_.offset = Vec2(0, -0.005f) + (Upright() ? Vec2(0) : kCrouchedOffset);
    }
}

/// Sprinting and crawling share one pose.
bool Ironsights::CarriesLow() const {
    const FPSRigidBodyWalker& walker = *walker_;
    if (walker.crouched || walker.fallingDistance >= 0.75f || player_->zoomed) return false;
    // Until `proneRisen` is set, crawling or sprinting is enough, whatever the height. Afterwards
    // only an uncancelled sprint at full standing height counts.
    if (!walker.proneRisen) return !reloading && (walker.prone || walker.sprintActive);
    return walker.sprintActive && !walker.cancelSprint && walker.midPos >= walker.standingCamHeight;
}

void Ironsights::CarryLow() {
    const FPSRigidBodyWalker& walker = *walker_;
    stance_.bobDivisor = 128;
    // An interrupted sprint holds the weapon near its normal height and leaves the sprint shift
    // where it was.
    if (walker.cancelSprint || reloading || walker.jumping) {
        stance_.swing = {1, 1};
        stance_.offset.y = -0.01f;
        if (!walker.prone) switchMove = 0;
        return;
    }
    // Pure strafing and crawling keep the default view.
    if (walker.inputY != 0 && !walker.prone) nextFov = sprintFov;
    // Only x and y are used here; `PoseAtHip` takes the depth, under the stricter test of
    // `SprintsAhead`.
    const Vec3 pose = weapon->weaponSprintPosition;
    stance_.sprintShift = MoveTowards(stance_.sprintShift, pose.x, kSprintShiftSpeed * Time::Delta());
    // The sideways swing doubles at once, while the vertical one builds up from 1 to 1.4 over 1.6
    // seconds.
    stance_.swing = {2, MoveTowards(stance_.swing.y, 1.4f, 0.25f * Time::Delta())};
    stance_.offset.y = kSprintLift + pose.y;
}

/// How far down its lowering clip the weapon is, from 0 to 1.
float Ironsights::Lowered() const {
    const auto clips = gunObj->Get<Animation>();
    const std::string_view clip = weapon->PistolSprintAnim && walker_->canRun ? "PistolSprinting" : "RifleSprinting";
    // A weapon without the clip counts as fully raised, so it never keeps the sights down.
    return clips && clips->Has(clip) ? clips->State(clip).NormalizedTime() : 0;
}

bool Ironsights::SightsUp() const {
    if (!AimsFirearm() || !player_->Alive() || reloading || weapon->id == WeaponID::Unarmed) return false;
    // Aiming waits until the weapon has been drawn, its last reload has run out and it has come up
    // from the lowered pose, even if zoom is held all along.
    const bool drawn = Time::Now() > player_->weaponManager->switchTime + weapon->readyTime;
    const bool loaded = Time::Now() > weapon->reloadLastStartTime + weapon->reloadLastTime;
    return drawn && loaded && Lowered() < Weapon::kRaisedEnough;
}

void Ironsights::SetSightsUp(bool up) {
    // The sound plays only when the state changes, although this runs every frame.
    if (std::exchange(sightsUp_, up) != up && !weapon->IsMelee() && !weapon->unarmed) {
        player_->Say(up ? sightsUpSnd : sightsDownSnd);
    }
    for (const auto& look : {look_, AimingSmoothMouseLookComponent}) {
        // Always worked out from the base sensitivity, so repeated calls do not add up.
        if (look) look->sensitivityAmt = look->sensitivity * (up ? zoomSensitivity : 1);
    }
}

/// All that raises or lowers the weapon, whether or not it is aimed.
float Ironsights::Lift() const {
    float airborne = 0;
    if (walker_->jumping || walker_->fallingDistance > 1.25f) {
        // Off the ground, the weapon floats up by 0.015 for the first 0.175 seconds and then sinks
        // to 0.025 below; zoomed, it stays at a steady -0.01. The distance of 1.25 keeps small
        // steps from counting as a fall.
        airborne = player_->zoomed ? -0.01f : Time::Now() < walker_->airTime + 0.175f ? 0.015f : -0.025f;
    }
    return stance_.offset.y + switchMove + climbMove + jumpAmt + airborne;
}

Vec2 Ironsights::WeaponBob() const {
    const Vec2 head{horizontalBob_->translateChange, verticalBob_->translateChange};
    const Vec2 amount = walker_->canRun ? Vec2(weapon->sprintBobAmountX, weapon->sprintBobAmountY)
                                        : Vec2(weapon->walkBobAmountX, weapon->walkBobAmountY);
    // Per axis: a head shift of 0.1, an amount of 1, a swing of 2 and a divisor of 128 move the
    // weapon by 0.1 * 2 * 12 / 128, or about 0.019.
    return head * amount * stance_.swing * (kWeaponBobGain / stance_.bobDivisor);
}

void Ironsights::PoseAtSights() {
    // Replaces whatever `ChooseStance` set.
    nextFov = weapon->fov();
    // The sideways offset, sprint shift and lean are left out, as they would pull the sights off
    // centre.
    const Vec2 shift = stance_.breath + Vec2(side, raise) / 1.5f + WeaponBob() + Vec2(0, Lift());
    nextPos_ = weapon->weaponZoomPosition + Vec3(shift, 0);
    EaseBobTowards(zoomBob, walker_->swimming ? 0.5f : 1);
    ApplyBob(bob_.vertical, bob_.horizontal);
}

bool Ironsights::SprintsAhead() const {
    const FPSRigidBodyWalker& walker = *walker_;
    // A diagonal counts if it is mostly along y: 0.8 with some strafe passes, 0.7 does not.
    const bool ahead = walker.inputY != 0 && (walker.inputX == 0 || std::abs(walker.inputY) >= 0.75f);
    const bool standing = !walker.crouched && !walker.prone && walker.midPos >= walker.standingCamHeight;
    return walker.sprintActive && !walker.cancelSprint && ahead && standing && !player_->zoomed &&
           !player_->InputComponent->fireHold;
}

void Ironsights::PoseAtHip() {
    const FPSRigidBodyWalker& walker = *walker_;
    Vec2 bob = WeaponBob();
    // Crawling drags the weapon about more, and a long one more than a pistol.
    if (walker.proneMove && walker.midPos <= walker.crouchingCamHeight) {
        bob *= weapon->PistolSprintAnim ? Vec2(1.5f, 2.5f) : Vec2(3.5f, 4.5f);
    }
    const Vec2 held{stance_.offset.x + stance_.sprintShift + walker.leanAmt / 60, Lift()};
    nextPos_ = weapon->weaponNormalPosition + Vec3(held + stance_.breath + Vec2(side, raise) + bob, 0);

    const bool sprinting = SprintsAhead();
    if (sprinting) {
        nextPos_.z = weapon->weaponSprintPosition.z;
    } else if (walker.prone && walker.grounded) {
        nextPos_.z = walker.moving ? 0.02f : 0;
    }
    BobAtHip(sprinting);
}

void Ironsights::BobAtHip(bool sprinting) {
    if (!walker_->grounded) {
        SettleBob();
    } else if (sprinting) {
        EaseBobTowards(sprintBob, 1);
    } else if (walker_->crouched || walker_->prone) {
        EaseBobTowards(walker_->crouched ? crouchBob : proneBob, 1);
    } else {
        // Works on a copy, so that doubling the roll for swimming leaves the configured bob alone.
        BobPose pose = walkBob;
        if (walker_->swimming) pose.roll *= 2;
        EaseBobTowards(pose, walker_->swimming ? 0.5f : 1);
    }

    // Short of a sprint the two amounts change places, which makes a walk more of a nod than a sway.
    ApplyBob(sprinting ? bob_.vertical : bob_.horizontal, sprinting ? bob_.horizontal : bob_.vertical);
}

void Ironsights::EaseBobTowards(const BobPose& pose, float pace) {
    bob_.Approach(pose, 0.5f * Time::Delta(), 0.75f * Time::Delta());
    // The speed switches at once, while the amounts creep up to theirs.
    bob_.speed = pose.speed * pace;
}

void Ironsights::SettleBob() {
    // Fades the amounts to zero in the air but keeps the speed, which `Approach` does not touch.
    bob_.Approach({}, Time::Delta(), 2 * Time::Delta());
}

void Ironsights::ApplyBob(float vertical, float horizontal) {
    verticalBob_->bobbingSpeed = bob_.speed;
    verticalBob_->bobbingAmount = vertical;
    verticalBob_->pitchingAmount = bob_.pitch;
    verticalBob_->yawingAmount = bob_.yaw;
    verticalBob_->rollingAmount = bob_.roll;
    // One sway to the side and back spans two footsteps, so it runs at half the vertical speed: 6
    // for a walk at 12.
    horizontalBob_->bobbingSpeed = bob_.speed / 2;
    horizontalBob_->bobbingAmount = horizontal;
}

void BobPose::Approach(const BobPose& other, float maxShift, float maxTurn) {
    horizontal = MoveTowards(horizontal, other.horizontal, maxShift);
    vertical = MoveTowards(vertical, other.vertical, maxShift);
    pitch = MoveTowards(pitch, other.pitch, maxTurn);
    roll = MoveTowards(roll, other.roll, maxTurn);
    yaw = MoveTowards(yaw, other.yaw, maxTurn);
}

}  // namespace quarry
