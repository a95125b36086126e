#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "player/ForwardCollision.h"
#include "player/HoldOrToggle.h"

namespace quarry {

class AudioClip;
class FPSPlayer;
class Footsteps;
class InputControl;
class Movement;
class NavMeshAgent;
class Rigidbody;
class SmoothMouseLook;
class UIManager;
struct PhysicsMaterial;

/// The player's body: postures, sprinting, jumps, stairs, falls, water, ladders and leaning. Registered in `Locator`.
/// Each physics step it brakes the body and chooses a speed; `Movement` then drives the body at that speed.
class FPSRigidBodyWalker : public Behaviour {
public:
    using sprintType = PressMode;

    /// Units a second.
    float walkSpeed = 4;
    float m_SlowWalkSpeed = 2;
    float sprintSpeed = 9;
    float swimSpeed = 4;
    float climbSpeed = 4;
    /// The most that one step's braking takes off the speed along each axis.
    int maxVelocityChange = 5;

    sprintType sprintMode = sprintType::both;
    bool limitedSprint = true;
    /// Running uses 2 a second.
    float staminaForSprint = 5;
    /// Stamina that has run dry only comes back, all at once, after a rest.
    bool sprintRegenWait = true;
    bool catchBreathSound = true;

    /// The height that a jump would reach under `gravity` alone.
    float jumpSpeed = 3;
    float doublejumpSpeed = 4;
    bool candoublejump = false;
    float antiBunnyHopFactor = 0.35f;  ///< seconds from a landing to the next jump
    /// On top of the world's.
    int gravity = 15;
    int slopeLimit = 50;  ///< degrees
    float stairHeight = 1;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2;

    bool allowProne = true;
    bool allowLeaning = true;
    float playerHeightMod = 0;
    float crouchHeightPercentage = 0.5f;
    /// Eye heights above the body's centre. The first two follow from the capsule at start.
    float standingCamHeight = 0.9f;
    float crouchingCamHeight = 0.45f;
    float proneCamHeight = -0.3f;

    float holdBreathDuration = 15;
    float drownDamage = 7;
    bool lowerGunForSwim = true, lowerGunForClimb = true, lowerGunForHold = true;

    /// What counts as solid.
    LayerMask clipMask;
    /// Replaces the capsule's frictionless surface while the player stands, so that slopes do not carry it off.
    AssetPtr<PhysicsMaterial> restingSurface;
    ForwardCollision forwardCollision;
    /// The camera's look object, the leaning head, the weapon holder and the root of the player's template.
    Handle<Object> CameraObj, leanObj, weaponObj, mainObj;
    /// Optional: kept where the player is, so that other agents steer round.
    Handle<NavMeshAgent> agent;

    float inputX = 0, inputY = 0;
    bool moving = false;
    /// Also while swimming or climbing.
    bool grounded = false;
    bool crouched = false, prone = false, proneMove = false;
    /// The crouch input has been acted on, and must be released before it acts again.
    bool crouchState = false;
    /// The camera has come up to about the crouched or the standing height.
    bool crouchRisen = true, proneRisen = true;
    /// The eye height of the posture, and the seconds that the camera takes to reach it.
    float midPos = 0.9f;
    float camDampSpeed = 0.1f;

    /// The sprint is latched on; `canRun` says whether the body really runs.
    bool sprintActive = false;
    bool canRun = false;
    bool cancelSprint = false;
    float sprintStopTime = 0;

    bool jumping = false;
    /// The jump input is armed.
    bool jumpBtn = true;
    float landStartTime = 0;
    /// When the body left the ground, and how far below that place it is.
    float airTime = 0;
    float fallingDistance = 0;

    /// Set by water zones.
    bool inWater = false, swimming = false, belowWater = false, holdingBreath = false;
    bool canWaterJump = true;
    float swimStartTime = 0, diveStartTime = 0;
    bool drowning = false;
    /// Set by ladders and ledges.
    bool climbing = false, noClimbingSfx = false;

    /// How far to the right the head should lean, and how far it does.
    float leanAmt = 0, leanPos = 0;
    bool hideWeapon = false;
    bool holdingObject = false;

    /// What the armour suit has replaced.
    float normalJumpSpeed = 0, normalWalkSpeed = 0, normalSpeed = 0;
    bool normalDoubleJump = false;

