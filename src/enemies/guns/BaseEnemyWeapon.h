#pragma once

#include "core/Ranges.h"
#include "enemies/guns/EnemyGun.h"

namespace quarry {

class Enemy;

/// The settings of the gun that an `Enemy` carries.
class BaseEnemyWeapon : public EnemyGun {
public:
    struct Properties {
        int burstShots = 0;
        int randomShots = 0;
        int maxBullets = 50;
        float range = 100;
        /// Seconds between the shots of a burst.
        float fireRate = 0.097f;
        float force = 20;
        float damage = 10;
        float flashTime = 0.02f;
        /// Added to each axis of the point that it aims at.
        FloatRange inaccuracy{-0.5f, 0.5f};

        bool operator==(const Properties&) const = default;
    };

    struct Audio {
        float fireMinPitch = 0.86f;
        Handle<AudioSource> source;
        AssetPtr<AudioClip> fireClip;

        void PlayFire() const { PlayShot(source, fireClip, fireMinPitch); }

        bool operator==(const Audio&) const = default;
    };

    struct Dependencies {
        /// With a template here, it shoots arrows.
        Handle<Object> arrow;
        Handle<Enemy> enemy;
        Handle<Renderer> muzzleFlash;

        bool operator==(const Dependencies&) const;
    };

    Properties properties;
    Audio audio;
    Dependencies dependencies;

private:
    Rhythm GunRhythm() const override;
    Handle<Renderer> MuzzleFlash() const override { return dependencies.muzzleFlash; }
};

}  // namespace quarry
