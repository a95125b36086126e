#pragma once

#include "enemies/guns/EnemyGun.h"

namespace quarry {

/// The soldier's gun. It shoots at where its `AI` last saw the player, and a miss counts like any other shot.
class NPCAttack : public EnemyGun {
public:
    float range = 100;
    /// How far each axis of the point that it aims at may be off, either way.
    float inaccuracy = 0.5f;
    /// Seconds between the shots of a burst.
    float fireRate = 0.097f;
    int burstShots = 0;
    int randomShots = 0;
    float force = 20;
    float damage = 10;
    int bulletsPerClip = 50;
    float flashTime = 0.02f;
    Handle<Renderer> muzzleFlash;
    /// With a template here, it shoots arrows.
    Handle<Object> ArrowObj;
    AssetPtr<AudioClip> firesnd;
    float fireSndRandPitch = 0.86f;

    /// Only the level records read these two.
    int ammo = 150;
    float reloadTime = 1.75f;

    int GetBulletsLeft() const { return bulletsPerClip; }
    void RecalculateDifficulty();

private:
    void OnStart() override;
    Rhythm GunRhythm() const override;
    Handle<Renderer> MuzzleFlash() const override { return muzzleFlash; }
    bool Shoot() override;

    void Strike(Object& target, float amount) const;
};

}  // namespace quarry
