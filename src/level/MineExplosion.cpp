/*
 * Runs a mine's two halves, the trigger that senses a step and the body that explodes. Both a
 * footstep, passed up from the trigger, and a hit on the body end in `SetOff`, which starts
 * `Detonate` once. The blast then hurts and pushes whatever has a clear line to the body.
 */
#include "level/MineExplosion.h"

#include "core/Layers.h"
#include "enemies/Targets.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "player/WorldRecenter.h"

namespace quarry {

REFLECT(MineExplosion, BASE(Charge), CONFIGURED(isRadiusCollider, explosionFX, beepFx, initPosMask),
        OPERATIONS(AlignToGround), AMOUNT_OPERATIONS(ApplyDamage));

namespace {

constexpr LayerMask kTreaders =
    LayerMask::Of({Layer::Player, Layer::Characters, Layer::FallingProps, Layer::Explosives});
constexpr float kBlastReach = 1.5f;

/// Shifting the world makes everything seem to enter its triggers anew.
bool WorldJustShifted() {
    const auto recenter = FindFirst<WorldRecenter>();
    // The wait shrinks with the time scale: at 0.5 it is 0.15 on this clock. Without a
    // `WorldRecenter` it counts from time 0.
    return Time::Now() <= (recenter ? recenter->worldRecenterTime : 0) + 0.3f * Time::Scale();
}

}  // namespace

void MineExplosion::OnStart() {
    if (isRadiusCollider) return;
    radius_ = GetInChildren<SphereCollider>()->Radius();
    AlignToGround();
}

void MineExplosion::AlignToGround() {
    Transform& body = transform();
    if (const auto ground = Physics::Raycast(body.Position(), -body.Up(), 2, initPosMask)) {
        body.SetPose(ground->point, FromToRotation(body.Up(), ground->normal) * body.Rotation());
    }
}

void MineExplosion::OnTriggerEnter(Collider& other) {
    // The search for a recent shift comes last, so it runs only for a collider that could set the
    // mine off.
    if (!isRadiusCollider || detonated || !kTreaders.Has(other.object().Layer()) || WorldJustShifted()) return;
    detonated = true;
    // The trigger's `detonated` is its own; the body keeps a separate one, which `SetOff` tests.
    // The trigger's direct parent must therefore carry the body's component.
    transform().Parent()->Get<MineExplosion>()->SetOff(Cause::Footstep);
}

void MineExplosion::ApplyDamage(float) {
    if (!isRadiusCollider) SetOff(Cause::Hit);
}

void MineExplosion::SetOff(Cause cause) {
    if (std::exchange(detonated, true)) return;
    GetInChildren<SphereCollider>()->SetEnabled(false);
    Start("Detonate", Detonate(cause));
}

Routine MineExplosion::Detonate(Cause cause) {
    // A footstep beeps first and bursts after the delay, together with the damage. A hit bursts at
    // once, and only the damage waits.
    if (cause == Cause::Footstep) {
        Get<AudioSource>()->PlayOneShot(beepFx);
    } else {
        Burst();
    }
    co_await WaitForSeconds(damageDelay);
    if (cause == Cause::Footstep) Burst();

    for (const auto& found : Physics::OverlapSphere(transform().Position(), kBlastReach * radius_, blastMask)) {
        if (found && &found->object() != &object()) Blast(found->object());
    }
    // Must stay on until the loop is done, because `Blast` looks for a line that ends on this
    // object.
    Get<BoxCollider>()->SetEnabled(false);
}

void MineExplosion::Burst() {
    Get<MeshRenderer>()->SetEnabled(false);
    Get<AudioSource>()->clip = explosionFX;
    SoundExplosion();
}

void MineExplosion::Blast(Object& target) {
    const Vec3 center = transform().Position();
    // Cast from the target to the mine, so the first thing met has to be the mine itself; a wall
    // or another body in between shields the target.
    const auto first = Physics::Linecast(target.transform().Position(), center, blastMask);
    if (!first || &first->object() != &object()) return;

    HurtByLayer(target, explosionDamage, center);
    Push(target, radius_);
}

}  // namespace quarry
