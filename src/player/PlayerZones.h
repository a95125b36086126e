#pragma once

#include <optional>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// A body of water whose surface is the top of its trigger.
class WaterZone : public Behaviour {
public:
    AssetPtr<AudioClip> splashSound;
    /// The fog that a diver sees.
    Color underwaterColor{0.1f, 0.4f, 0.65f};
    float underwaterFogDensity = 0.12f;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    struct Fog {
        bool on;
        Color color;
        float density;
    };

    void ShowUnderwater(bool underwater);

    /// Kept while the camera is under water.
    std::optional<Fog> fogAbove_;
};

/// A trigger in which moving forward climbs, up or down as the player looks.
class Ladder : public Behaviour {
public:
    bool playClimbingAudio = true;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A trigger on a ledge that hauls the player up, once, and then switches its collider off.
class EdgeClimbTrigger : public Behaviour {
public:
    /// The upward speed that each physics step adds.
    float upwardPullForce = 0.3f;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A trigger that keeps hurting the player and soldiers, all on one timer.
class DamageZone : public Behaviour {
public:
    float damage = 1;
    float delay = 1.75f;

    void OnTriggerStay(Collider& other) override;

private:
    float nextDamageTime_ = 0;
};

/// A trigger that deals the player a killing hit.
class InstantDeathCollider : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// A trigger that heals the player bit by bit.
class HealZone : public Behaviour {
public:
    float heal = 1;
    float delay = 0.175f;
    /// It stops at `limit` points above the health with which the player first entered.
    bool hasALimit = true;
    float limit = 50;
    bool removeAfterUse = true;

    void OnTriggerStay(Collider& other) override;

private:
    std::optional<float> hitPointsAtStart_;
    bool limitReached_ = false;
    float healTime_ = 0;
};

}  // namespace quarry
