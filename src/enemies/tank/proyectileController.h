#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// A tank's shell. It hurts only what it touches, and kills any of the gang who get in its way.
class proyectileController : public Behaviour {
public:
    int damage = 15;
    /// Heard when it hits the player.
    AssetPtr<AudioClip> sound;
    Handle<Object> explosionPrefab;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStart() override;

    void Strike(const Object& target);

    bool spent_ = false;
};

}  // namespace quarry
