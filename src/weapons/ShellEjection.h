#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Weapon;

/// A spent shell. It rides with the gun for a moment, so that it is seen to leave however the player moves.
/// What is seen is a separate model that trails the body, and so hides the steps of the simulation.
class ShellEjection : public Behaviour {
public:
    std::vector<AssetPtr<AudioClip>> shellSounds;

    /// Sets it spinning, as a child of `gun`. It destroys `model` along with itself.
    void Eject(const Weapon& gun, PlayerWeapons& inventory, Transform& model);
    /// Lets go of the shells that ride with `gun`, which would otherwise be put away with it.
    static void ReleaseAllOn(const Transform& gun);

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool GunIsMovingAway() const;
    void Release(Vec3 addedVelocity);
    void Remove();

    Handle<PlayerWeapons> inventory_;
    Handle<FPSRigidBodyWalker> walker_;
    Handle<Transform> lerpShell_;
    Vec3 tempPos_;
    float startTime_ = 0;
    float shellRemovalTime_ = 0;
    bool landed_ = false;
};

}  // namespace quarry
