#pragma once

#include "level/SelfHiding.h"

namespace quarry {

class BulletPooling;

/// A pooled bullet or bomb of a helicopter or a drone. Switching its object on fires it.
class HelicopterBullet : public SelfHiding {
public:
    /// Of a direct hit, which has no splash.
    int damage = 0;
    float secondsForDestroy = 3;
    /// Multiplied by the length of the frame that fires it: 60 is a unit a second.
    float speed = 0;
    float radiusForAreaDamage = 0;
    float areaDamage = 0;
    bool isBomb = false;

    /// That of the vehicle which made it; it may be shot down while the bullet flies.
    Handle<BulletPooling> bulletPooling;

    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;

    void CheckForAreaDamage() const;
    void HitExplosion() const;
};

}  // namespace quarry
