/*
 * Turns input into animator parameters and hangs the fighter's behaviour on the base class's state
 * tables. Each physics step reads the axes first, then lets the base class run the actions for the
 * current state; those turn the fighter, start attacks and ask for stops. An attack starts in
 * UpdateAttack, which switches one limb's collider on, and ends when the animator leaves the
 * attack's state.
 */
#include "brawler/PlayerCharacterController.h"

#include "brawler/Facing.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace quarry {

REFLECT(PlayerCharacterController, BASE(BaseCharacterController),
        CONFIGURED(decelerationSpeed, turnRate, timeTillRestless),
        STATE(Velocity, rawVelocity, speed, rawSpeed, currentAttackLimb));

namespace {

constexpr double kLeastInputToTurn = 0.05;
constexpr float kLeastInputToRun = 0.01f;
constexpr int kStepsBeforeStopping = 10;
/// The cosine of about 139 degrees: a wider turn gets a motion of its own.
constexpr float kReversal = -0.75f;

}  // namespace

// What one button does. The place in limbByVariant is also the number sent to variantParameter, so
// the order must match the animator's variants: punch 1 strikes with Hand_L.
struct PlayerCharacterController::Attack {
    std::string_view button;
    int stateHash;
    std::string_view flag;
    std::string_view variantParameter;
    std::array<eAttackLimb, 4> limbByVariant;
};

using enum eAttackLimb;

// The first wins when both buttons go down together.
const std::array<PlayerCharacterController::Attack, 2> PlayerCharacterController::kAttacks{{
    {"Fire1", punchStateHash, "Punch", "PunchType", {Hand_R, Hand_L, Hand_R, Hand_R}},
    {"Fire2", kickStateHash, "Kick", "KickType", {Foot_R, Foot_L, Foot_L, Foot_L}},
}};

void PlayerCharacterController::OnCreate() {
    // Comes first, since it finds the animator that the actions use.
    BaseCharacterController::OnCreate();
    for (const Handle<AttackLimb>& limb : object().GetAllInChildren<AttackLimb>()) {
        // One limb is kept for each type; a later one of the same type replaces the earlier. All
        // start switched off, so that touching without an attack does not count as a blow.
        attackLimbs_[limb->type] = limb;
        limb->Enable(false);
    }
    AssignStateActions();
}

void PlayerCharacterController::AssignStateActions() {
    // Makes an action that lowers a flag. Flags stay up until the animator has reacted, then are
    // lowered on leaving or entering the state concerned.
    const auto clear = [this](std::string_view flag) {
        return [this, flag](const AnimatorStateInfo&) { animController->SetBool(flag, false); };
    };

    EnterState[idleStateHash] = [this](const AnimatorStateInfo&) { timeSpentInIdle = 0; };
    UpdateState[idleStateHash] = [this](float seconds) { UpdateIdle(seconds); };
    LeaveState[idleStateHash] = clear("Stop");

    UpdateState[restlessStateHash] = [this](float) { TurnAndAttack(); };
    LeaveState[restlessStateHash] = clear("IsRestless");

    UpdateState[locoStateHash] = [this](float) { UpdateLocomotion(); };

    UpdateState[stopStateHash] = [this](float) { UpdateOreintation(); };
    LeaveState[stopStateHash] = clear("Stop");

    EnterState[changeDirIdleStateHash] = EnterState[changeDirRunStateHash] = clear("ChangeDir");

    for (const Attack& attack : kAttacks) {
        // The captured reference stays valid because kAttacks is static.
        LeaveState[attack.stateHash] = [this, &attack](const AnimatorStateInfo&) { EndAttack(attack); };
    }
}

void PlayerCharacterController::OnPhysicsStep() {
    rawVelocity = {Input::RawAxis("Horizontal"), 0, Input::RawAxis("Vertical")};
    // With the default rate and a step of 0.02 seconds the share is 0.1: full input takes a
    // component from 0 to 0.1, then 0.19.
    Velocity = Lerp(Velocity, rawVelocity, Time::Delta() * decelerationSpeed);
    speed = Length(Velocity);
    rawSpeed = Length(rawVelocity);

    animController->SetFloat("VelocityX", Velocity.x);
    animController->SetFloat("VelocityZ", Velocity.z);
    animController->SetFloat("Speed", speed);
    animController->SetFloat("RawSpeed", rawSpeed);

    // Must come last: the state actions it runs rely on this step's rawVelocity, rawSpeed and
    // speed.
    BaseCharacterController::OnPhysicsStep();
}

