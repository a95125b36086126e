#pragma once

#include "engine/scene/Behaviour.h"

namespace Kubrix {

/// What every demo answers to: R starts it again, and Escape ends it.
class DemoKeys : public quarry::Behaviour {
public:
    /// Loads the first scene of the list, which in a demo is the demo itself.
    static void Restart();

private:
    void OnFrame() override;
};

/// Plays the `AudioSource` beside the scene's `VoxelParticleSystem`, if there is one.
void PlayDebrisSound();

}  // namespace Kubrix
