#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class AudioSource;
class Renderer;
struct RaycastHit;

/// What the guns of enemies on foot share. Its owner opens a burst with one `Fire`; the gun fires the rest.
class EnemyGun : public Behaviour {
public:
    int shotsFired = 0;
    /// A shot was fired and the delay after it has not passed yet.
    bool shooting = false;
    /// No burst is under way.
    bool finishShooting = true;

    void Fire();

protected:
    struct Rhythm {
        /// A gun without bullets never fires, but shots use none up.
        int bullets;
        int burstShots;
        /// Each burst has up to one less than this many shots more.
        int randomShots;
        float fireRate;
        float flashTime;
    };

    virtual Rhythm GunRhythm() const = 0;
    virtual Handle<Renderer> MuzzleFlash() const = 0;
    /// Returns whether the shot counts.
    virtual bool Shoot() = 0;

    /// From one to two times `damage`.
    static float RollDamage(float damage) { return Random().Real(damage, 2 * damage); }
    /// Pushes the body that was hit; `shot` runs from the gun to where it aimed.
    static void Push(const RaycastHit& hit, Vec3 shot);
    /// Hands damage to the player, a soldier or a prop, as the layer of `target` says.
    void Deliver(Object& target, float damage) const;
    static void PlayShot(const Handle<AudioSource>& source, const AssetPtr<AudioClip>& clip, float lowestPitch);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    float lastShotTime_ = -kInfinity;
    /// As of the start of this frame.
    float sinceLastShot_ = kInfinity;
    int extraShots_ = 0;
    bool extraShotsDrawn_ = false;
    bool flashDue_ = false;
};

}  // namespace quarry