    /// Both are there from creation on.
    const Handle<Rigidbody>& rigidbody() const { return body_; }
    const Handle<CapsuleCollider>& capsule() const { return capsule_; }
    /// Where the body is simulated; the transform trails it between physics steps.
    Vec3 position() const;
    /// Puts the body down elsewhere, at rest and with no fall to answer for.
    void Teleport(Vec3 position);
    /// The reach of the slope probe, and of the player's arm.
    float RayCastHeight() const { return rayCastHeight_; }
    float Stamina() const { return staminaForSprintAmt_; }
    /// Carried by a moving platform, as its child.
    bool Riding() const { return bool(platform_); }
    /// Alive and not restarting the level.
    bool InControl() const;
    /// On ground too steep to stand on.
    bool Sliding() const { return capsuleTooSteep_ && rayTooSteep_ && !climbing && !swimming; }

    void CalculateFallingDamage(float fallDistance);
    /// Walks up the steps ahead, one a frame. Only the first call counts.
    void StairStep();
    /// One physics step's worth of hauling up over a ledge.
    void PullUp(float velocityChange);

    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SizeBody();
    void ReadMoveInput();
    void StepUp();
    Routine ClimbStairs();
    void FaceCamera();
    void Brake();
    void ChooseSurface();

    /// Whether a capsule `height` tall, a little narrower than the body, would fit where it stands. Triggers count.
    bool HasRoom(float height) const;
    /// The fuller test that a press of crouch makes before it stands the body up: the whole standing capsule.
    bool HasRoomToRise() const;
    bool MustStand() const { return sprintActive || climbing || swimming; }
    void UpdateCrouch();
    void ToggleCrouch();
    void UpdateProne();
    void StandUpOnJump();
    void TrackEyeHeight();
    void FitCapsule();
    void Lean();
    float LeanTarget() const;

    void LatchSprint();
    bool SprintRefused() const;
    void RefuseSprint();
    void Sprint();
    void RecoverStamina();
    bool Exhausted() const { return limitedSprint && staminaForSprintAmt_ <= 0; }
    void ChooseSpeed();

    void UpdateJump();
    bool MayJump() const;
    void Leap(float height);
    void PlayLanding();
    void EndFall();
    void TrackFall();
    Handle<Collider> GroundBelow() const;
    void ProbeGround();
    void ProbeSlope();
    void ApplyVerticalForces();
    float FeetHeight() const;
    void Board(Transform& platform);
    void LeavePlatform();

    void ClimbOrSwim();
    float StrokeSpeed() const;
    void Float();
    void Breathe();

    Handle<Rigidbody> body_;
    Handle<CapsuleCollider> capsule_, leanCol_;
    Handle<FPSPlayer> player_;
    Handle<InputControl> input_;
    Handle<Footsteps> footsteps_;
    Handle<Movement> movement_;
    Handle<SmoothMouseLook> look_;
    Handle<UIManager> managerUI_;
    AssetPtr<PhysicsMaterial> movingSurface_;

    float standingCapsuleHeight_ = 2;
    float crouchingCapsuleHeight_ = 1.25f;
    float capsuleCastHeight_ = 0.75f;
    float rayCastHeight_ = 2.6f;
    float leanDistance_ = 0.75f;
    float leanVel_ = 0;
    bool proneState_ = false;
    /// The body's velocity at the start of the last physics step.
    Vec3 velocity_;

    HoldOrToggle sprintInput_;
    /// Reload was pressed since the last physics step, which not every frame has.
    bool reloadPressed_ = false;
    float staminaForSprintAmt_ = 0;
    bool staminaDepleted_ = false;
    /// The panting has been heard.
    bool breathFxState_ = false;

    float jumpTimer_ = 0;
    /// A second jump is in hand; only a landing grants one.
    bool doublejumping_ = false;
    bool falling_ = false;
    float fallStartLevel_ = 0;
    AssetPtr<AudioClip> landfx_;
    bool rayTooSteep_ = false, capsuleTooSteep_ = false;
    /// The height of the lowest contact since the body was last in the air.
    float lowpos_ = 0;
    /// What the body rides, and whether a contact has confirmed it since the last contact ended.
    Handle<Transform> platform_;
    bool parentState_ = false;
    bool stairsClimbed_ = false;
    bool pulledUp_ = false;

    float swimmingVerticalSpeed_ = 0;
    /// When drowning next does harm.
    float drownStartTime_ = 0;
};

}  // namespace quarry
