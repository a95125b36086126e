/*
 * Takes scaled damage off a health that the difficulty sets from the maximum, then tells its
 * listeners and, for a killing hit, the enemy counter.
 */
#include "enemies/Stats.h"

#include "engine/reflect/Reflect.h"
#include "level/DynamicDifficultyManager.h"
#include "level/EnemyCounter.h"
#include "level/PowerUp.h"

namespace quarry {

REFLECT(Stats::Events, CONFIGURED(onDamageTaken, onNoMoreHealth));
REFLECT(Stats, AMOUNTS(maxHealth), CONFIGURED(events), STATE(health, Alive), OPERATIONS(Set, RecalculateDifficulty),
        AMOUNT_OPERATIONS(Damage));

void Stats::Set() {
    health = DynamicDifficultyManager::Scaled(maxHealth);
}

void Stats::RecalculateDifficulty() {
    health = DynamicDifficultyManager::Rescaled(health);
}

void Stats::Damage(float amount, Vec3 attackDirection, Vec3 attackPosition) {
    if (!Alive()) return;
    amount *= PowerUp::DamageDealtFactor();
    // With 10 left, a hit of 25 gives max(-15, 0) = 0, and Alive compares with exactly 0; onDamage
    // still reports the full 25.
    health = std::max(health - amount, 0.f);

    // A listener may hit it again, and only the hit that emptied it reports the death.
    const bool fatal = !Alive();
    events.onDamageTaken.Raise();
    if (fatal) events.onNoMoreHealth.Raise();
    onDamage.Raise(amount, attackDirection, attackPosition);
    if (fatal) EnemyCounter::Killed(object());
}

}  // namespace quarry
