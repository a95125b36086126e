#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// The health of an enemy or an explosive. It only reports hits; its owner decides what they do.
class Stats : public Behaviour {
public:
    struct Events {
        Event<> onDamageTaken;
        Event<> onNoMoreHealth;
    };
    /// The amount after power-ups, the attack's direction and where it came from.
    using OnDamage = Event<float, Vec3, Vec3>;

    /// Before the difficulty scales it.
    float maxHealth = 100;
    /// Never below 0, which is dead. It is 0 until the component starts.
    float health = 0;
    Events events;
    /// Raised after both `events`.
    OnDamage onDamage;

    float Health() const { return health; }
    float MaxHealth() const { return maxHealth; }
    bool Alive() const { return health != 0; }
    Event<>& onDamageTaken() { return events.onDamageTaken; }
    Event<>& onNoMoreHealth() { return events.onNoMoreHealth; }

    /// Fills the health.
    void Set();
    void Damage(float amount, Vec3 attackDirection, Vec3 attackPosition);
    void RecalculateDifficulty();

private:
    void OnStart() override { Set(); }
};

}  // namespace quarry
