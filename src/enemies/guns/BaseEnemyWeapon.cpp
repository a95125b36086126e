/*
 * Registers the gun's settings for reflection and supplies the burst logic of `EnemyGun` with its
 * rhythm.
 */
#include "enemies/guns/BaseEnemyWeapon.h"

#include "enemies/roamer/Enemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace quarry {

REFLECT(BaseEnemyWeapon::Properties, AMOUNTS(burstShots, randomShots, maxBullets), CONFIGURED(range, fireRate, force),
        AMOUNTS(damage), CONFIGURED(flashTime, inaccuracy));
REFLECT(BaseEnemyWeapon::Audio, CONFIGURED(fireMinPitch, source, fireClip));
REFLECT(BaseEnemyWeapon::Dependencies, CONFIGURED(arrow, enemy, muzzleFlash));
REFLECT(BaseEnemyWeapon, BASE(EnemyGun), CONFIGURED(properties, audio, dependencies));

bool BaseEnemyWeapon::Dependencies::operator==(const Dependencies&) const = default;

EnemyGun::Rhythm BaseEnemyWeapon::GunRhythm() const {
    const Properties& p = properties;
    // Filled by position, so the order must match the fields of `Rhythm`. `holdsFlash` keeps its
    // default of false, so a flash goes out after `flashTime` even when another waits.
    return {p.maxBullets, p.burstShots, p.randomShots, p.fireRate, p.flashTime};
}

}  // namespace quarry
