/*
 * Takes a soldier from its first hit to its removal. Hit points are scaled by difficulty at the
 * start, and each hit lowers them and either flashes the figure or sends "Die". `Die` plays the
 * sound, bursts the figure into cubes, drops the gun, removes the object and reports the kill.
 */
#include "enemies/CharacterDamage.h"

#include "enemies/RemoveBody.h"
#include "enemies/soldier/AI.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "level/CubePickupManager.h"
#include "level/DynamicDifficultyManager.h"
#include "level/EnemyCounter.h"
#include "level/PowerUp.h"

namespace quarry {

REFLECT(CharacterDamage, AMOUNTS(hitPoints),
        CONFIGURED(deadReplacement, dieSound, notParent, EnemyCounters, removeBody, bodyStayTime),
        OPERATIONS(Die, RecalculateDifficulty), AMOUNT_OPERATIONS(ApplyDamage));

void CharacterDamage::OnStart() {
    hitPoints = DynamicDifficultyManager::Scaled(hitPoints);
    // Hits only count while some are left, so a soldier given none falls at once, as a roaming enemy does.
    if (hitPoints <= 0) object().Send("Die");
    flash_.Add(GetInChildren<SkinnedMeshRenderer>());
}

void CharacterDamage::RecalculateDifficulty() {
    hitPoints = DynamicDifficultyManager::Rescaled(hitPoints);
}

void CharacterDamage::ApplyDamage(float damage, Vec3 /*attackDirection*/, Vec3 /*attackerPosition*/) {
    // Hits that land after the last point is gone are ignored, so they send no further "Die".
    if (hitPoints <= 0) return;
    // With 10 points left, a hit of 8 at a factor of 2 takes 16, and the result stops at 0.
    hitPoints = std::max(hitPoints - damage * PowerUp::DamageDealtFactor(), 0.f);
    if (const auto soldier = Get<AI>()) soldier->attackRange *= 3;
    if (hitPoints > 0) {
        flash_.Play(*this);
    } else {
        flash_.Stop();
        object().Send("Die");
    }
}

void CharacterDamage::Die() {
    // "Die" can also arrive from elsewhere. The flag keeps the drop and the kill count to one per
    // soldier.
    if (std::exchange(dead_, true)) return;
    PlayClipAtPoint(dieSound, position());

    if (const auto figure = GetInChildren<SkinnedMeshRenderer>())
        BurstIntoCubes(position() + kUp, figure->OwnMaterial());

    // The template itself is not spawned; it is only read for the gun.
    const auto body = deadReplacement ? deadReplacement->Get<RemoveBody>() : nullptr;
    if (body && body->GunPickup) Spawn(body->GunPickup, position() + kUp * 2.f);

    const Handle<Transform> parent = transform().Parent();
    // With `notParent` set but no parent present, the soldier's own object is removed.
    Object& remains = notParent && parent ? parent->object() : object();
    Destroy(remains);
    EnemyCounter::Killed(remains);
}

}  // namespace quarry
