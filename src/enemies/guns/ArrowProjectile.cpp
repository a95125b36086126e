/*
 * Launches an enemy's arrow as a physics body, turns it along its flight and ends it at its first
 * hit. `Loose` spawns the template, and `Fire` places the copy and pushes it once; after that the
 * physics carries it.
 */
#include "enemies/guns/ArrowProjectile.h"

#include "core/Layers.h"
#include "enemies/Targets.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(ArrowProjectile, CONFIGURED(ShotForce, LifeSpan, StickTime, Body), STATE(Damage, Hit));

bool ArrowProjectile::Loose(const Handle<Object>& arrow, const Transform& shooter, float damage, Vec3 aimPoint) {
    // Asked of the template, so that nothing is spawned when it is no arrow.
    if (!arrow->Get<ArrowProjectile>()) return false;
    Spawn(arrow)->Get<ArrowProjectile>()->Fire(shooter, TruncateToInt(damage), aimPoint);
    return true;
}

void ArrowProjectile::Fire(const Transform& shooter, int damage, Vec3 aimPoint) {
    Damage = damage;
    const Vec3 start = shooter.Position() + shooter.Up() + shooter.Forward();
    transform().SetPose(start, LookRotation(aimPoint - start));
    Body->AddForce((aimPoint - start) * ShotForce, ForceMode::Impulse);
}

void ArrowProjectile::OnFrame() {
    // A body at rest gives no direction to look along, and a stuck arrow keeps its angle.
    if (!Hit && Body->Velocity() != kZero) transform().SetRotation(LookRotation(Body->Velocity()));
}

void ArrowProjectile::OnCollisionEnter(const Collision& collision) {
    const Object& struck = collision.object();
    // An NPC leaves `Hit` unset, so the arrow can still strike something else.
    if (Hit || struck.Layer() == Layer::NPCs) return;

    Hit = true;
    if (struck.Tag() == Tag::Player) {
        HurtPlayer(struck, Damage);
        Destroy(object());
    } else {
        Body->SetKinematic(true);
        Destroy(object(), StickTime);
    }
}

}  // namespace quarry
