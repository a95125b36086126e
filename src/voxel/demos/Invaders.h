#pragma once

#include "voxel/demos/PooledBullet.h"

namespace Kubrix {

/// Lays out the invaders below its object, and holds the direction in which they all march.
class InvadersWave : public Behaviour {
public:
    Handle<Object> InvaderPrefab;
    /// Units a second.
    float Speed = 0.1f;
    /// How far to either side an invader gets before the wave turns.
    float Width = 10;

    /// 1 or -1, along x.
    float Direction = 1;

    /// Turns away from the edge at `x`, and steps down: once for every call.
    void BoundaryReached(float x);
    static Color GetRowColor(int row);

private:
    void OnCreate() override;
    void AddInvader(int row, int column);
};

class InvadersInvader : public Behaviour {
public:
    Handle<InvadersWave> Wave;

private:
    void OnPhysicsStep() override;
};

class InvadersPlayerShip : public Behaviour {
public:
    float XClamp = 14;
    float BulletCooldown = 0.5f;

    bool dead = false;

    /// The game starts again three seconds later.
    void Die();
    void Reset();

private:
    void OnPhysicsStep() override;

    float cooldownTime_ = 0;
};

/// Knows its targets by their names, and chips shields with the `Exploder` on its object.
class InvadersBullet : public PooledBullet {
private:
    void OnFrame() override;
    void OnHit(Volume& target) override;
};

class InvadersBulletManager : public BulletPool {
public:
    static inline Handle<InvadersBulletManager> Instance;

private:
    void OnCreate() override;
};

}  // namespace Kubrix
