#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class Renderer;
class Weapon;
struct RaycastHit;

/// What the player's hits look and sound like, by the tag of the surface struck. On the weapon holder.
class WeaponEffects : public Behaviour {
public:
    using Sounds = std::vector<AssetPtr<AudioClip>>;
    using Marks = std::vector<Handle<Object>>;

    /// Templates of bursts of particles, which leave the surface along their up axis.
    Handle<Object> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact;
    Handle<Object> dirtImpactMelee, metalImpactMelee, woodImpactMelee, stoneImpactMelee;

    Marks dirtMarks, metalMarks, woodMarks, glassMarks, stoneMarks;
    Marks dirtMarksMelee, metalMarksMelee, woodMarksMelee;

    Sounds defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds,
        fleshImpactSounds, stoneImpactSounds;
    Sounds defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee, fleshImpactSoundsMelee,
        stoneImpactSoundsMelee;

    /// What the last hit chose. A surface without sounds repeats the last one.
    Handle<Object> impactObj;
    AssetPtr<AudioClip> hitSound;
    float hitVolumeAmt = 1;

    /// Particles and a sound.
    void ImpactEffects(const RaycastHit& hit, const Weapon& weapon);
    /// A mark that moves with what was struck, and fades.
    void BulletMarks(const RaycastHit& hit, const Weapon& weapon) const;

private:
    struct Impact {
        const Handle<Object>& particles;
        const Sounds& sounds;
    };

    Impact ShotImpact(const std::string& tag) const;
    Impact SwingImpact(const std::string& tag) const;
    const Marks& MarksFor(const std::string& tag, bool melee) const;
};

/// A bullet mark, on a holder of its own: it fades after a while, and goes at once when what it sits on breaks.
class FadeOutDecals : public Behaviour {
public:
    /// Seconds before it starts to fade.
    int markDuration = 10;
    Handle<Renderer> hitMesh;

private:
    void OnStart() override;
    void OnFrame() override;

    float startTime_ = 0;
};

}  // namespace quarry
