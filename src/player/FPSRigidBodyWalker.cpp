/*
 * Drives the player's rigid body in two rhythms: frames handle posture, jumping and the latching
 * of key presses, while physics steps read the movement input and turn it into motion. A step
 * records the velocity first, then moves on the ground or tracks a fall, probes the surroundings,
 * and brakes against the recorded velocity near its end. FPSPlayer decides whether the body is in
 * control at all; without it, input and steering stop and the body may tumble.
 */
#include "player/FPSRigidBodyWalker.h"

#include "core/Locator.h"
#include "core/UIManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "level/PowerUp.h"
#include "player/FPSPlayer.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/Movement.h"
#include "player/SmoothMouseLook.h"

namespace quarry {
namespace {

constexpr float kLeastMove = 0.15f;
/// Degrees of looking up beyond which a prone player cannot crawl.
constexpr float kProneLookLimit = 25;
/// Seconds after leaving the ground for which the body still brakes, and so still steers.
constexpr float kAirControlSeconds = 0.3f;
constexpr float kSlideKick = 2;

}  // namespace

REFLECT(FPSRigidBodyWalker,
        CONFIGURED(walkSpeed, m_SlowWalkSpeed, sprintSpeed, swimSpeed, climbSpeed, maxVelocityChange, sprintMode,
                   staminaForSprint, sprintRegenWait, catchBreathSound, jumpSpeed, doublejumpSpeed, candoublejump,
                   antiBunnyHopFactor, gravity, slopeLimit, stairHeight, fallDamageThreshold, fallDamageMultiplier,
                   allowProne, allowLeaning, playerHeightMod, crouchHeightPercentage, proneCamHeight,
                   holdBreathDuration),
        AMOUNTS(drownDamage),
        CONFIGURED(lowerGunForSwim, lowerGunForClimb, lowerGunForHold, clipMask, restingSurface, forwardCollision,
                   CameraObj, leanObj, weaponObj, mainObj, agent),
        STATE(inputX, inputY, moving, grounded, crouched, prone, proneMove, midPos, limitedSprint, sprintActive, canRun,
              cancelSprint, Stamina, jumping, Sliding, fallingDistance, inWater, swimming, belowWater, holdingBreath,
              drowning, climbing, leanAmt, leanPos, hideWeapon, holdingObject),
        OPERATIONS(Teleport, CalculateFallingDamage, StairStep));

Vec3 FPSRigidBodyWalker::position() const {
    return body_->Position();
}

void FPSRigidBodyWalker::Teleport(Vec3 position) {
    LeavePlatform();
    transform().SetPosition(position);
    body_->SetVelocity(kZero);
    // The recorded heights start afresh at the new place, so that the teleport itself does not
    // pass for a fall.
    fallStartLevel_ = lowpos_ = position.y;
    inWater = swimming = belowWater = holdingBreath = climbing = false;
}

bool FPSRigidBodyWalker::InControl() const {
    return player_->Alive() && !player_->restarting;
}

void FPSRigidBodyWalker::OnCreate() {
    Locator::Add(this);
    body_ = Get<Rigidbody>();
    capsule_ = Get<CapsuleCollider>();
    leanCol_ = leanObj->Get<CapsuleCollider>();
    player_ = Get<FPSPlayer>();
    input_ = Get<InputControl>();
    footsteps_ = Get<Footsteps>();
    movement_ = Get<Movement>();
    look_ = CameraObj->Get<SmoothMouseLook>();
    // Kept from the start, because ChooseSurface replaces the capsule's material and needs this
    // one to switch back.
    movingSurface_ = capsule_->material;
}

void FPSRigidBodyWalker::OnStart() {
    managerUI_ = Locator::Get<UIManager>();
    body_->FreezeRotation(true);
    body_->SetUseGravity(true);
    staminaForSprintAmt_ = staminaForSprint;
    SizeBody();
    lowpos_ = position().y;
    forwardCollision.Set(body_, capsule_, static_cast<float>(slopeLimit));
}

void FPSRigidBodyWalker::SizeBody() {
    const float height = 2 + playerHeightMod;
    capsule_->SetHeight(height);
    capsule_->SetRadius(height / 4);
    leanCol_->SetRadius(height / 4);

    // With a height modifier of 0 the body is 2 high with a radius of 0.5, the cast height is
    // 0.75, the standing height 2.2 and the standing camera height 0.924.
    leanDistance_ = capsuleCastHeight_ = height * 0.375f;
    rayCastHeight_ = height * 1.3f;
    standingCapsuleHeight_ = playerHeightMod + 2.2f;
    crouchingCapsuleHeight_ = standingCapsuleHeight_ * crouchHeightPercentage * 1.25f;
    midPos = standingCamHeight = standingCapsuleHeight_ * 0.42f;
    crouchingCamHeight = standingCamHeight * crouchHeightPercentage;
    // This equals multiplying by height / 2: a modifier of 1 makes the body 3 high and the jump
    // 1.5 times as fast. It changes the configured field in place, so SizeBody may run only once.
    jumpSpeed /= 1 - playerHeightMod / height;
}

void FPSRigidBodyWalker::OnFrame() {
    forwardCollision.Refresh();
    // A press lasts one frame and may fall between two physics steps, so it is held until a step
    // has run to its end.
    if (input_->reloadPress) reloadPressed_ = true;
    limitedSprint = *PowerUp::speed == 0;
    UpdateCrouch();
    if (allowProne) UpdateProne();
    StandUpOnJump();
    TrackEyeHeight();
    moving = std::abs(inputY) > kLeastMove || std::abs(inputX) > kLeastMove;
    proneMove = moving && prone;
    UpdateJump();
}

void FPSRigidBodyWalker::OnPhysicsStep() {
    if (managerUI_) managerUI_->SetStamina(staminaForSprintAmt_, staminaForSprint);
    // Read once before anything moves the body. Brake cancels this velocity, and so not the speed
    // that the stages in between add.
    velocity_ = body_->Velocity();
    // A dead player's input keeps the zeros that FPSPlayer's Die puts there.
    if (player_->Alive()) ReadMoveInput();
    hideWeapon =
        (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) || (holdingObject && lowerGunForHold);

    if (grounded) {
        EndFall();
        LatchSprint();
        Sprint();
        ChooseSpeed();
        FitCapsule();
        Lean();
    } else {
        TrackFall();
    }
    ClimbOrSwim();
    Breathe();
    ProbeGround();
    ProbeSlope();
    FaceCamera();
    Brake();
    ChooseSurface();
    ApplyVerticalForces();
    reloadPressed_ = false;
}

void FPSRigidBodyWalker::ReadMoveInput() {
    const bool blocked = prone && look_->inputY > kProneLookLimit;
    const float moveY = blocked ? 0 : input_->moveY;
    inputX = blocked ? 0 : input_->moveX;

    if (forwardCollision.Wall()) {
        // Against a wall the forward input is refreshed only in the air, at a step, or when
        // backing off; otherwise it keeps its last value. Sideways input is always refreshed, so
        // the player can still move along the wall.
        if (!grounded || forwardCollision.Step() || input_->moveY < 0) inputY = moveY;
        return;
    }
    // Sprinting counts as a full push forward, however far the stick is tilted.
    inputY = sprintActive ? 1 : moveY;
    if (forwardCollision.Step() && (input_->forwardHold || Movement::Axis::Directions().forward)) StepUp();
}

void FPSRigidBodyWalker::StepUp() {
    // The step moves the body forward by itself, so the normal forward drive is left out this
    // time.
    inputY = 0;
    // A full stick at speed 4 and a step of 0.02 seconds advances the body by 0.08.
    const float advance = Movement::Axis::Both().z * movement_->speed * Time::Delta();
    body_->MovePosition(position() + kUp * stairHeight + body_->Rotation() * kForward * advance);
    // A slow frame has several steps, and the same stair must not lift the body in each.
    forwardCollision.Refresh();
}

void FPSRigidBodyWalker::StairStep() {
    // Once the flag is set, further calls start nothing, so two routines cannot lift the body
    // together.
    if (!std::exchange(stairsClimbed_, true)) Start(ClimbStairs());
}

Routine FPSRigidBodyWalker::ClimbStairs() {
    while (forwardCollision.Step()) {
        transform().Translate((kUp + kForward) * stairHeight);
        co_await NextFrame();
    }
}

void FPSRigidBodyWalker::FaceCamera() {
    // Only the turn to the side is taken over; looking up or down must not tilt the body.
    body_->MoveRotation(Euler(0, CameraObj->transform().Angles().y, 0));
}

void FPSRigidBodyWalker::Brake() {
    // Rotation is frozen while the player is in control. On death or restart it is released, so
    // the body can topple.
    body_->FreezeRotation(InControl());
    if (!InControl()) {
        // Nothing here switches the look on again; FPSPlayer's ReenableCamera does that.
        look_->SetEnabled(false);
        return;
    }
    if (!grounded && Time::Now() - airTime >= kAirControlSeconds) return;
    if (Sliding()) {
        // A slide gets a push downwards in place of the brake, which would stop it.
        body_->AddForce(kDown * kSlideKick, ForceMode::VelocityChange);
        return;
    }

    const auto limit = static_cast<float>(maxVelocityChange);
    // The old horizontal speed is cancelled up to the limit on each axis: with a limit of 5, a
    // speed of 3 drops to 0 and one of 8 to 3. The vertical part stays 0, so that falls and jumps
    // are not braked.
    body_->AddForce({Clamp(-velocity_.x, -limit, limit), 0, Clamp(-velocity_.z, -limit, limit)},
                    ForceMode::VelocityChange);
    // The agent is brought to where physics has put the body, so the two do not drift apart.
    if (agent) agent->Warp(position());
}

void FPSRigidBodyWalker::ChooseSurface() {
    // A dash counts as driven even when the stick is at rest.
    const bool driven = InControl() && (movement_->dashing || Movement::Axis::Both() != kZero);
    // All conditions must hold: a body that is carried, climbing, swimming or on too steep a slope
    // keeps the moving surface even without input.
    const bool resting = !driven && grounded && !jumping && !climbing && !swimming && !rayTooSteep_ && !Riding();
    capsule_->material = resting ? restingSurface : movingSurface_;
}

}  // namespace quarry
