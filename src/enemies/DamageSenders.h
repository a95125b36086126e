#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// Sends its damage up from the first collider that touches its trigger, and is gone.
class TriggerDamageSender : public Behaviour {
public:
    float damage = 0;
    std::string methodName = "Damage";

    void OnTriggerEnter(Collider& other) override;

private:
    bool spent_ = false;
};

/// On demand, sends damage up from whatever is just ahead of it.
class RayDamageSender : public Behaviour {
public:
    LayerMask mask;
    float maxDistance = 2.1f;
    std::string methodName = "Damage";
    AssetPtr<AudioClip> hitSound;

    void SendDamage(float damage);
};

}  // namespace quarry