void PlayerCharacterController::UpdateIdle(float seconds) {
    timeSpentInIdle += seconds;
    if (timeSpentInIdle >= timeTillRestless) animController->SetBool("IsRestless", true);
    TurnAndAttack();
}

void PlayerCharacterController::UpdateLocomotion() {
    TurnAndAttack();
    if (rawSpeed >= kLeastInputToRun) {
        stopFrameCount_ = 0;
        return;
    }

    // Only the tenth step in a row without input asks for the stop, so a short gap while changing
    // keys does not halt the run. Any step with input starts the count again.
    if (++stopFrameCount_ == kStepsBeforeStopping) {
        animController->SetBool("Stop", true);
        stopFrameCount_ = 0;
    }
    // Refreshed in each step without input, so the stop gets the smoothed speed from just before
    // it; it is left alone during a reversal.
    if (!animController->GetBool("ChangeDir")) animController->SetFloat("StopSpeed", speed);
}

void PlayerCharacterController::TurnAndAttack() {
    UpdateOreintation();
    UpdateAttack();
}

void PlayerCharacterController::UpdateOrientationCasual() {
    const bool steered = rawSpeed > kLeastInputToTurn;
    // Without input the last direction is kept, so a turn already begun is carried on after the
    // keys are let go.
    if (steered) desiredOrientation = InputSeenFromCamera();
    // While the flag is up the code leaves the turning to the animation, though the wanted
    // direction still follows the input.
    if (animController->GetBool("ChangeDir")) return;

    const Vec3 forward = transform().Forward();
    // The dot product of two level unit vectors is the cosine of the turn: 120 degrees gives -0.5
    // and an ordinary turn, 150 degrees gives -0.87 and a reversal.
    if (steered && Dot(forward, desiredOrientation) < kReversal) {
        // Facing (0, 0, 1) and wanting (0.5, 0, -0.87), the cross product's y is 0.5, so the turn
        // goes right.
        const bool toTheRight = Cross(forward, desiredOrientation).y > 0;
        animController->SetBool("ChangeDir", true);
        animController->SetFloat("ChangeDirX", toTheRight ? 1 : -1);
    }
    EaseForward(transform(), desiredOrientation, Time::Delta() * Radians(turnRate));
}

Vec3 PlayerCharacterController::InputSeenFromCamera() const {
    // Flattened and made unit length again, so the camera's downward tilt does not weaken the
    // forward input against the sideways one.
    const Vec3 ahead = Normalize(Flat(Camera::Main()->transform().Forward()));
    return Normalize(rawVelocity.z * ahead + rawVelocity.x * Cross(kUp, ahead));
}

void PlayerCharacterController::UpdateAttack() {
    // One attack at a time: presses are ignored until EndAttack has emptied the handle.
    if (currentAttackLimb) return;
    for (const Attack& attack : kAttacks) {
        if (Input::Pressed(attack.button)) return BeginAttack(attack);
    }
}

void PlayerCharacterController::BeginAttack(const Attack& attack) {
    // Used as an index below, so it has to stay under the number of variants.
    const int variant = Random().Int(0, static_cast<int>(attack.limbByVariant.size()));
    currentAttackLimb = attackLimbs_[attack.limbByVariant[variant]];
    // The model may lack this limb. Nothing has been sent to the animator yet, so the attack just
    // does not begin and the next press can try again.
    if (!currentAttackLimb) return;

    animController->SetBool(attack.flag, true);
    animController->SetFloat(attack.variantParameter, static_cast<float>(variant));
    currentAttackLimb->Enable(true);
}

void PlayerCharacterController::EndAttack(const Attack& attack) {
    animController->SetBool(attack.flag, false);
    // Emptying the handle lets the next press through. The limb may already be off, as a dummy
    // that is hit switches it off.
    if (const Handle<AttackLimb> limb = std::exchange(currentAttackLimb, {})) limb->Enable(false);
}

}  // namespace quarry
