#pragma once

#include "voxel/demos/PooledBullet.h"

namespace quarry {
class ParticleSystem;
}

namespace Kubrix {

class Exploder;

/// The player's helicopter: a volume with a `CollisionDetector`, and an `Exploder` on its child "GrassExploder".
class ShmupChopper : public Behaviour {
public:
    /// Units a second; it also sets how fast it tilts.
    float Speed = 0;
    float WeaponCooldown = 0.1f;
    /// Half the width and height of where it may fly, around the origin.
    Vec3 MovementExtents;

    void Respawn();

private:
    void OnCreate() override;
    void OnFrame() override;
    void Fly();
    void Tilt(Vec3 angles);
    void MoveAlong(int axis, float share);
    void Shoot();
    void OnCollided(Volume& obstacle, Voxel, Vec3);

    Handle<Exploder> grassExploder_;
    Handle<ParticleSystem> explodeParticleSystem_;
    float explodeTime_ = 0;
    float cooldownTimer_ = 0;
};

/// Shoots down planes, and passes through everything else.
class ShmupBullet : public PooledBullet {
private:
    void OnHit(Volume& target) override;
};

class ShmupBulletManager : public BulletPool {
public:
    static inline Handle<ShmupBulletManager> Instance;

private:
    void OnCreate() override;
};

class ShmupPlane : public Behaviour {
public:
    /// Units a second.
    Vec3 Velocity;

    void Init(Vec3 position, Vec3 velocity);
    /// It keeps its voxels, for its next flight.
    void Die();

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<ParticleSystem> jetParticleSystem_;
    Handle<ParticleSystem> explodeParticleSystem_;
};

/// Sends planes in from the right.
class ShmupEnemyManager : public Behaviour {
public:
    static constexpr int MAX_ENEMIES = 20;
    static inline Handle<ShmupEnemyManager> Instance;

    Handle<Object> PlanePrefab;
    /// Seconds before the first plane, and the fewest and the most between two.
    float StartDelay = 5;
    Vec2 SpawnTimeRange{1.5f, 4};

    std::vector<Handle<ShmupPlane>> Enemies;

    /// Does nothing when every plane is in the air.
    void Spawn(Vec3 position, Vec3 velocity);

private:
    void OnCreate() override;
    void OnFrame() override;

    bool started_ = false;
    float thisSpawnTime_ = 0;
    float timer_ = 0;
};

}  // namespace Kubrix
