#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class ParticleSystem;

/// Removes its object once the particles on it are gone.
class ImpactVFX : public Behaviour {
private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<ParticleSystem> ps_;
};

}  // namespace quarry
