#pragma once

#include "voxel/Volume.h"

namespace Kubrix {

/// A bullet of the two shooters. It finds its hits with the `CollisionDetector` on its object.
class PooledBullet : public Behaviour {
public:
    Handle<Object> Owner;
    /// Units a frame.
    Vec3 Velocity;
    /// Seconds left.
    float Lifetime = 0;

    void Init(Object& owner, Vec3 position, Vec3 velocity, float life);

protected:
    void OnFrame() override;

    template <class Shooter>
    bool FiredBy() const {
        return Owner && Owner->Get<Shooter>();
    }

private:
    virtual void OnHit(Volume& target) = 0;
};

class BulletPool : public Behaviour {
public:
    static constexpr int MAX_BULLETS = 50;

    Handle<Object> BulletPrefab;
    std::vector<Handle<PooledBullet>> Bullets;

    /// The shot is dropped when every bullet is in flight.
    void Spawn(Object& owner, Vec3 position, Vec3 velocity, float life);

protected:
    void Fill();
};

}  // namespace Kubrix
