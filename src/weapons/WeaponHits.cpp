/*
 * Works out where one pellet or one swing goes and what it does to the thing it meets. A direction
 * scattered by recoil feeds a ray from the camera rig, or a thick sweep for a weapon that swings.
 * Both hand their hits to the same step, which pushes, damages and marks the target in that order.
 */
#include "core/Layers.h"
#include "engine/physics/Physics.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/DamageByLayer.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponEffects.h"

namespace quarry {

// Factor on the spread: 1.2 up to shotsBeforeRecoil, then a power of the shots past it. With a
// threshold of 3, five shots and a divisor of 2 give 3 to the power 0.6, about 1.9; a larger
// divisor flattens the curve.
float Weapon::RecoilGrowth(float divisor) const {
    if (!useRecoilIncrease) return 1;
    if (bulletsJustFired <= shotsBeforeRecoil) return 1.2f;
    return std::pow(static_cast<float>(bulletsJustFired) - static_cast<float>(shotsBeforeRecoil) + 1, 1.2f / divisor);
}

Vec3 Weapon::SprayDirection() const {
    const bool deliberate = fireModeSelectable && semiAuto;
    float spread = shotSpread * RecoilGrowth(aimDirRecoilIncrease);
    if (player_->zoomed && !IsMelee()) {
        spread /= deliberate ? 5 : 3;
    } else if (deliberate) {
        spread /= 2;
    }
    if (walker_->crouched) spread *= 0.75f;

    const float x = spread * (1 - 2 * Random().Real());
    const float y = spread * (1 - 2 * Random().Real());
    return transform().TransformDirection({x, y, 1});
}

void Weapon::TracePellet() {
    const Vec3 direction = SprayDirection();
    if (Swings()) return TraceSwing(direction);

    const Vec3 eye = rig_->transform().Position();
    const auto hit = Physics::Raycast(eye, direction, range(), bulletMask);
    if (hit) {
        const bool water = hit->object().Tag() == Tag::Water;
        HitObject(*hit, direction);
        if (water) {
            // Starts at the surface with water masked out, or the ray could meet the same surface
            // again. It has the full range once more.
            const LayerMask liquidMask = bulletMask & ~LayerMask::Of({Layer::Water});
            if (const auto below = Physics::Raycast(hit->point, direction, range(), liquidMask)) {
                HitObject(*below, direction);
            }
        }
    }
    FireProjectile(hit ? hit->point : eye + direction * range(), direction);
}

void Weapon::TraceSwing(Vec3 direction) {
    const Vec3 eye = rig_->transform().Position();
    const float radius = walker_->capsule()->Radius() / 3;
    const float reach = range() * (1 + walker_->playerHeightMod / 2);

    auto hit = Physics::SphereCast(eye, radius, direction, reach, bulletMask);
    // A sweep passes over what it starts in, such as an enemy at arm's length.
    if (!hit) hit = Physics::Raycast(eye, direction, range(), bulletMask);
    if (hit) HitObject(*hit, direction);
}

void Weapon::HitObject(const RaycastHit& hit, Vec3 direction) {
    // A force that acts for one physics step adds force times step of momentum, so dividing by the
    // step makes the push independent of the step's length.
    if (hit.rigidbody && hit.rigidbody->UsesGravity()) {
        hit.rigidbody->AddForceAtPosition(direction * (static_cast<float>(force) / (Time::Step() * 100)), hit.point);
    }
    DamageByLayer(hit.object(), static_cast<float>(damage()), direction, rig_->transform().Position());
    if (!hit.collider) return;

    const bool flesh = Tag::IsBody(hit.object().Tag());
    // Only bodies are counted: the first one gets effects and marks, while later ones have still
    // been damaged above.
    if (flesh && ++hitCount_ > 1) return;
    WeaponEffects& effects = *inventory_->Get<WeaponEffects>();
    effects.ImpactEffects(hit, *this);
    effects.BulletMarks(hit, *this);
}

}  // namespace quarry
