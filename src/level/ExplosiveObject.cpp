/*
 * Turns lost health or a direct call into one delayed blast. `Damage` goes to `stats`, whose event
 * leads through `Dead` to `Explode`, and that starts `Detonate`. After the delay the body is
 * hidden, and each collider in the radius is tested for a first hit, hurt by its distance and
 * pushed.
 */
#include "level/ExplosiveObject.h"

#include "core/Layers.h"
#include "enemies/Stats.h"
#include "enemies/Targets.h"
#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "weapons/DamageByLayer.h"

namespace quarry {

REFLECT(ExplosiveObject, BASE(Charge), CONFIGURED(stats, radius, explosionHeight, shockwaveHeight), OPERATIONS(Explode),
        AMOUNT_OPERATIONS(Damage));

namespace {

void BlastPlayer(const Object& target, float damage) {
    Log::Info("<color=green> Handle Player damage -> instance: {0} </color>", target.Name());
    HurtPlayer(target, damage);
    Log::Info("<color=green> Handle Player damage -> damage: {0} </color>", RealText(damage));
}

}  // namespace

void ExplosiveObject::OnStart() {
    if (stats) stats->onNoMoreHealth().Listen(this, &ExplosiveObject::Dead);
    // An object that starts with `detonated` already set gets no collider, so it can't be hit
    // again.
    if (const auto collider = Get<Collider>()) collider->SetEnabled(!detonated);
}

void ExplosiveObject::Damage(float damage) {
    if (stats) stats->Damage(damage, kZero, kZero);
}

void ExplosiveObject::Dead() {
    if (!stats->Alive()) Explode();
}

void ExplosiveObject::Explode() {
    // The exchange lets one call through, so a second hit during the delay starts no second blast.
    if (std::exchange(detonated, true)) return;
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
    Start(Detonate());
}

Routine ExplosiveObject::Detonate() {
    co_await WaitForSeconds(damageDelay);
    HideBody();
    SoundExplosion();
    for (const Handle<Collider>& found : Physics::OverlapSphere(transform().Position(), radius, blastMask)) {
        if (found) Blast(found->object());
    }
}

void ExplosiveObject::HideBody() {
    const auto own = Get<MeshRenderer>();
    // A renderer on the object itself is the only one switched off; those of the children count
    // just when it has none.
    for (const auto& renderer : own ? std::vector{own} : object().GetAllInChildren<MeshRenderer>()) {
        renderer->SetEnabled(false);
    }
}

void ExplosiveObject::Blast(const Object& target) {
    const Vec3 center = transform().Position();
    const Vec3 toTarget = target.transform().Position() - center;
    const auto first = Physics::Raycast(center, toTarget, radius, blastMask);
    if (!first) return;

    // The target's layer picks the kind of receiver, but it is whatever stands first in line that is hurt.
    const float damage = explosionDamage * Clamp01(1 - Length(toTarget) / radius);
    // At radius 7 and an `explosionDamage` of 100, a target 3.5 away takes 100 * (1 - 0.5) = 50.
    // Near the rim the result falls below 1 and is dropped, but the push below still happens.
    if (damage >= 1) {
        if (target.Layer() == Layer::Player) {
            BlastPlayer(target, damage);
        } else if (target.Layer() != Layer::Characters) {
            DamageProp(first->object(), damage, target.Layer());
        } else if (const auto health = first->object().Get<Stats>()) {
            health->Damage(damage, kZero, center);
        }
    }
    Push(target, radius);
}

}  // namespace quarry
