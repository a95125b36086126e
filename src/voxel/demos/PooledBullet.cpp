/*
 * Reuses a fixed set of bullets: `Spawn` hands a shot to the first inactive one, and deactivating
 * a bullet's object is all it takes to free it. `Fill` has to run first, as an empty pool drops
 * every shot.
 */
#include "voxel/demos/PooledBullet.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "voxel/CollisionDetector.h"
#include "voxel/demos/Pool.h"

namespace Kubrix {

REFLECT(PooledBullet, STATE(Owner, Velocity, Lifetime));
REFLECT(BulletPool, CONFIGURED(BulletPrefab), STATE(Bullets));

void PooledBullet::Init(Object& owner, Vec3 position, Vec3 velocity, float life) {
    CollisionDetector& detector = *Get<CollisionDetector>();
    // The same bullet is set up again for each shot, so earlier listeners go first; otherwise they
    // would pile up.
    detector.ClearEvents();
    detector.Collided.Listen(this, [this](Volume& target, Voxel, Vec3) { OnHit(target); });

    Owner = owner;
    Velocity = velocity;
    Lifetime = life;
    transform().SetPosition(position);
    object().SetActive(true);
}

void PooledBullet::OnFrame() {
    Lifetime -= Time::Delta();
    if (Lifetime <= 0) object().SetActive(false);
    transform().Translate(Velocity, Space::World);
}

void BulletPool::Fill() {
    Bullets = MakePool<PooledBullet>(BulletPrefab, MAX_BULLETS, *this);
}

void BulletPool::Spawn(Object& owner, Vec3 position, Vec3 velocity, float life) {
    if (const Handle<PooledBullet> bullet = FirstIdle(Bullets)) bullet->Init(owner, position, velocity, life);
}

}  // namespace Kubrix
