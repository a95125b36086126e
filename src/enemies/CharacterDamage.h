#pragma once

#include "enemies/RedFlash.h"
#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// A soldier's hit points: hits flash it red, and the last one removes it and drops its gun.
class CharacterDamage : public Behaviour {
public:
    float hitPoints = 100;
    /// A template whose `RemoveBody` names the gun to drop.
    Handle<Transform> deadReplacement;
    AssetPtr<AudioClip> dieSound;
    /// Death removes the parent object, and this one with it.
    bool notParent = false;

    /// Only the level records read these three.
    int EnemyCounters = 0;
    bool removeBody = false;
    float bodyStayTime = 15;

    Vec3 position() const { return transform().Position(); }

    void ApplyDamage(float damage, Vec3 attackDirection, Vec3 attackerPosition);
    void Die();
    void RecalculateDifficulty();

private:
    void OnStart() override;

    RedFlash flash_;
    bool dead_ = false;
};

}  // namespace quarry
