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
    /// Counts a shot of the burst and asks for its flash, without firing.
    void RemoveAmmo();

protected:
    struct Rhythm {
        /// A gun without bullets never fires, but shots use none up.
        int bullets;
        int burstShots;
        /// Each burst has up to one less than this many shots more.
        int randomShots;
        float fireRate;
        float flashTime;
        /// A flash that is still showing stays on for the next shot.
        bool holdsFlash = false;
    };

    virtual Rhythm GunRhythm() const = 0;
    virtual Handle<Renderer> MuzzleFlash() const = 0;
    /// Returns whether the shot counts.
    virtual bool Shoot() = 0;

    /// From one to two times `damage`.
    static float RollDamage(float damage) { return Random().Real(damage, 2 * damage); }
    /// Pushes the body that was hit; `shot` runs from the gun to where it aimed.
    static void Push(const RaycastHit& hit, Vec3 shot);
    /// `HurtByLayer`, but a leaning head counts as the player too.
    void Deliver(Object& target, float damage) const;
    static void PlayShot(const Handle<AudioSource>& source, const AssetPtr<AudioClip>& clip, float lowestPitch);

private:
    void OnFrame() override;
    void OnLateFrame() override;

    /// The game time of the last shot.
    float fireCoolDown_ = -kInfinity;
    /// Seconds since then, as of the start of this frame.
    float fireTimer_ = kInfinity;
    /// The extra shots of this burst, and whether they have been drawn yet.
    int randShotsAmt_ = 0;
    bool randBurstState_ = false;
    /// A shot waits for its flash.
    bool mFlashState_ = false;
};

}  // namespace quarry
