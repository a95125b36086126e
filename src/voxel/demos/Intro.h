#pragma once

#include <map>
#include <string>

#include "voxel/Volume.h"

namespace quarry {
class AudioSource;
}

namespace Kubrix {

/// Flies straight on, blasting all along its way with the `Exploder` on its object.
class IntroWreckingBall : public Behaviour {
public:
    /// It has struck the island or the logo, and played its clip named "explosion" if it has one.
    bool explodePlayed = false;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// By the name of their clip.
    std::map<std::string, Handle<AudioSource>> sounds_;
    float explodeTimer_ = 0;
};

/// Switches its child "Constructor" on, `Delay` seconds after its creation.
class ConstructorDelay : public Behaviour {
public:
    float Delay = 0.5f;

    void StartConstructor();

private:
    void OnCreate() override;
};

/// The same for its child "Destructor".
class DestructorDelay : public Behaviour {
public:
    float Delay = 0.5f;

    void StartDestructor();

private:
    void OnCreate() override;
};

}  // namespace Kubrix
