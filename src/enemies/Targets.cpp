/*
 * Finds the player by tag and passes damage on by layer. The player's layer leads to FPSPlayer,
 * the characters' layer to CharacterDamage, and every other layer to the handling of props.
 */
#include "enemies/Targets.h"

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Stats.h"
#include "player/FPSPlayer.h"
#include "weapons/DamageByLayer.h"

namespace quarry {

Handle<Transform> FindPlayer() {
    const Handle<Object> player = FindByTag(Tag::Player);
    return player ? &player->transform() : nullptr;
}

bool IsPlayer(const std::optional<RaycastHit>& hit) {
    // An empty hit, from a ray that met nothing, counts as not the player.
    return hit && hit->object().Tag() == Tag::Player;
}

void HurtPlayer(const Object& target, float damage) {
    // A hit of 7.9 costs 7, and one of 0.9 arrives as 0.
    if (const auto player = target.Get<FPSPlayer>()) player->ApplyDamage(TruncateToInt(damage));
}

void HurtByLayer(Object& target, float damage, Vec3 from) {
    if (target.Layer() == Layer::Player) {
        HurtPlayer(target, damage);
    } else if (target.Layer() != Layer::Characters) {
        DamageProp(target, damage);
    } else if (const auto soldier = target.Get<CharacterDamage>()) {
        soldier->ApplyDamage(damage, kZero, from);
    }
}

void KillOutright(const Object& enemy) {
    if (const auto stats = enemy.Get<Stats>()) stats->Damage(stats->MaxHealth(), kZero, kZero);
    if (const auto character = enemy.Get<CharacterDamage>()) character->ApplyDamage(character->hitPoints, kZero, kZero);
}

}  // namespace quarry
